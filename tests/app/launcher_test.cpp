/*
 * Drives a Launcher through scripted mouse and key events and checks what it reports: whether it
 * finished, whether the check box is ticked, whether the system asked to quit, which control has
 * focus or hover, whether the button looks pushed, and when its revision moves. Each script is a
 * list of Step that Play replays in order, and every case builds its own Launcher, so no state
 * carries from one case to the next.
 */
#include "app/launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellara {
namespace {

// Points inside the controls: 108 and 12 pixels into the start button from its top-left (205,
// 213), and 60 and 8 into the check box from (245, 312). The edge cases below pin the hit areas:
// the button covers x 205..421 and y 213..237, so (422, 225) and (300, 238) miss, and the box's
// last pixel is (381, 328).
constexpr int kButtonX = 205 + 108, kButtonY = 213 + 12;
constexpr int kBoxX = 245 + 60, kBoxY = 312 + 8;

// One event in a launcher script: m move, d down, u up, k key, c close box, q the
// system's quit request.
struct Step {
  // The letter chooses the Launcher call; x and y feed only the mouse calls, and key feeds only
  // KeyPress.
  char kind;
  int x = 0;
  int y = 0;
  char key = 0;
};

// Replays the steps in order; a letter with no case is skipped.
void Play(Launcher& launcher, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    switch (s.kind) {
      case 'm':
        launcher.MouseMove(s.x, s.y);
        break;
      case 'd':
        launcher.MouseDown(s.x, s.y);
        break;
      case 'u':
        launcher.MouseUp(s.x, s.y);
        break;
      case 'k':
        launcher.KeyPress(s.key);
        break;
      case 'c':
        launcher.CloseBox();
        break;
      case 'q':
        launcher.QuitRequested();
        break;
    }
  }
}

// finished, checked and quit are the expected Finished, Checked and Quit; quit defaults to false,
// so only the quit cases give it.
struct Case {
  const char* name;
  std::vector<Step> steps;
  bool finished;
  bool checked;
  bool quit = false;
};

TEST(Launcher, EventsFinishOrToggleAsTheControlsDo) {
  // A click counts only when press and release both land on the start button. Enter (13), Esc (27)
  // and the close box finish like the button, and Space toggles the box. Only the quit request
  // sets Quit; it also counts as finished and keeps a tick already made.
  const std::vector<Case> cases = {
      {"nothing yet", {}, false, false},
      {"click on the start button",
       {{'m', kButtonX, kButtonY}, {'d', kButtonX, kButtonY}, {'u', kButtonX, kButtonY}},
       true,
       false},
      {"press alone does not start", {{'d', kButtonX, kButtonY}}, false, false},
      {"press on the button, release beside it",
       {{'d', kButtonX, kButtonY}, {'m', 10, 10}, {'u', 10, 10}},
       false,
       false},
      {"press beside, release on the button",
       {{'d', 10, 10}, {'u', kButtonX, kButtonY}},
       false,
       false},
      {"button's top-left pixel", {{'d', 205, 213}, {'u', 205, 213}}, true, false},
      {"just right of the button", {{'d', 422, 225}, {'u', 422, 225}}, false, false},
      {"just below the button", {{'d', 300, 238}, {'u', 300, 238}}, false, false},
      {"click on the check box", {{'d', kBoxX, kBoxY}, {'u', kBoxX, kBoxY}}, false, true},
      {"two clicks on the check box",
       {{'d', kBoxX, kBoxY}, {'u', kBoxX, kBoxY}, {'d', kBoxX, kBoxY}, {'u', kBoxX, kBoxY}},
       false,
       false},
      {"check box's last pixel", {{'d', 381, 328}, {'u', 381, 328}}, false, true},
      {"beside the check box", {{'d', 382, 328}, {'u', 382, 328}}, false, false},
      {"Enter starts", {{'k', 0, 0, 13}}, true, false},
      {"Esc starts like the button", {{'k', 0, 0, 27}}, true, false},
      {"Space toggles", {{'k', 0, 0, ' '}}, false, true},
      {"Space twice", {{'k', 0, 0, ' '}, {'k', 0, 0, ' '}}, false, false},
      {"other keys do nothing", {{'k', 0, 0, 'a'}, {'k', 0, 0, '1'}}, false, false},
      {"close box starts", {{'c'}}, true, false},
      {"a quit request ends without starting", {{'q'}}, true, false, true},
      {"a quit request after ticking the box", {{'k', 0, 0, ' '}, {'q'}}, true, true, true},
      {"the close box is no quit request", {{'c'}, {'k', 0, 0, 13}}, true, false, false},
      {"ticked, then the button",
       {{'k', 0, 0, ' '}, {'d', kButtonX, kButtonY}, {'u', kButtonX, kButtonY}},
       true,
       true},
  };
  // A fresh Launcher per case keeps each script independent.
  for (const Case& c : cases) {
    Launcher launcher;
    Play(launcher, c.steps);
    EXPECT_EQ(launcher.Finished(), c.finished) << c.name;
    EXPECT_EQ(launcher.Checked(), c.checked) << c.name;
    EXPECT_EQ(launcher.Quit(), c.quit) << c.name;
  }
}

