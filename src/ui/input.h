// The scene window's event handlers: mouse position, a button going down (any button) and
// typed characters are routed by screen, overlay and turn to the screen actions, the board,
// the promotion chooser, the toolbar and the option rows; the process tick runs the
// animations and the sliding move. Coordinates are scene pixels.
#pragma once

namespace vellara {

inline constexpr char kEscapeKey = 27;

void FormMouseMove(int x, int y);
void FormMouseDown(int x, int y);
void FormKeyPress(char key);
void TimerProcess();  // 60 times a second

// While the player chooses a promotion piece: the kind under the pointer, 0 when none.
void PromotionHover(int x, int y);

// The toolbar action of slot 1..9 (0 and anything else: nothing).
void ToolbarAction(int slot);

// Sets every hover value (overlay row, toolbar slot, board square, promotion box) for the
// pointer where it is now, as the screen and overlay now stand. The handlers above call it
// whenever they changed the screen or the overlay.
void RefreshHover();

}  // namespace vellara
