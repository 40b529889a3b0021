/*
 * Speaks the UCI protocol for one engine: Handle splits each line into words and dispatches on the
 * first. setoption, ucinewgame, position and go stop and join any running search first, so the
 * searcher and board change only while no search thread runs. Go turns the clock fields into soft
 * and hard limits and starts RunSearch on a thread with its own copies of board and limits, which
 * prints info lines and the bestmove through Write. Write and Complain share one mutex so lines
 * from both threads never interleave. StopSearch sets the atomic stop flag, wakes a search waiting
 * under go infinite, and joins the thread.
 */
#include "engine/uci.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/ladder.h"

namespace vellara {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  // Splits on any whitespace, so runs of spaces and tabs collapse and empty words never appear.
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string Lower(std::string text) {
  // ASCII letters only; other bytes pass unchanged.
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// A whole number within [low, high], or nothing.
std::optional<long long> Number(const std::string& text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text ("12ms"), an empty string or a value too big for long long gives nothing; a
  // value in range of long long but outside the limits is clamped, e.g. Hash 99999 with a cap of
  // 1024 becomes 1024.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return std::clamp(value, low, high);
}

std::string ScoreText(int score) {
  // A negative mate count means the side to move is mated.
  if (IsMateScore(score)) return "mate " + std::to_string(MateInMoves(score));
  return "cp " + std::to_string(score);
}

// The words that end a searchmoves list.
constexpr const char* kGoWords[] = {"searchmoves", "ponder", "wtime",     "btime",
                                    "winc",        "binc",   "movestogo", "depth",
                                    "nodes",       "mate",   "movetime",  "infinite"};
bool IsGoWord(const std::string& word) {
  return std::find(std::begin(kGoWords), std::end(kGoWords), word) != std::end(kGoWords);
}

}  // namespace

UciSession::UciSession(Sink out, Sink error, Config config)
    : out_(std::move(out)),
      error_(std::move(error)),
      config_(std::move(config)),
      elo_(kLadder.back().rating) {
  // Hash starts at 16 megabytes, or at the cap if that is smaller; UCI_Elo starts at the top of
  // the ladder.
  hashMegabytes_ = std::min<std::size_t>(16, config_.maxHashMegabytes);
  searcher_ = std::make_unique<Searcher>(hashMegabytes_);
  board_ = *ChessBoard::FromFen("startpos", RuleSet::kStandard, false).board;
}

UciSession::~UciSession() {
  StopSearch();
}

void UciSession::Write(std::string_view line) {
  const std::lock_guard lock(outputMutex_);
  out_(line);
}

void UciSession::Complain(const std::string& message) {
  // What the GUI sent is echoed in part: its control bytes would garble the line.
  std::string line = "vellara-engine: " + message;
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  const std::lock_guard lock(outputMutex_);
  error_(line);
}

bool UciSession::Handle(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  // Returns false only for quit; a blank line is ignored.
  if (words.empty()) return true;
  const std::string& command = words[0];
  if (command == "uci") {
    Write("id name Vellara Chess" + (config_.version.empty() ? "" : " " + config_.version));
    Write("id author the Vellara Chess developers");
    Write("option name Hash type spin default " + std::to_string(hashMegabytes_) + " min 1 max " +
          std::to_string(config_.maxHashMegabytes));
    Write("option name UCI_LimitStrength type check default false");
    Write("option name UCI_Elo type spin default " + std::to_string(kLadder.back().rating) +
          " min " + std::to_string(kLadder.front().rating) + " max " +
          std::to_string(kLadder.back().rating));
    Write("option name Vellara Mode type check default false");
    Write("option name Game Rules type check default false");
    Write("uciok");
  } else if (command == "isready") {
    Write("readyok");
  } else if (command == "setoption") {
    StopSearch();
    SetOption(words);
  } else if (command == "ucinewgame") {
    StopSearch();
    searcher_->NewGame();
    // games_ enters the style seed in Go, so the same position plays differently from game to
    // game.
    ++games_;
  } else if (command == "position") {
    StopSearch();
    SetPosition(words);
  } else if (command == "go") {
    StopSearch();
    Go(words);
  } else if (command == "stop") {
    StopSearch();
  } else if (command == "quit") {
    StopSearch();
    return false;
  } else if (command == "ponderhit" || command == "debug" || command == "register") {
    // Nothing to do: the engine never ponders and keeps no debug mode.
  } else {
    // The echoed command is cut to 40 characters.
    Complain("unknown command '" + command.substr(0, 40) + "'");
  }
  return true;
}

void UciSession::SetOption(const std::vector<std::string>& words) {
  // setoption name <words> [value <words>]
  std::string name;
  std::string value;
  std::string* field = nullptr;
  for (std::size_t i = 1; i < words.size(); ++i) {
    // "name" starts the name only once and "value" counts only after it; later words are rejoined
    // with single spaces, so "Vellara   Mode" matches. Words before "name" are ignored.
    if (words[i] == "name" && field == nullptr) {
      field = &name;
    } else if (words[i] == "value" && field == &name) {
      field = &value;
    } else if (field != nullptr) {
      if (!field->empty()) *field += ' ';
      *field += words[i];
    }
  }
  name = Lower(name);
  const std::string lowerValue = Lower(value);
  const auto check = [&](bool& option) {
    if (lowerValue == "true" || lowerValue == "false") {
      option = lowerValue == "true";
    } else {
      Complain("option '" + name.substr(0, 40) + "' takes true or false");
    }
  };
  if (name == "hash") {
    const auto megabytes = Number(value, 1, static_cast<long long>(config_.maxHashMegabytes));
    // On a bad value the previous setting stays.
    if (!megabytes) return Complain("Hash takes a number of megabytes");
    hashMegabytes_ = static_cast<std::size_t>(*megabytes);
    searcher_->ResizeTable(hashMegabytes_);
  } else if (name == "uci_limitstrength") {
    check(limitStrength_);
  } else if (name == "uci_elo") {
    const auto elo = Number(value, kLadder.front().rating, kLadder.back().rating);
    if (!elo) return Complain("UCI_Elo takes a number");
    elo_ = static_cast<int>(*elo);
  } else if (name == "vellara mode") {
    check(vellaraMode_);
  } else if (name == "game rules") {
    check(gameRules_);
  } else if (!name.empty()) {
    Complain("no option named '" + name.substr(0, 40) + "'");
  }
}

void UciSession::SetPosition(const std::vector<std::string>& words) {
  // Without "moves" this is words.end(), so every word after "fen" belongs to the FEN.
  const auto moves = std::find(words.begin(), words.end(), "moves");
  std::string fen;
  if (words.size() >= 2 && words[1] == "startpos") {
    fen = "startpos";
  } else if (words.size() >= 2 && words[1] == "fen") {
    for (auto word = words.begin() + 2; word < moves; ++word) fen += *word + " ";
  } else {
    return Complain("position needs startpos or fen");
  }
  BoardFenResult result =
      ChessBoard::FromFen(fen, gameRules_ ? RuleSet::kGame : RuleSet::kStandard, vellaraMode_);
  // An unreadable FEN keeps the previous position.
  if (!result.board) return Complain(result.error);
  ChessBoard board = std::move(*result.board);
  if (moves != words.end()) {
    for (auto word = moves + 1; word != words.end(); ++word) {
      const Move move = board.ParseMove(*word);
      if (!move) {
        Complain("illegal move '" + word->substr(0, 10) + "'; the moves after it are not played");
        // The position reached before the illegal move is kept.
        break;
      }
      board.MakeMove(move);
    }
  }
  board_ = std::move(board);
}

void UciSession::Go(const std::vector<std::string>& words) {
  SearchLimits limits;
  bool infinite = false;
  long long times[2] = {0, 0};  // [colour]
  long long increments[2] = {0, 0};
  long long movesToGo = 0;
  long long moveTime = 0;
  std::string unread;  // told in one line
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    const bool hasValue = i + 1 < words.size();
    const auto value = [&](long long low, long long high) -> std::optional<long long> {
      if (!hasValue) return std::nullopt;
      // The value word is consumed even when it does not parse; the keyword is then reported as
      // unread.
      return Number(words[++i], low, high);
    };
    std::optional<long long> number;
    constexpr long long kLongest = 1'000'000'000'000;
    if (word == "infinite") {
      infinite = true;
      continue;
    } else if (word == "ponder") {
      continue;
    } else if (word == "searchmoves") {
      // Reads until the next go keyword; moves that do not parse as legal are dropped, and if none
      // remain every move is searched.
      while (i + 1 < words.size() && !IsGoWord(words[i + 1])) {
        const Move move = board_.ParseMove(words[++i]);
        if (move) limits.searchMoves.push_back(move);
      }
      continue;
    } else if (word == "wtime" && (number = value(0, kLongest))) {
      times[kWhiteColour] = *number;
    } else if (word == "btime" && (number = value(0, kLongest))) {
      times[kBlackColour] = *number;
    } else if (word == "winc" && (number = value(0, kLongest))) {
      increments[kWhiteColour] = *number;
    } else if (word == "binc" && (number = value(0, kLongest))) {
      increments[kBlackColour] = *number;
    } else if (word == "movestogo" && (number = value(1, 1000))) {
      movesToGo = *number;
    } else if (word == "movetime" && (number = value(0, kLongest))) {
      moveTime = *number;
    } else if (word == "depth" && (number = value(1, kMaxPly - 1))) {
      limits.depth = static_cast<int>(*number);
    } else if (word == "nodes" && (number = value(1, kLongest))) {
      limits.nodes = static_cast<std::uint64_t>(*number);
    } else if (word == "mate" && (number = value(1, kMaxPly / 2))) {
      // Mate in N needs 2N+1 plies, e.g. mate in 3 searches to depth 7.
      limits.depth = static_cast<int>(2 * *number + 1);
    } else if (unread.size() < 40) {
      unread += ' ';
      unread.append(word, 0, 20);
    }
  }
  if (!unread.empty()) Complain("go: cannot read" + unread.substr(0, 60));
  const int us = board_.SideToMove();
  // Whether the search ends by itself; FinishInput uses it at the end of input.
  searchBounded_ = !infinite && (moveTime > 0 || times[us] > 0 || increments[us] > 0 ||
                                 limits.depth < kMaxPly - 1 || limits.nodes > 0);
  if (moveTime > 0) {
    // A 10 ms margin, at least 1: movetime 1000 gives 990 for both limits.
    limits.softTime = limits.hardTime = std::chrono::milliseconds(std::max(1LL, moveTime - 10));
  } else if (times[us] > 0 || increments[us] > 0) {
    const long long left = times[us];
    // Example: 60000 ms left, 1000 increment, no movestogo: share 2000+750 = 2750, hard min(8250,
    // 52480) = 8250, soft min(1375, 8250) = 1375.
    const long long share =
        left / (movesToGo > 0 ? std::min(movesToGo, 50LL) : 30) + increments[us] * 3 / 4;
    const long long hard = std::max(1LL, std::min(share * 3, left - left / 8 - 20));
    limits.hardTime = std::chrono::milliseconds(hard);
    limits.softTime = std::chrono::milliseconds(std::max(1LL, std::min(share / 2, hard)));
  }
  if (infinite) {
    // Under infinite only depth and node limits remain.
    limits.softTime = limits.hardTime = std::chrono::milliseconds(0);
  }
  if (limitStrength_) {
    const Level& level = LevelForRating(elo_);
    // The seed mixes the game count and the position key; the level caps depth and nodes without
    // raising a limit go already set.
    searcher_->SetStyle(level.Style(games_ * 7919 + board_.Key()));
    limits.depth = std::min(limits.depth, level.depth);
    limits.nodes = limits.nodes == 0 ? level.nodes : std::min(limits.nodes, level.nodes);
  } else {
    searcher_->SetStyle(PlayStyle{});
  }
  // Cleared before the thread starts, so a stop from an earlier search cannot end this one.
  stop_ = false;
  thread_ = std::thread(&UciSession::RunSearch, this, board_, std::move(limits), infinite);
}

