// The state of the turns: whose move it is, the player's selection, the piece sliding from
// square to square, the promotion choice and the computer's thinking time. The match owns
// it; the presentation turns the slide's squares into pixels.
#pragma once

#include <cstdint>

namespace vellara {

enum class TurnState : std::uint8_t {
  kPlayerMove = 0,  // also while the player's own piece slides
  kComputerThinking = 1,
  kComputerSlides = 2,
  kGameOver = 3,
  kChoosePromotion = 4,
};

// How a game ended.
enum class GameEnd : std::uint8_t { kNotOver, kCheckmate, kStalemate, kBareKings };

struct GameState {
  TurnState turnState = TurnState::kPlayerMove;
  int SelectedSquare = 0;  // the player's selected piece, 0 none
  int PickedPiece = 0;     // last piece selected, moved, taken back or replayed
  int SlideFromSquare = 0;
  int SlideToSquare = 0;
  int ArrivalPiece = 0;  // placed on SlideToSquare when the slide ends
  bool SlideRunning = false;
  int PromotionChoice = 0;  // kind 2..5 under the pointer while choosing, else 0
  int thinkingTicks = 0;    // process ticks since the computer's turn began
};

}  // namespace vellara
