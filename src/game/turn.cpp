// The turns: the player's selection and move, the computer's move when its time is up, the
// slide of every moved piece, the promotion choice, and the hand-over or the end of the
// game after each completed move.
#include <cstdlib>

#include "game/levels.h"
#include "game/match.h"

namespace vellara {
namespace {

bool LastRank(int square) {
  return (square >= 1 && square <= 8) || (square >= 57 && square <= 64);
}

}  // namespace

void Match::BoardClick(int square) {
  // A second move must not start from a board that still lacks the sliding piece; the
  // player only ever moves the player's own army.
  if (game_.SlideRunning || square == 0 || board_.SideToMove != PlayerArmy()) return;
  // A second click on the picked piece puts it down.
  if (square == game_.SelectedSquare) {
    game_.SelectedSquare = 0;
    board_.TargetFlags.fill(false);
    return;
  }
  const int oldPicked = game_.PickedPiece;
  game_.PickedPiece = GetSquare(square);
  if (board_.SideToMove * game_.PickedPiece > 0 && ComputeTargets(square)) {
    game_.SelectedSquare = square;
    events_.PiecePicked();
    return;
  }
  game_.PickedPiece = oldPicked;
  if (game_.SelectedSquare > 0 && IsTarget(square)) StartPlayerMove(square);
}

void Match::StartSlide(int from, int to) {
  game_.SlideFromSquare = from;
  game_.SlideToSquare = to;
  game_.SlideRunning = true;
  events_.SlideStarted(from, to);
}

void Match::StartPlayerMove(int square) {
  HistoryAppend(history_, TargetMoveAt(square));
  game_.ArrivalPiece = game_.PickedPiece;
  const int from = game_.SelectedSquare;
  SetSquare(from, 0);
  StartSlide(from, square);
  game_.SelectedSquare = 0;
}

void Match::StartComputerMove() {
  const std::optional<EngineMove> best = analysis_.BestMove();
  if (!best) return;  // nothing published for this board yet: the next tick tries again
  // A move published under other rules (Vellara Mode changed while the computer thought)
  // is not played. A fresh analysis publishes a legal move at once; until then the
  // computer waits as if nothing had been published.
  const std::optional<EngineMove> legal = LegalMoveLike(*best);
  if (!legal) return AnalyseForComputer();
  const EngineMove move = *legal;
  // Its thinking is done; the player's analysis, if any, starts when the piece lands.
  analysis_.Stop();
  timer_.Disable();
  HistoryAppend(history_, move);
  events_.ComputerMoveStarted(move.captured != 0);
  game_.turnState = TurnState::kComputerSlides;
  const auto [from, to] = MoveSquares(move);
  game_.PickedPiece = board_.SideToMove * move.kind;
  game_.ArrivalPiece = game_.PickedPiece;
  SetSquare(from, 0);
  StartSlide(from, to);
  game_.SelectedSquare = 0;
}

void Match::FinishSlide() {
  if (!game_.SlideRunning) return;
  events_.PieceLanded();
  game_.SlideRunning = false;
  PlaceArrival(game_.SlideToSquare, game_.ArrivalPiece, game_.SlideFromSquare);
  if (std::abs(game_.ArrivalPiece) == 1 && LastRank(game_.SlideToSquare)) {
    game_.turnState = TurnState::kChoosePromotion;
    return;
  }
  AfterMove();
  timer_.Enable();
}

void Match::SetPromotionChoice(int kind) {
  game_.PromotionChoice = kind >= kKnight && kind <= kQueen ? kind : 0;
}

void Match::ChoosePromotion() {
  if (game_.PromotionChoice <= 0) return;
  events_.PromotionChosen();
  game_.ArrivalPiece = board_.SideToMove * game_.PromotionChoice;
  game_.PromotionChoice = 0;
  SetSquare(game_.SlideToSquare, game_.ArrivalPiece);
  HistorySetPromotion(history_, std::abs(game_.ArrivalPiece));
  AfterMove();
  timer_.Enable();
}

void Match::AfterMove() {
  SetSideToMove(static_cast<Army>(-board_.SideToMove));
  if (history_.Current > 0)
    events_.MoveCompleted(history_.Entries[static_cast<std::size_t>(history_.Current - 1)]);
  const PositionState result = BoardState();
  if (result == kPlayOn) {
    board_.MoveSeconds = 0;
    if (SideToMoveInCheck()) events_.CheckGiven();
  } else {
    game_.turnState = TurnState::kGameOver;
    events_.GameEnded(result, false);
  }
  const bool playerMoved =
      game_.turnState == TurnState::kPlayerMove || game_.turnState == TurnState::kChoosePromotion;
  if (playerMoved) {
    game_.thinkingTicks = 0;
    AnalyseForComputer();
  } else {
    AnalyseForPlayer();
  }
  if (game_.turnState == TurnState::kGameOver) return;
  game_.turnState = playerMoved ? TurnState::kComputerThinking : TurnState::kPlayerMove;
}

void Match::AnalyseForComputer() {
  if (const Level* level = LevelOf(settings_.Difficulty)) return analysis_.RestartLevel(*level);
  analysis_.Restart(0);
}

void Match::AnalyseForPlayer() {
  if (settings_.BestVariant == 1) {
    // The line shown is the one the chosen level's search would play.
    if (const Level* level = LevelOf(settings_.Difficulty)) return analysis_.RestartLevel(*level);
    analysis_.Restart(0);
  } else {
    analysis_.Stop();
  }
}

void Match::StopAnalysis() {
  analysis_.Stop();
}

void Match::BestVariantSwitch() {
  CycleBestVariant(settings_);
  // The computer's thinking and its slide keep their analysis; the landing hands over.
  if (game_.turnState == TurnState::kComputerThinking ||
      game_.turnState == TurnState::kComputerSlides)
    return;
  AnalyseForPlayer();
}

void Match::AdvanceThinking() {
  if (game_.turnState != TurnState::kComputerThinking) return;
  ++game_.thinkingTicks;
  // Only the levels: "Time Limit" moves by the clock (ClockTick).
  if (settings_.TimeLimit != 0 || game_.thinkingTicks < kMinimumThinkingTicks) return;
  if (analysis_.Finished() || game_.thinkingTicks >= kLevelCeilingTicks) StartComputerMove();
}

std::string Match::VariantText() const {
  return analysis_.VariantText();
}

PublishedVariant Match::Variant() const {
  return analysis_.Variant();
}

}  // namespace vellara
