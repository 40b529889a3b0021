// The scene's presentation state: the screen shown, the overlay window open over it, the
// hover values, the board sizes, the sliding piece's pixels, and the animation values that
// every process tick advances. The scene (scene.h) owns it; all of it belongs to the
// window's thread.
#pragma once

#include <array>
#include <cstdint>
#include <numbers>

#include "ui/board_geometry.h"
#include "ui/typed_move.h"

namespace vellara {

enum class ScreenMode : std::uint8_t {
  Title = 0,
  Game = 1,
  Credits = 2,
  Help = 3,
  Startup = 4,  // until the display device is ready
};

enum class OverlayKind : std::int32_t {
  NoOverlay = 0,
  MainMenu = 1,          // 5 rows
  QuitConfirm = 2,       // 2 buttons
  OptionsWindow = 3,     // 10 rows
  BackToMenuButton = 4,  // 1 button
  ContinueWindow = 5,    // 3 buttons
  MovesWindow = 6,       // the game's moves (moves_window.h), over the game screen
};

struct CreditsScrollPosition {
  int Line = 1;    // 1..80
  int Offset = 0;  // 0..24
};

// Where the credits start: line 1 at the foot of their panel (y 666), rising from there.
inline constexpr CreditsScrollPosition kCreditsStart = {7, 0};

inline constexpr int kCarouselPieces = 12;
// The figures' first size: their bases fill about half a near square's width, as the pieces
// of the 3D peers fill theirs (bench/peers/peer_screens.sh); "1" and "2" still scale them.
inline constexpr double kInitialFigureScale = 0.77;
inline constexpr int kInitialClassicBoardSize = 27;
inline constexpr int kSlideSpeed = 5;  // pixels per process step along the longer axis
// Where the end-of-game window stands, moved from its place in the middle of the scene: at
// the top right, beside the board, so that the final position stays in view.
inline constexpr Point kEndWindowShift = {283, -237};

// The sliding piece's way in scene pixels, from its square's centre to the target's.
struct SlidePath {
  Point SlideStart;
  Point SlideEnd;
  PointF SlidePos;
  PointF SlideStep;
  Point SlidePixel;  // where the sliding piece is drawn
};

// The "Moves" window's scrolling and the move under the pointer.
struct MovesWindowView {
  int topRow = 0;     // the first row shown
  int hoverPly = -1;  // the history entry under the pointer, -1 none
};

struct Presentation {
  ScreenMode screenMode = ScreenMode::Startup;
  OverlayKind overlayKind = OverlayKind::MainMenu;
  int MouseX = -100;
  int MouseY = -100;
  int OverlayHover = 0;  // 1-based row or button under the mouse, 0 none
  int ToolbarHover = 0;  // slot 1..10 under the mouse, 0 none
  int HoverSquare = 0;   // figure-board square under the pointer, 0 none
  // The arrow keys move HoverSquare instead of the pointer; a frame marks it until the mouse
  // moves again.
  bool keyboardCursor = false;
  double PortraitZoom = 6.0;
  double CarouselPhase = 2.0 * std::numbers::pi;
  double CarouselStep = -0.01;
  std::array<int, kCarouselPieces> CarouselX{};  // piece i at index i - 1
  std::array<int, kCarouselPieces> CarouselY{};
  int PulseHeight = 20;
  int PulseStep = -1;
  CreditsScrollPosition CreditsScroll;
  int helpPage = 0;                                 // the Help screen's page, from 0
  double FigureScale = kInitialFigureScale;         // size of the figure pieces
  int ClassicBoardSize = kInitialClassicBoardSize;  // percent
  SlidePath slide;
  // The game ended away from the game screen: its end-of-game window opens there
  // (OpenEndWindow). A new game and a move taken back drop it.
  bool endWindowPending = false;
  // The continue window's shift from its middle place: kEndWindowShift at the end of a
  // game, none when the toolbar opens it.
  Point continueShift;
  MovesWindowView movesWindow;
  TypedMoveLine typedMove;
};

// The row or button of the overlay at the scene point (strict bounds), 0 when none; the
// continue window's buttons moved by `continueShift`.
int OverlayRowAt(OverlayKind overlay, int x, int y, Point continueShift = {});

// How many rows or buttons the overlay has, numbered from 1 as OverlayRowAt numbers them; 0
// for the overlays with a hit test of their own or none.
int OverlayRows(OverlayKind overlay);

// The toolbar has the design's nine slots and the "Moves" window's tenth.
inline constexpr int kToolbarSlots = 10;
inline constexpr int kMovesToolbarSlot = 10;

// The toolbar slot 1..10 at the scene point (inclusive bounds), 0 when none.
int ToolbarSlotAt(int x, int y);

// The promotion chooser's choices, one under the other beside the board in the order
// players read them: queen, rook, bishop, knight.
inline constexpr int kPromotionBoxLeft = 718;
inline constexpr int kPromotionBoxWidth = 264;
inline constexpr int kPromotionBoxHeight = 92;
constexpr int PromotionBoxTop(int kind) {
  return 262 + 98 * (5 - kind);
}

// The promotion chooser's piece kind 2..5 at the scene point (strict bounds), 0 when none.
int PromotionKindAt(int x, int y);

// The presentation's share of a process tick: carousel, credits scroll, pulse, portrait.
void AnimateScene(Presentation& scene);

// The slide's way from pixel `start` to `end`, and one step along it; AdvanceSlidePath is
// true when the piece has arrived.
void SetUpSlidePath(SlidePath& path, Point start, Point end);
bool AdvanceSlidePath(SlidePath& path);

}  // namespace vellara