void UciSession::RunSearch(ChessBoard board, SearchLimits limits, bool infinite) {
  const SearchOutcome result =
      searcher_->Search(board, limits, &stop_, [this](const SearchReport& report) {
        const long long ms = report.time.count();
        std::ostringstream line;
        line << "info depth " << report.depth << " seldepth " << report.selectiveDepth << " score "
             << ScoreText(report.score) << " nodes " << report.nodes << " nps "
             << report.nodes * 1000 / static_cast<std::uint64_t>(std::max(1LL, ms)) << " time "
             << ms << " pv";
        for (const Move move : report.pv) line << ' ' << ChessBoard::MoveText(move);
        Write(line.str());
      });
  if (infinite) {
    // Under go infinite the best move waits for stop, whenever the search ended.
    std::unique_lock lock(stopMutex_);
    // Because StopSearch sets the flag under this mutex, a stop given before the wait still
    // releases it.
    stopSignal_.wait(lock, [this] { return stop_.load(); });
  }
  Write("bestmove " + ChessBoard::MoveText(result.best));
}

void UciSession::StopSearch() {
  if (!thread_.joinable()) return;
  {
    // Setting the flag under the mutex keeps the waiting thread from missing the wake-up between
    // its check and its wait.
    const std::lock_guard lock(stopMutex_);
    stop_ = true;
  }
  stopSignal_.notify_all();
  thread_.join();
}

void UciSession::WaitForSearch() {
  // Joins without setting stop, so the search runs to its own limits.
  if (thread_.joinable()) thread_.join();
}

void UciSession::FinishInput() {
  // At the end of input a bounded search finishes and prints its move; an unbounded one is stopped
  // so the session cannot hang.
  if (searchBounded_) {
    WaitForSearch();
  } else {
    StopSearch();
  }
}

}  // namespace vellara
