// strength_match: games between two players under the game's rules, our own move
// generator the arbiter, each game appended to a PGN file.
//
//   strength_match A B --games N [--first K] --pgn FILE [--movetime MS] [--plies N]
//
// A player is `level:NAME` (a level of the ladder, as the game plays it), `nodes:N` (the
// strong search at full strength with N nodes a move), `old:steps:N` / `old:seconds:S` (the
// game's first engine stopped after N deepening steps or S seconds) or `sf:ELO` / `sf:full` (Debian's
// Stockfish held to UCI_Elo ELO, or at full strength, thinking MS milliseconds a move,
// default 400, restricted to the moves the game allows through `searchmoves`). Game i
// (counted from K, default 0) starts from opening (i / 2) of openings.h, A with White in the
// even games. A game ends by checkmate, stalemate or bare kings; after --plies half-moves
// (default 300) it is adjudicated on material: a lead of 300 centipawns or more wins.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "engine/board_provider.h"
#include "engine/chess_board.h"
#include "engine/ladder.h"
#include "engine/level_analysis.h"
#include "engine/strong_eval.h"
#include "engine/strong_search.h"
#include "openings.h"

namespace {

using namespace vellara;
using Clock = std::chrono::steady_clock;

int Fail(const std::string& message) {
  std::fprintf(stderr, "strength_match: %s\n", message.c_str());
  return 2;
}

std::optional<long> Number(std::string_view text, long low, long high) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

// Stockfish (or any UCI engine) as a child process on two pipes.
class UciProcess {
 public:
  // Opens two pipes: commands go down toChild to the child's stdin, and the child's stdout comes
  // back up fromChild. If either pipe cannot be made, the constructor returns with both streams
  // null, so Running() reports false.
  explicit UciProcess(const std::string& program) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid_ = fork();
    // In the child, the pipe ends become fds 0 and 1, and the parent's ends are closed. The
    // process is then replaced by the program, found through PATH. If exec fails, _exit(127) ends
    // the child without running the parent's destructors or flushing its buffers.
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[1]);
      close(fromChild[0]);
      execlp(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // The parent closes the child's ends. Otherwise its own copy of fromChild's write end would
    // keep the pipe open, and fgets in WaitFor would never see end of file after the child exits.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  // Sends "quit" before closing the child's stdin so that it ends by itself. waitpid then reaps
  // the process, so no zombie outlives the player.
  ~UciProcess() {
    if (in_ != nullptr) {
      Send("quit");
      std::fclose(in_);
    }
    if (out_ != nullptr) std::fclose(out_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  UciProcess(const UciProcess&) = delete;
  UciProcess& operator=(const UciProcess&) = delete;

  bool Running() const { return in_ != nullptr && out_ != nullptr; }
  // Each line is flushed at once, because the child answers line by line and a buffered command
  // would leave WaitFor blocked.
  void Send(const std::string& line) {
    std::fprintf(in_, "%s\n", line.c_str());
    std::fflush(in_);
  }
  // Reads lines until one starts with `prefix`; returns it (empty at the end of output).
  std::string WaitFor(const std::string& prefix) {
    // Lines are read in chunks of at most 8191 characters, and each chunk is tested on its own.
    // Every line that does not start with the prefix, such as search info lines, is dropped.
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, out_) != nullptr) {
      std::string line(buffer);
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      if (line.rfind(prefix, 0) == 0) return line;
    }
    return {};
  }

 private:
  pid_t pid_ = -1;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

// NewGame comes before each game with a per-game seed. A null Move from Choose counts as giving no
// legal move, and PlayGame scores that as a loss.
class Player {
 public:
  virtual ~Player() = default;
  virtual std::string Name() const = 0;
  virtual void NewGame(std::uint64_t seed) = 0;
  // A legal move of `board` (under the game's rules).
  virtual Move Choose(ChessBoard& board) = 0;
};

// The strong search as the game plays a level, or at full strength with a node budget.
class SearchPlayer : public Player {
 public:
  // Whatever limits are passed in, the hard time is set to 4000 ms here.
  SearchPlayer(std::string name, SearchLimits limits, const Level* level)
      : name_(std::move(name)), limits_(std::move(limits)), level_(level) {
    limits_.hardTime = std::chrono::milliseconds(4000);
  }
  std::string Name() const override { return name_; }
  void NewGame(std::uint64_t seed) override {
    searcher_.NewGame();
    seed_ = seed;
  }
  // For a ladder level, the style is chosen again at every move from the game's seed XOR the board
  // key. The same game seed and position therefore always give the same style, while different
  // positions in one game can differ.
  Move Choose(ChessBoard& board) override {
    if (level_ != nullptr) searcher_.SetStyle(level_->Style(seed_ ^ board.Key()));
    return searcher_.Search(board, limits_).best;
  }

 private:
  std::string name_;
  SearchLimits limits_;
  const Level* level_;
  Searcher searcher_{16};
  std::uint64_t seed_ = 0;
};

// Castling rights for Stockfish wherever the game's rules could allow castling: the king
// and the rook on their home squares. The game's own test (nothing from king to rook
// attacked) is kept by searchmoves.
std::string StockfishFen(const ChessBoard& board) {
  // Keeps the board's placement and side to move, replaces the castling field with rights read
  // from the pieces, and always writes "-" for en passant and "0 1" for the clocks. Squares count
  // from a1 = 0, so 4 is e1 and 7 is h1. Example: a White king on e1 with rooks on a1 and h1, and
  // no Black king on e8, gives "KQ".
  std::string fen = board.Fen();
  std::string rights;
  const auto at = [&board](int square, int colour, int kind) {
    return board.PieceOn(square) == MakePiece(colour, kind);
  };
  if (at(4, kWhiteColour, kKing) && at(7, kWhiteColour, kRook)) rights += 'K';
  if (at(4, kWhiteColour, kKing) && at(0, kWhiteColour, kRook)) rights += 'Q';
  if (at(60, kBlackColour, kKing) && at(63, kBlackColour, kRook)) rights += 'k';
  if (at(60, kBlackColour, kKing) && at(56, kBlackColour, kRook)) rights += 'q';
  std::istringstream words(fen);
  std::string placement, side, castling, enPassant;
  words >> placement >> side >> castling >> enPassant;
  return placement + " " + side + " " + (rights.empty() ? "-" : rights) + " - 0 1";
}

class StockfishPlayer : public Player {
 public:
  // The handshake order matters: "uci" must be answered by "uciok" before any option is sent. The
  // isready/readyok round trip then makes sure the options are applied before the first position.
  // An elo of 0 sends no strength limit.
  StockfishPlayer(int elo, int movetime)
      : process_("/usr/games/stockfish"), elo_(elo), movetime_(movetime) {
    process_.Send("uci");
    process_.WaitFor("uciok");
    process_.Send("setoption name Threads value 1");
    process_.Send("setoption name Hash value 16");
    if (elo > 0) {
      process_.Send("setoption name UCI_LimitStrength value true");
      process_.Send("setoption name UCI_Elo value " + std::to_string(elo));
    }
    process_.Send("isready");
    process_.WaitFor("readyok");
  }
  bool Running() const { return process_.Running(); }
  std::string Name() const override {
    return elo_ > 0 ? "Stockfish 15.1 UCI_Elo " + std::to_string(elo_) : "Stockfish 15.1";
  }
  // After ucinewgame, isready waits until the child has finished resetting, so the next position
  // cannot arrive during the reset. The seed is not used.
  void NewGame(std::uint64_t) override {
    process_.Send("ucinewgame");
    process_.Send("isready");
    process_.WaitFor("readyok");
  }
  // Every move that is legal under the game's rules is listed after searchmoves, so the child can
  // only choose among them. The second word of the bestmove line is the move. ParseMove turns it
  // back into a Move, and PlayGame's arbiter still rejects anything it does not find in the legal
  // list.
  Move Choose(ChessBoard& board) override {
    MoveBuffer legal;
    board.GenerateLegalMoves(legal);
    std::string go = "go movetime " + std::to_string(movetime_) + " searchmoves";
    for (int i = 0; i < legal.count; ++i) go += " " + ChessBoard::MoveText(legal.moves[i]);
    process_.Send("position fen " + StockfishFen(board));
    process_.Send(go);
    const std::string line = process_.WaitFor("bestmove");
    std::istringstream words(line);
    std::string word, text;
    words >> word >> text;
    return board.ParseMove(text);
  }

 private:
  UciProcess process_;
  int elo_;
  int movetime_;
};

// The game's first engine, as "Time Limit" and the old levels played it: the analysis thread
// with its evaluation noise, stopped after a number of deepening steps (the old "Easy",
// "Medium" and "Hard" were 1, 2 and 3) or after a number of seconds.
class OldEnginePlayer : public Player {
 public:
  // steps > 0 means the analysis stops after that many deepening steps, with a 4-second cap.
  // Otherwise it runs for `seconds`.
  OldEnginePlayer(int steps, double seconds) : steps_(steps), seconds_(seconds) {}
  ~OldEnginePlayer() override { analysis_->SetGameBoard(nullptr); }
  std::string Name() const override {
    return steps_ > 0 ? "First engine " + std::to_string(steps_) + " steps"
                      : "First engine " + std::to_string(static_cast<int>(seconds_)) + " s";
  }
  void NewGame(std::uint64_t) override {}
  // The provider is local to this call. So the analysis is polled every 2 ms, the best move is
  // read while the analysis still holds it, and only then is it stopped and detached from the
  // provider.
  Move Choose(ChessBoard& board) override {
    FixedBoardProvider provider(board.Snapshot(),
                                board.SideToMove() == kWhiteColour ? kBlondes : kBrunettes,
                                VellaraRule::Fixed(board.VellaraMode()));
    analysis_->SetGameBoard(&provider);
    const auto start = Clock::now();
    analysis_->StartAnalysis(steps_);
    const double limit = steps_ > 0 ? 4.0 : seconds_;
    while (!analysis_->AnalysisFinished() &&
           std::chrono::duration<double>(Clock::now() - start).count() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::optional<EngineMove> move = analysis_->EngineBestMove();
    analysis_->StopAnalysis();
    analysis_->SetGameBoard(nullptr);
    // With no published move this returns a null Move, which the arbiter records as a forfeit.
    if (!move) return Move();
    // An engine move carries only from, to and kind. It is turned back into a game Move by
    // converting each legal move and taking the first whose three fields all match. If none
    // matches, a null Move is returned.
    MoveBuffer legal;
    board.GenerateLegalMoves(legal);
    for (int i = 0; i < legal.count; ++i) {
      const EngineMove candidate = ToEngineMove(board, legal.moves[i]);
      if (candidate.from == move->from && candidate.to == move->to &&
          candidate.kind == move->kind)
        return legal.moves[i];
    }
    return Move();
  }

 private:
  // Each player owns its own Analysis, so two first-engine players, or two worker threads, never
  // share one analysis thread.
  std::unique_ptr<Analysis> analysis_ = std::make_unique<Analysis>();
  int steps_;
  double seconds_;
};

// The text is split at its first colon. Every unknown kind, unknown level name or out-of-range
// number returns nullptr. For `sf`, "full" maps to elo 0, meaning no strength limit. A child whose
// pipes did not open also gives nullptr.
std::unique_ptr<Player> MakePlayer(const std::string& playerText, int movetime) {
  const auto colon = playerText.find(':');
  if (colon == std::string::npos) return nullptr;
  const std::string kind = playerText.substr(0, colon);
  const std::string value = playerText.substr(colon + 1);
  if (kind == "level") {
    for (const Level& level : kLadder)
      if (value == level.name)
        return std::make_unique<SearchPlayer>(
            std::string(level.name) + " (" + std::to_string(level.nodes) + " nodes)",
            level.Limits(), &level);
    return nullptr;
  }
  if (kind == "nodes") {
    const auto nodes = Number(value, 1, 1'000'000'000);
    if (!nodes) return nullptr;
    SearchLimits limits;
    limits.nodes = static_cast<std::uint64_t>(*nodes);
    return std::make_unique<SearchPlayer>("Vellara " + value + " nodes", limits, nullptr);
  }
  if (kind == "old") {
    // old:steps:N or old:seconds:S
    const auto second = value.find(':');
    if (second == std::string::npos) return nullptr;
    const std::string how = value.substr(0, second);
    const std::string amount = value.substr(second + 1);
    if (how == "steps") {
      const auto steps = Number(amount, 1, 20);
      return steps ? std::make_unique<OldEnginePlayer>(static_cast<int>(*steps), 0.0) : nullptr;
    }
    // The seconds value is parsed for any `how`, but only "seconds" accepts it. Any other word,
    // such as "minutes", returns nullptr.
    const auto seconds = Number(amount, 1, 300);
    return how == "seconds" && seconds
               ? std::make_unique<OldEnginePlayer>(0, static_cast<double>(*seconds))
               : nullptr;
  }
  if (kind == "sf") {
    const auto elo = value == "full" ? std::optional<long>(0) : Number(value, 1350, 2850);
    if (!elo) return nullptr;
    auto player = std::make_unique<StockfishPlayer>(static_cast<int>(*elo), movetime);
    return player->Running() ? std::move(player) : nullptr;
  }
  return nullptr;
}

// Standard algebraic notation of a legal move, before it is played.
std::string San(ChessBoard& board, Move move) {
  // Must run before the move is played, because capture and disambiguation are judged on the board
  // as it stands. Check and mate are found by playing the move and taking it back, so the board is
  // left unchanged on return.
  std::string san;
  const int kind = KindOf(board.PieceOn(move.From()));
  const auto square = [](int s) {
    return std::string{static_cast<char>('a' + s % 8), static_cast<char>('1' + s / 8)};
  };
  if (move.Type() == MoveType::kCastling) {
    san = move.To() > move.From() ? "O-O" : "O-O-O";
  } else if (kind == kPawn) {
    // A capturing pawn is named by its file: a pawn from e4 taking on d5 gives "exd5".
    if (board.IsCapture(move)) san += static_cast<char>('a' + move.From() % 8) + std::string("x");
    san += square(move.To());
    if (move.Type() == MoveType::kPromotion) san += std::string("=") + " PNBRQK"[move.Promotion()];
  } else {
    san += " PNBRQK"[kind];
    MoveBuffer legal;
    board.GenerateLegalMoves(legal);
    // Looks for other legal moves that bring the same kind of piece to the same square, ignoring
    // castling. The mover's file is used if no rival shares it, else its rank, else the full
    // square. Knights on b1 and f3 both going to d2 give "Nbd2". Rooks on a1 and a5 going to a3
    // give "R1a3".
    bool clash = false, sameFile = false, sameRank = false;
    for (int i = 0; i < legal.count; ++i) {
      const Move other = legal.moves[i];
      if (other == move || other.To() != move.To() || KindOf(board.PieceOn(other.From())) != kind ||
          other.Type() == MoveType::kCastling)
        continue;
      clash = true;
      sameFile |= other.From() % 8 == move.From() % 8;
      sameRank |= other.From() / 8 == move.From() / 8;
    }
    if (clash) {
      if (!sameFile) {
        san += static_cast<char>('a' + move.From() % 8);
      } else if (!sameRank) {
        san += static_cast<char>('1' + move.From() / 8);
      } else {
        san += square(move.From());
      }
    }
    if (board.IsCapture(move)) san += 'x';
    san += square(move.To());
  }
  board.MakeMove(move);
  // A check with no legal reply is written '#', and any other check '+'.
  if (board.InCheck()) san += board.HasLegalMove() ? "+" : "#";
  board.UnmakeMove();
  return san;
}

// Sums exchange values for pawns through queens, each times the popcount of that piece set. Kings
// fall outside the loop, so bare kings count 0.
int Material(const ChessBoard& board, int colour) {
  int total = 0;
  for (int kind = kPawn; kind <= kQueen; ++kind)
    total += kExchangeValue[kind] * std::popcount(board.Pieces(colour, kind));
  return total;
}

struct GameRecord {
  std::string result;       // 1-0, 0-1, 1/2-1/2
  std::string termination;  // how it ended
  std::string movetext;
  // Indexed by the colour constants kWhiteColour and kBlackColour.
  double longestThought[2] = {0, 0};  // [colour]
};

// Opening moves are parsed one by one from the start position. An illegal one ends the game at
// once with result "*" and empty movetext. The ending tests run in a fixed order: no legal move,
// then insufficient material, then the ply limit.
GameRecord PlayGame(const strength::Opening& opening, Player& white, Player& black, int maxPlies) {
  GameRecord record;
  BoardFenResult start = ChessBoard::FromFen("startpos", RuleSet::kGame, false);
  ChessBoard board = std::move(*start.board);
  std::istringstream openingMoves(opening.moves);
  std::vector<std::string> sans;
  for (std::string text; openingMoves >> text;) {
    const Move move = board.ParseMove(text);
    if (!move) {
      record.result = "*";
      record.termination = "opening move " + text + " is not legal";
      return record;
    }
    sans.push_back(San(board, move));
    board.MakeMove(move);
  }
  const int openingPlies = static_cast<int>(sans.size());
  for (;;) {
    if (!board.HasLegalMove()) {
      if (board.InCheck()) {
        record.result = board.SideToMove() == kWhiteColour ? "0-1" : "1-0";
        record.termination = "checkmate";
      } else {
        record.result = "1/2-1/2";
        record.termination = "stalemate";
      }
      break;
    }
    if (board.InsufficientMaterial()) {
      record.result = "1/2-1/2";
      record.termination = "bare kings";
      break;
    }
    // Only plies after the opening count. With a 6-ply opening and maxPlies 300, adjudication
    // comes when the record reaches 306 moves. A lead of 300 or more either way decides the game.
    if (static_cast<int>(sans.size()) - openingPlies >= maxPlies) {
      const int lead = Material(board, kWhiteColour) - Material(board, kBlackColour);
      record.result = lead >= 300 ? "1-0" : lead <= -300 ? "0-1" : "1/2-1/2";
      record.termination = "adjudicated on material after the move limit";
      break;
    }
    const int side = board.SideToMove();
    Player& mover = side == kWhiteColour ? white : black;
    const auto begin = Clock::now();
    const Move move = mover.Choose(board);
    // Only the time spent inside Choose is measured, and the longest is kept per colour.
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    record.longestThought[side] = std::max(record.longestThought[side], seconds);
    // The arbiter: only a move the game's rules list is played.
    MoveBuffer legal;
    board.GenerateLegalMoves(legal);
    if (!move || std::find(legal.moves.begin(), legal.moves.begin() + legal.count, move) ==
                     legal.moves.begin() + legal.count) {
      record.result = side == kWhiteColour ? "0-1" : "1-0";
      record.termination = mover.Name() + " gave no legal move";
      break;
    }
    sans.push_back(San(board, move));
    board.MakeMove(move);
  }
  // Every game starts from the standard position with White to move, so even indices are White's
  // moves. {e4, e5, Nf3} gives "1. e4 e5 2. Nf3 ", followed by the result.
  for (std::size_t i = 0; i < sans.size(); ++i) {
    if (i % 2 == 0) record.movetext += std::to_string(i / 2 + 1) + ". ";
    record.movetext += sans[i] + " ";
  }
  record.movetext += record.result;
  return record;
}

// PGN wraps movetext at 80 columns.
std::string Wrapped(const std::string& text) {
  std::string out;
  std::size_t column = 0;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (column > 0 && column + 1 + word.size() > 79) {
      out += '\n';
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + "\n";
}

// Plays games first .. first + games - 1 on `threads` threads, each with its own players.
struct MatchTotals {
  std::mutex mutex;
  double aPoints = 0;
  double longestA = 0;
  double longestB = 0;
};

// Each call builds its own pair of players. Games run from first + offset upward in strides of
// `step`, so with two threads thread 0 plays every second game and thread 1 the rest. The opening
// is (i / 2) modulo the opening count, so games 2k and 2k + 1 share an opening with the colours
// swapped. For example, with first 0, games 4 and threads 2, thread 0 plays games 0 and 2.
void PlayGames(const std::string& specA, const std::string& specB, long first, long games,
               long step, long offset, int movetime, int plies, const std::string& pgn,
               const std::string& date, MatchTotals& totals) {
  std::unique_ptr<Player> a = MakePlayer(specA, movetime);
  std::unique_ptr<Player> b = MakePlayer(specB, movetime);
  constexpr long kOpeningCount = static_cast<long>(std::size(strength::kOpenings));
  for (long i = first + offset; i < first + games; i += step) {
    const strength::Opening& opening = strength::kOpenings[(i / 2) % kOpeningCount];
    const bool aWhite = i % 2 == 0;
    Player& white = aWhite ? *a : *b;
    Player& black = aWhite ? *b : *a;
    // Each game and side gets a distinct seed: game 3 gives 7 to White and 8 to Black.
    white.NewGame(static_cast<std::uint64_t>(i) * 2 + 1);
    black.NewGame(static_cast<std::uint64_t>(i) * 2 + 2);
    const GameRecord game = PlayGame(opening, white, black, plies);
    const double whitePoints = game.result == "1-0" ? 1 : game.result == "0-1" ? 0 : 0.5;
    // The lock covers the totals, the PGN append and the console line, so records from the two
    // threads never interleave.
    const std::lock_guard lock(totals.mutex);
    totals.aPoints += aWhite ? whitePoints : 1 - whitePoints;
    totals.longestA = std::max(totals.longestA, game.longestThought[aWhite ? kWhiteColour : kBlackColour]);
    totals.longestB = std::max(totals.longestB, game.longestThought[aWhite ? kBlackColour : kWhiteColour]);
    // Opening in append mode for each game means every finished game is already on disk if the
    // match is cut short.
    std::ofstream out(pgn, std::ios::app);
    out << "[Event \"Vellara ladder\"]\n[Site \"bench/strength\"]\n[Date \"" << date
        << "\"]\n[Round \"" << i + 1 << "\"]\n[White \"" << white.Name() << "\"]\n[Black \""
        << black.Name() << "\"]\n[Result \"" << game.result << "\"]\n[Opening \"" << opening.name
        << "\"]\n[Termination \"" << game.termination
        << "\"]\n[Rules \"Vellara Chess: no en passant, castling judged from the board\"]\n\n"
        << Wrapped(game.movetext) << "\n";
    std::printf("game %ld %s %s-%s %s (%s) longest %.2f s / %.2f s\n", i + 1, opening.name,
                white.Name().c_str(), black.Name().c_str(), game.result.c_str(),
                game.termination.c_str(), game.longestThought[kWhiteColour], game.longestThought[kBlackColour]);
    std::fflush(stdout);
  }
}

}  // namespace

// The first two arguments are the player specs, and options start at the third. --pgn takes its
// value without a range check. Every other option needs a value inside its range, and --threads
// accepts only 1 or 2.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2)
    return Fail(
        "usage: strength_match A B --games N [--first K] --pgn FILE [--movetime MS] [--plies N] "
        "[--threads T]");
  long games = 2, first = 0, movetime = 400, plies = 300, threads = 1;
  std::string pgn;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const bool more = i + 1 < args.size();
    std::optional<long> value;
    if (args[i] == "--pgn" && more) {
      pgn = args[++i];
      continue;
    }
    if (!more) return Fail("'" + args[i] + "' needs a value");
    if (args[i] == "--games" && (value = Number(args[i + 1], 1, 100000))) {
      games = *value;
    } else if (args[i] == "--first" && (value = Number(args[i + 1], 0, 100000))) {
      first = *value;
    } else if (args[i] == "--movetime" && (value = Number(args[i + 1], 1, 600000))) {
      movetime = *value;
    } else if (args[i] == "--plies" && (value = Number(args[i + 1], 1, 10000))) {
      plies = *value;
    } else if (args[i] == "--threads" && (value = Number(args[i + 1], 1, 2))) {
      threads = *value;
    } else {
      return Fail("cannot read '" + args[i] + " " + args[i + 1] + "'");
    }
    ++i;
  }
  if (pgn.empty()) return Fail("--pgn FILE is needed");
  // Each thread has its own players: with Stockfish that would be a process more.
  if (threads > 1 && (args[0].rfind("sf:", 0) == 0 || args[1].rfind("sf:", 0) == 0))
    return Fail("--threads 2 is for games without Stockfish");
  // Players are built here only to validate the specs and are then discarded. For `sf` this starts
  // and ends a child process. The workers build their own players.
  const std::string nameA = MakePlayer(args[0], 1) ? args[0] : "";
  const std::string nameB = MakePlayer(args[1], 1) ? args[1] : "";
  if (nameA.empty() || nameB.empty())
    return Fail("unknown player '" + (nameA.empty() ? args[0] : args[1]) + "'");

  char date[16];
  const std::time_t now = std::time(nullptr);
  // UTC date in the PGN form YYYY.MM.DD. Its ten characters and the terminator fit in the 16-byte
  // buffer.
  std::strftime(date, sizeof date, "%Y.%m.%d", std::gmtime(&now));
  MatchTotals totals;
  std::vector<std::thread> workers;
  // std::thread copies the string arguments, while totals goes by std::ref so that all workers
  // share one mutex and one set of sums.
  for (long t = 0; t < threads; ++t)
    workers.emplace_back(PlayGames, args[0], args[1], first, games, threads, t,
                         static_cast<int>(movetime), static_cast<int>(plies), pgn,
                         std::string(date), std::ref(totals));
  for (std::thread& worker : workers) worker.join();
  std::printf("score %s %.1f of %ld; longest thought %.2f s (A), %.2f s (B)\n", args[0].c_str(),
              totals.aPoints, games, totals.longestA, totals.longestB);
  return 0;
}
