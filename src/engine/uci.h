// The Universal Chess Interface: a session reads the GUI's lines one at a time and answers
// through the given sinks. The search runs on the session's own thread, so lines keep
// coming in while it thinks (isready, stop, quit). Unknown input is ignored; malformed
// input gets one line on the error sink.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/chess_board.h"
#include "engine/strong_search.h"

namespace vellara {

class UciSession {
 public:
  using Sink = std::function<void(std::string_view line)>;
  struct Config {
    std::size_t maxHashMegabytes = 4096;
    std::string version = "";
  };

  UciSession(Sink out, Sink error, Config config);
  UciSession(Sink out, Sink error) : UciSession(std::move(out), std::move(error), Config{}) {}
  ~UciSession();
  UciSession(const UciSession&) = delete;
  UciSession& operator=(const UciSession&) = delete;

  // Handles one line; false once the line was quit.
  bool Handle(std::string_view line);
  // Waits for a running search to end by its own limits (a search without limits runs on).
  void WaitForSearch();
  // The input has ended: a search with limits of its own (depth, nodes, mate, a clock) still
  // answers with its best move; one without (infinite, or bare "go") stops at once.
  void FinishInput();

 private:
  void Write(std::string_view line);
  void Complain(const std::string& message);
  void SetOption(const std::vector<std::string>& words);
  void SetPosition(const std::vector<std::string>& words);
  void Go(const std::vector<std::string>& words);
  void StopSearch();
  void RunSearch(ChessBoard board, SearchLimits limits, bool infinite);
  bool searchBounded_ = false;  // the running search ends by its own limits

  Sink out_;
  Sink error_;
  Config config_;
  std::mutex outputMutex_;

  // Options.
  std::size_t hashMegabytes_ = 16;
  bool limitStrength_ = false;
  int elo_ = 0;
  bool vellaraMode_ = false;
  bool gameRules_ = false;

  ChessBoard board_;
  std::unique_ptr<Searcher> searcher_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex stopMutex_;
  std::condition_variable stopSignal_;
  std::uint64_t games_ = 0;
};

}  // namespace vellara
