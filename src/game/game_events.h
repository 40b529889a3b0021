// What the game reports as it goes, for the presentation to show, sound and speak: a piece
// picked, a move started, landed, completed, taken back or replayed, a promotion chosen, the
// end of the game. The game says what happened and nothing of how it looks or sounds. The
// match is built with its listener; NoGameEvents lets a game go on unseen and unheard.
#pragma once

#include "engine/types.h"

namespace vellara {

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  // The player picked one of his pieces that has a legal move (BoardClick).
  virtual void PiecePicked() = 0;
  // The computer starts sliding the move it chose (StartComputerMove).
  virtual void ComputerMoveStarted(bool capture) = 0;
  // A piece, the player's or the computer's, leaves `fromSquare` for `toSquare`; it lands
  // when FinishSlide is called.
  virtual void SlideStarted(int fromSquare, int toSquare) = 0;
  // A sliding piece, the player's or the computer's, arrived on its square (FinishSlide).
  virtual void PieceLanded() = 0;
  // MoveBack took a move back; MoveForward replayed one.
  virtual void MoveTakenBack() = 0;
  virtual void MoveReplayed() = 0;
  // The player chose the piece a pawn promotes to (ChoosePromotion).
  virtual void PromotionChosen() = 0;
  // A move, the player's or the computer's, is on the board with its promotion piece and the
  // other army is to move (AfterMove); CheckGiven or GameEnded follows when it applies.
  virtual void MoveCompleted(const EngineMove& move) = 0;
  // A move has put the side now to move in check, without mate (AfterMove).
  virtual void CheckGiven() = 0;
  // The game is over with `result` kCheckmate or kDraw: reached by a move (AfterMove), or
  // again by replaying one (`replayed`, MoveForward).
  virtual void GameEnded(PositionState result, bool replayed) = 0;
};

// A listener that ignores everything.
class NoGameEvents final : public GameEvents {
 public:
  void PiecePicked() override {}
  void ComputerMoveStarted(bool) override {}
  void SlideStarted(int, int) override {}
  void PieceLanded() override {}
  void MoveTakenBack() override {}
  void MoveReplayed() override {}
  void PromotionChosen() override {}
  void MoveCompleted(const EngineMove&) override {}
  void CheckGiven() override {}
  void GameEnded(PositionState, bool) override {}
};

}  // namespace vellara