// Hover names the control under the pointer; HandPointer is true over either control and false
// over bare background.
TEST(Launcher, HandPointerOverEitherControlOnly) {
  Launcher launcher;
  EXPECT_FALSE(launcher.HandPointer());
  launcher.MouseMove(kButtonX, kButtonY);
  EXPECT_TRUE(launcher.HandPointer());
  EXPECT_EQ(launcher.Hover(), LauncherControl::StartButton);
  launcher.MouseMove(kBoxX, kBoxY);
  EXPECT_TRUE(launcher.HandPointer());
  EXPECT_EQ(launcher.Hover(), LauncherControl::CheckBox1);
  launcher.MouseMove(600, 20);
  EXPECT_FALSE(launcher.HandPointer());
}

// The pushed look follows the pointer while the press is held, with no release in between.
TEST(Launcher, ButtonLooksPushedOnlyWhilePressedAndUnderTheMouse) {
  Launcher launcher;
  launcher.MouseDown(kButtonX, kButtonY);
  EXPECT_TRUE(launcher.ButtonDown());
  launcher.MouseMove(10, 10);
  EXPECT_FALSE(launcher.ButtonDown());
  launcher.MouseMove(kButtonX, kButtonY);
  EXPECT_TRUE(launcher.ButtonDown());
}

// Focus starts on the start button. Space or a press on a control moves it to that control, a
// press on neither or mere hovering leaves it, and Tab (9) alternates between the two.
TEST(Launcher, FocusFollowsTheControlLastUsedAndTab) {
  struct FocusCase {
    const char* name;
    std::vector<Step> steps;
    LauncherControl focus;
  };
  const std::vector<FocusCase> cases = {
      {"the start button at first", {}, LauncherControl::StartButton},
      {"Space toggles the box and focuses it", {{'k', 0, 0, ' '}}, LauncherControl::CheckBox1},
      {"a press on the box", {{'d', kBoxX, kBoxY}}, LauncherControl::CheckBox1},
      {"the box, then a press on the button",
       {{'d', kBoxX, kBoxY}, {'u', kBoxX, kBoxY}, {'d', kButtonX, kButtonY}},
       LauncherControl::StartButton},
      {"a press beside both keeps it",
       {{'k', 0, 0, ' '}, {'d', 10, 10}},
       LauncherControl::CheckBox1},
      {"hovering does not move it", {{'m', kBoxX, kBoxY}}, LauncherControl::StartButton},
      {"Tab", {{'k', 0, 0, 9}}, LauncherControl::CheckBox1},
      {"Tab twice", {{'k', 0, 0, 9}, {'k', 0, 0, 9}}, LauncherControl::StartButton},
  };
  for (const FocusCase& c : cases) {
    Launcher launcher;
    Play(launcher, c.steps);
    EXPECT_EQ(launcher.Focus(), c.focus) << c.name;
    // Tab only moves the focus: it neither starts nor ticks.
    EXPECT_FALSE(launcher.Finished()) << c.name;
  }
  // Tab changes what is drawn, so the revision rises, yet the box stays unticked.
  Launcher launcher;
  const int before = launcher.Revision();
  launcher.KeyPress(9);
  EXPECT_GT(launcher.Revision(), before);
  EXPECT_FALSE(launcher.Checked());
}

// Moves over bare background keep the revision; entering the button's hover area raises it. Only a
// rise is checked, not its size.
TEST(Launcher, RevisionMovesOnlyWithVisibleChanges) {
  Launcher launcher;
  const int start = launcher.Revision();
  launcher.MouseMove(10, 10);
  launcher.MouseMove(20, 20);
  EXPECT_EQ(launcher.Revision(), start);
  launcher.MouseMove(kButtonX, kButtonY);
  EXPECT_GT(launcher.Revision(), start);
}

}  // namespace
}  // namespace vellara
