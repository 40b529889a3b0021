#include "game/match.h"

#include "engine/movegen.h"

namespace vellara {

Match::Match(GameAnalysis& analysis, Timer1& timer, GameEvents& events)
    : analysis_(analysis), timer_(timer), events_(events) {}

void Match::Put(int square, int code) {
  if (ValidSquare(square))
    board_.Squares[static_cast<std::size_t>(square - 1)] = static_cast<std::int8_t>(code);
}

// The rook of a castling: a king arriving on its home rank's c- or g-square from its
// e-square. `forward` moves the rook out of its corner, otherwise back into it.
void Match::MoveCastlingRook(int king, int from, int to, bool forward) {
  int corner = 0;
  int beside = 0;
  if (king == 6 && from == 61) {
    if (to == 59) corner = 57, beside = 60;
    if (to == 63) corner = 64, beside = 62;
  } else if (king == -6 && from == 5) {
    if (to == 3) corner = 1, beside = 4;
    if (to == 7) corner = 8, beside = 6;
  }
  if (corner == 0) return;
  const int rook = king > 0 ? 4 : -4;
  Put(corner, forward ? 0 : rook);
  Put(beside, forward ? rook : 0);
}

// Hands the move back to the army that made it and undoes it, under one hold of the lock.
void Match::TakeBackMove(const EngineMove& move) {
  const auto [from, to] = MoveSquares(move);
  {
    std::lock_guard<std::mutex> hold(boardLock_);
    board_.SideToMove = static_cast<Army>(-board_.SideToMove);
    const Army side = board_.SideToMove;
    game_.PickedPiece = side * move.kind;
    game_.ArrivalPiece = move.captured * -side;
    const bool promotion = move.special != 0 && move.kind != kPawn && move.kind != kKing;
    if (promotion) game_.PickedPiece = side;
    Put(to, game_.ArrivalPiece);
    Put(from, game_.PickedPiece);
    MoveCastlingRook(game_.PickedPiece, from, to, false);
  }
  game_.SelectedSquare = 0;
  events_.MoveTakenBack();
}

// Makes the move again and passes the turn, under one hold of the lock.
void Match::ReplayMove(const EngineMove& move) {
  const auto [from, to] = MoveSquares(move);
  {
    std::lock_guard<std::mutex> hold(boardLock_);
    game_.PickedPiece = board_.SideToMove * move.kind;
    Put(to, game_.PickedPiece);
    Put(from, 0);
    MoveCastlingRook(game_.PickedPiece, from, to, true);
    board_.SideToMove = static_cast<Army>(-board_.SideToMove);
  }
  game_.SelectedSquare = 0;
  events_.MoveReplayed();
}

bool Match::HistoryMoveAllowed() const {
  if (game_.SlideRunning) return false;
  return game_.turnState == TurnState::kPlayerMove || game_.turnState == TurnState::kGameOver;
}

Army Match::MoverOf(int index) const {
  return index % 2 == 0 ? start_.side : static_cast<Army>(-start_.side);
}

void Match::SettleTurn(bool replayed) {
  const PositionState state = BoardState();
  if (state != kPlayOn) {
    game_.turnState = TurnState::kGameOver;
    AnalyseForPlayer();
    events_.GameEnded(state, replayed);
  } else {
    HandTurnToSideToMove();
  }
}

void Match::HandTurnToSideToMove() {
  if (board_.SideToMove == PlayerArmy()) {
    game_.turnState = TurnState::kPlayerMove;
    AnalyseForPlayer();
  } else {
    game_.turnState = TurnState::kComputerThinking;
    game_.thinkingTicks = 0;
    board_.MoveSeconds = 0;
    AnalyseForComputer();
  }
}

std::int8_t Match::GetSquare(int square) const {
  return ValidSquare(square) ? board_.Squares[static_cast<std::size_t>(square - 1)] : 0;
}

void Match::SetSquare(int square, int code) {
  std::lock_guard<std::mutex> hold(boardLock_);
  Put(square, code);
}

void Match::SetSideToMove(Army side) {
  std::lock_guard<std::mutex> hold(boardLock_);
  board_.SideToMove = side;
}

void Match::SetUpPosition(const BoardSnapshot& squares, Army side) {
  std::lock_guard<std::mutex> hold(boardLock_);
  board_.Squares = squares;
  board_.SideToMove = side;
}

EnginePosition& Match::LoadBoard() const {
  LoadPosition(*position_, board_.Squares, board_.SideToMove, Rule());
  return *position_;
}

bool Match::ComputeTargets(int square) {
  board_.TargetFlags.fill(false);
  const EnginePosition& position = LoadBoard();
  bool any = false;
  for (int i = 0; i < MoveCount(position); ++i) {
    const EngineMove move = MoveAt(position, i);
    const auto [from, to] = MoveSquares(move);
    if (from != square || !ValidSquare(to)) continue;
    board_.TargetFlags[static_cast<std::size_t>(to - 1)] = true;
    board_.TargetMoves[static_cast<std::size_t>(to - 1)] = move;
    any = true;
  }
  return any;
}

std::optional<EngineMove> Match::LegalMoveLike(const EngineMove& move) {
  const EnginePosition& position = LoadBoard();
  for (int i = 0; i < MoveCount(position); ++i) {
    const EngineMove candidate = MoveAt(position, i);
    // The flags describe the position more than the move; they do not decide.
    if (candidate.from == move.from && candidate.to == move.to && candidate.kind == move.kind &&
        candidate.captured == move.captured && candidate.special == move.special) {
      return candidate;
    }
  }
  return std::nullopt;
}

PositionState Match::BoardState() const {
  return static_cast<PositionState>(LoadBoard().State);
}

bool Match::IsTarget(int square) const {
  return ValidSquare(square) && board_.TargetFlags[static_cast<std::size_t>(square - 1)];
}

EngineMove Match::TargetMoveAt(int square) const {
  return ValidSquare(square) ? board_.TargetMoves[static_cast<std::size_t>(square - 1)]
                             : EngineMove{};
}

void Match::PlaceArrival(int to, int code, int from) {
  std::lock_guard<std::mutex> hold(boardLock_);
  Put(to, code);
  MoveCastlingRook(code, from, to, true);
}

void Match::NewGame() {
  {
    std::lock_guard<std::mutex> hold(boardLock_);
    board_.Squares = kStartSnapshot;
    board_.SideToMove = kBlondes;
  }
  RecordGameStart();
  board_.MoveTimeLimits = kMoveTimeLimits;
  game_.SelectedSquare = 0;
  game_.PickedPiece = 0;
  // A slide under way ends here, so that no piece lands on the new position. The
  // computer's slide had stopped Timer1; it runs again.
  game_.SlideRunning = false;
  game_.PromotionChoice = 0;
  timer_.Enable();
  HistoryClear(history_);
  board_.BlondesSeconds = 0;
  board_.BrunettesSeconds = 0;
  board_.MoveSeconds = 0;
  game_.turnState = TurnState::kPlayerMove;
  // The Blondes open: with the player's Brunettes the computer thinks first.
  SettleTurn(false);
}

void Match::StartGameFrom(const BoardSnapshot& squares, Army side) {
  NewGame();
  SetUpPosition(squares, side);
  RecordGameStart();
  // A pasted position is playable (PlayabilityProblem): its side to move simply moves.
  HandTurnToSideToMove();
}

void Match::MoveBack() {
  const bool thinking = game_.turnState == TurnState::kComputerThinking;
  if (!HistoryMoveAllowed() && !(thinking && !game_.SlideRunning)) return;
  // The player's last move on the board; with none there is nothing to take back.
  int last = history_.Current - 1;
  while (last >= 0 && MoverOf(last) != PlayerArmy()) --last;
  if (last < 0) return;
  if (thinking) analysis_.Stop();
  while (history_.Current > last) {
    TakeBackMove(history_.Entries[static_cast<std::size_t>(history_.Current - 1)]);
    history_.Current -= 1;
  }
  SettleTurn(false);
}

void Match::MoveForward() {
  if (!HistoryMoveAllowed() || history_.Current >= history_.Count) return;
  if (MoverOf(history_.Current) != PlayerArmy()) return;
  auto replayNext = [this] {
    history_.Current += 1;
    ReplayMove(history_.Entries[static_cast<std::size_t>(history_.Current - 1)]);
  };
  replayNext();
  // The computer's reply, when the history has it and the game goes on.
  if (history_.Current < history_.Count && BoardState() == kPlayOn) replayNext();
  // Replaying into a finished game shows it over, as when the move was played.
  SettleTurn(true);
}

void Match::GoToMove(int ply) {
  if (ply < 0 || ply >= history_.Count) return;
  const int target = ply + 1;
  // Each step changes Current or refuses; a refusal ends the walk.
  while (history_.Current > target) {
    const int before = history_.Current;
    MoveBack();
    if (history_.Current == before) return;
  }
  while (history_.Current < target) {
    const int before = history_.Current;
    MoveForward();
    if (history_.Current == before) return;
  }
}

GameEnd Match::EndOfGame() const {
  const EnginePosition& position = LoadBoard();
  if (position.State == kCheckmate) return GameEnd::kCheckmate;
  if (position.State != kDraw) return GameEnd::kNotOver;
  return MoveCount(position) == 0 ? GameEnd::kStalemate : GameEnd::kBareKings;
}

bool Match::SideToMoveInCheck() const {
  const Army side = board_.SideToMove;
  if (side == 0) return false;
  const EnginePosition& position = LoadBoard();
  if (position.Pieces(side)[1].kind != kKing) return false;
  return IsAttacked(position, position.KingCell(side), static_cast<Army>(-side));
}

bool Match::GameInProgress() const {
  return board_.SideToMove != 0 && game_.turnState != TurnState::kGameOver;
}

std::optional<std::pair<int, int>> Match::LastMoveSquares() const {
  if (history_.Current <= 0) return std::nullopt;
  return MoveSquares(history_.Entries[static_cast<std::size_t>(history_.Current - 1)]);
}

void Match::RecordGameStart() {
  start_.squares = board_.Squares;
  start_.side = board_.SideToMove;
  start_.playerArmy = settings_.Army == 1 ? kBlondes : kBrunettes;
  start_.date = TodaysDate();
}

std::vector<EngineMove> Match::MovesOnBoard() const {
  int count = std::min<int>(history_.Current, static_cast<int>(history_.Entries.size()));
  if (game_.turnState == TurnState::kChoosePromotion && count > 0) --count;
  if (count < 0) count = 0;
  return {history_.Entries.begin(), history_.Entries.begin() + count};
}

PgnGame Match::Record() const {
  PgnGame game;
  game.date = start_.date;
  game.playerArmy = start_.playerArmy;
  game.start = start_.squares;
  game.startSide = start_.side;
  game.moves = MovesOnBoard();
  game.vellaraMode = VellaraModeOn(settings_);
  // The history must lead from the start to the board; a board set up some other way is
  // written as a position of its own.
  if (!game_.SlideRunning && game_.turnState != TurnState::kChoosePromotion) {
    Army side = kBlondes;
    if (FinalBoard(game, side) != board_.Squares || side != board_.SideToMove) {
      game.start = board_.Squares;
      game.startSide = board_.SideToMove;
      game.moves.clear();
    }
  }
  return game;
}

}  // namespace vellara
