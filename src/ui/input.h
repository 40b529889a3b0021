// The scene window's event handlers: mouse position, a button going down (any button) and
// typed characters are routed by screen, overlay and turn to the screen actions, the board,
// the promotion chooser, the toolbar and the option rows; the process tick runs the
// animations and the sliding move. Coordinates are scene pixels; the board's clicks reach
// the match as squares.
#pragma once

namespace vellara {

class Scene;

inline constexpr char kEscapeKey = 27;
inline constexpr char kEnterKey = 13;
inline constexpr char kTabKey = 9;
// The keys without a character of their own, as the window delivers them.
inline constexpr char kArrowUpKey = 17;
inline constexpr char kArrowDownKey = 18;
inline constexpr char kArrowLeftKey = 19;
inline constexpr char kArrowRightKey = 20;
inline constexpr char kPageUpKey = 11;
inline constexpr char kPageDownKey = 12;
// The speech keys: F2 switches speech on and off, F3 speaks the whole position, F4 the
// clocks (function keys, so that no language's move letters are taken).
inline constexpr char kSpeechSwitchKey = 14;
inline constexpr char kSpeakPositionKey = 15;
inline constexpr char kSpeakClocksKey = 16;

void FormMouseMove(Scene& scene, int x, int y);
void FormMouseDown(Scene& scene, int x, int y);
// The mouse wheel turned by `steps` notches, positive away from the player.
void FormMouseWheel(Scene& scene, int steps);
void FormKeyPress(Scene& scene, char key);
void TimerProcess(Scene& scene);  // 60 times a second
// Timer1's tick: the game's clocks run, and the computer's time runs out, only while the
// game screen shows; away from it the game waits for the player.
void SceneClockTick(Scene& scene);

// While the player chooses a promotion piece: the kind under the pointer, 0 when none.
void PromotionHover(Scene& scene, int x, int y);

// The toolbar action of slot 1..10 (0 and anything else: nothing).
void ToolbarAction(Scene& scene, int slot);

// Sets every hover value (overlay row, toolbar slot, board square, promotion box) for the
// pointer where it is now, as the screen and overlay now stand. The handlers above call it
// whenever they changed the screen or the overlay.
void RefreshHover(Scene& scene);

// The square at the scene point: on the classic board while it shows (0 on its frame),
// else on the figure board on the current background; 0 if none.
int BoardSquareAt(const Scene& scene, int x, int y);

}  // namespace vellara
