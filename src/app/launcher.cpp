/*
 * Turns mouse and key events into the launcher's state (hover, pressed control, focus, the box's
 * tick and whether it is done). Each visible change bumps the revision so the window redraws.
 */
#include "app/launcher.h"

namespace vellara {

namespace {
constexpr char kTab = 9;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
}  // namespace

// The two rectangles do not overlap (rows 213 to 237 and 312 to 328), so at most one control
// matches a point.
LauncherControl Launcher::ControlAt(int x, int y) {
  if (kStartButton.Contains(x, y)) return LauncherControl::StartButton;
  if (kFullScreenBox.Contains(x, y)) return LauncherControl::CheckBox1;
  return LauncherControl::None;
}

bool Launcher::ButtonDown() const {
  return pressed_ == LauncherControl::StartButton && hover_ == LauncherControl::StartButton;
}

void Launcher::MouseMove(int x, int y) {
  const LauncherControl at = ControlAt(x, y);
  if (at == hover_) return;
  hover_ = at;
  Changed();
}

void Launcher::MouseDown(int x, int y) {
  // Updating hover first makes the press land on the control under the pointer even without an
  // earlier move event.
  MouseMove(x, y);
  pressed_ = hover_;
  if (pressed_ != LauncherControl::None) focus_ = pressed_;
  Changed();
}

void Launcher::MouseUp(int x, int y) {
  MouseMove(x, y);
  const LauncherControl released = pressed_;
  pressed_ = LauncherControl::None;
  Changed();
  // Only a release over the pressed control acts: press the button, drag off it and release, and
  // nothing starts.
  if (released == LauncherControl::None || released != hover_) return;
  if (released == LauncherControl::StartButton) finished_ = true;
  if (released == LauncherControl::CheckBox1) checked_ = !checked_;
}

void Launcher::KeyPress(char key) {
  // Enter and Esc finish even when the focus is on the box.
  if (key == kEnter || key == kEscape) finished_ = true;
  if (key == ' ') {
    checked_ = !checked_;
    focus_ = LauncherControl::CheckBox1;
    Changed();
  }
  if (key == kTab) {
    focus_ = focus_ == LauncherControl::StartButton ? LauncherControl::CheckBox1
                                                    : LauncherControl::StartButton;
    Changed();
  }
}

}  // namespace vellara
