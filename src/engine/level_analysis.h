// A level of the ladder thinking for the game: the strong search on its own thread, with the
// level's limits and way of playing, publishing its best move, the best-variant text in the
// game's notation and the line as moves after every completed depth. It ends by itself
// when the level's budget is spent; Stop ends it at once.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/analysis.h"
#include "engine/chess_board.h"
#include "engine/ladder.h"
#include "engine/types.h"

namespace vellara {

// The game's record of a move of `board` (before it is played); flag 1 when it gives check.
EngineMove ToEngineMove(ChessBoard& board, Move move);

// The game's best-variant text for a line from `board`: its moves in the game's notation,
// then two blanks and the score (a pawn 16, a mate as "Mate in " and the plies).
std::string VariantTextOf(const ChessBoard& board, const std::vector<Move>& line, int score);

class LevelAnalysis {
 public:
  LevelAnalysis() = default;
  ~LevelAnalysis() { Stop(); }
  LevelAnalysis(const LevelAnalysis&) = delete;
  LevelAnalysis& operator=(const LevelAnalysis&) = delete;

  // Game thread: stops what runs, forgets the published move and starts thinking on the
  // board. `seed` varies the level's choices from game to game.
  void Start(const BoardSnapshot& snapshot, Army side, bool vellaraMode, const Level& level,
             std::uint64_t seed);
  void Stop();
  // True once the search ended by itself; false while it runs and after a stop.
  bool Finished() const { return finished_.load(); }

  std::optional<EngineMove> BestMove();
  std::string VariantText();
  PublishedVariant Variant();

 private:
  void Publish(const ChessBoard& root, const std::vector<Move>& line, int score);

  Searcher searcher_{16};
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::mutex publishLock_;
  std::optional<EngineMove> bestMove_;
  std::string text_;
  PublishedVariant variant_;
};

}  // namespace vellara
