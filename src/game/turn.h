// Turn flow: the player's selection and move, the computer's move when its time is up, the
// slide of every moved piece, the promotion choice, and the hand-over or the end of the
// game after each completed move. Everything runs on the window's thread. What the player
// should see and hear of it goes out through GameEvents (game_events.h).
#pragma once

#include <cstdint>

#include "common/board_geometry.h"

namespace vellara {

enum class TurnState : std::uint8_t {
  kPlayerMove = 0,  // also while the player's own piece slides
  kComputerThinking = 1,
  kComputerSlides = 2,
  kGameOver = 3,
  kChoosePromotion = 4,
};

inline constexpr int kSlideSpeed = 5;  // pixels per process step along the longer axis

struct GameState {
  TurnState turnState = TurnState::kPlayerMove;
  int SelectedSquare = 0;  // the player's selected piece, 0 none
  int HoverSquare = 0;     // figure-board square under the pointer, 0 none
  int PickedPiece = 0;     // last piece selected, moved, taken back or replayed
  int SlideFromSquare = 0;
  int SlideToSquare = 0;
  int ArrivalPiece = 0;  // placed on SlideToSquare when the slide ends
  bool SlideRunning = false;
  Point SlideStart;
  Point SlideEnd;
  PointF SlidePos;
  PointF SlideStep;
  Point SlidePixel;         // where the sliding piece is drawn
  int PromotionChoice = 0;  // kind 2..5 under the pointer while choosing, else 0 (the scene's
                            // PromotionHover sets it)
  int thinkingTicks = 0;    // process ticks since the computer's turn began
  // The game ended away from the game screen: the scene opens its end-of-game window there
  // (OpenEndWindow). A new game and a move taken back drop it.
  bool endWindowPending = false;
};

GameState& Game();

void BoardClick(int x, int y);
void StartPlayerMove(int square);
void StartComputerMove();
void SetUpSlide();
void AdvanceSlide();
void FinishSlide();
void ChoosePromotion();
void AfterMove();

// The analysis after a change of the board. The computer's starts with its level's step
// limit; the player's runs only for the "Best variant" line and is stopped without it.
void AnalyseForComputer();
void AnalyseForPlayer();
// Options row 9: cycles "Best Variant"; on the player's turn the analysis follows it.
void BestVariantSwitch();

// The process tick's share of the computer's thinking at the levels: its move once the
// analysis has completed the level's step, after at least kMinimumThinkingTicks, or at
// kLevelCeilingTicks whatever the analysis has reached.
void AdvanceThinking();

}  // namespace vellara
