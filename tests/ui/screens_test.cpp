/*
 * Checks the screens of the scene and what goes with them: which screen and overlay each action
 * shows, which music track starts, how a game in progress waits while another screen is shown, how
 * help pages and credits behave, and how cues and music react to the settings and to a failing or
 * missing audio output. The fixture starts on the title with the main menu, and the audio double
 * records tracks, effects and stops. Tests therefore clear it before the steps they count.
 */
#include "ui/screens.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/board.h"
#include "game/settings.h"
#include "game/turn.h"
#include "scene_doubles.h"
#include "ui/audio_cues.h"
#include "ui/help_pages.h"
#include "ui/input.h"
#include "ui/presentation.h"

namespace vellara {
namespace {

// The fixture is used as is, without starting a game, so tests begin on the title screen.
class ScreensTest : public testing::SceneTest {};

TEST_F(ScreensTest, StartUpShowsTheTitleWithTheMenuAndTheTitleTheme) {
  EXPECT_EQ(Scene().screenMode, ScreenMode::Title);
  EXPECT_EQ(Scene().overlayKind, OverlayKind::MainMenu);
  EXPECT_EQ(audio.tracks, std::vector<int>{1});
  // Nobody needs an analysis yet: no game, and the best variant is off.
  EXPECT_FALSE(analysis.running);
}

// Track 2 plays on the game, help and credits screens and track 1 on the title; options and the
// quit question stay on the title and play no track, nor does returning from them.
TEST_F(ScreensTest, ScreenActionsAndTheirMusic) {
  struct Case {
    void (*action)(vellara::Scene&);
    ScreenMode screen;
    OverlayKind overlay;
    std::vector<int> tracks;
  };
  const Case cases[] = {
      {StartGame, ScreenMode::Game, OverlayKind::NoOverlay, {2}},
      {BackToMenu, ScreenMode::Title, OverlayKind::MainMenu, {1}},
      {ShowHelp, ScreenMode::Help, OverlayKind::BackToMenuButton, {2}},
      {BackToMenu, ScreenMode::Title, OverlayKind::MainMenu, {1}},
      {ShowCredits, ScreenMode::Credits, OverlayKind::BackToMenuButton, {2}},
      {BackToMenu, ScreenMode::Title, OverlayKind::MainMenu, {1}},
      {ShowOptions, ScreenMode::Title, OverlayKind::OptionsWindow, {}},
      {BackToMenu, ScreenMode::Title, OverlayKind::MainMenu, {}},
      {AskQuit, ScreenMode::Title, OverlayKind::QuitConfirm, {}},
      {BackToMenu, ScreenMode::Title, OverlayKind::MainMenu, {}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    audio.Clear();
    // A hover set before each action checks that every action resets OverlayHover to 0.
    Scene().OverlayHover = 3;
    cases[i].action(TheScene());
    EXPECT_EQ(Scene().screenMode, cases[i].screen);
    EXPECT_EQ(Scene().overlayKind, cases[i].overlay);
    EXPECT_EQ(Scene().OverlayHover, 0);
    EXPECT_EQ(audio.tracks, cases[i].tracks);
  }
}

TEST_F(ScreensTest, LeavingAGameKeepsItWaitingForThePlayer) {
  StartGame(TheScene());
  PlayerMove(testing::Sq("e2"), testing::Sq("e4"));
  Seconds(1);
  // The player leaves one second into the computer's turn.
  BackToMenu(TheScene());
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  const SceneBoard before = Board();
  Seconds(5);  // the clocks stand still away from the game, and the computer waits
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  EXPECT_EQ(Board().BrunettesSeconds, before.BrunettesSeconds);
  EXPECT_EQ(Board().MoveSeconds, before.MoveSeconds);
  StartGame(TheScene());  // "play game": the same game, as it was
  EXPECT_EQ(Board().Squares, before.Squares);
  EXPECT_EQ(History().Count, 1);
  EXPECT_EQ(Scene().screenMode, ScreenMode::Game);
  Seconds(2);
  EXPECT_EQ(Game().turnState, TurnState::kComputerSlides);  // its move falls due now, seen
  FinishSlides();
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  // After the computer's move the board still matches a replay of the history.
  EXPECT_EQ(Board().Squares, ReplayedHistory());
}

TEST_F(ScreensTest, TheGameWaitsOnEveryOtherScreenAndEndsWhereItIsSeen) {
  struct Case {
    const char* name;
    void (*away)(vellara::Scene&);
    ScreenMode screen;
    OverlayKind overlay;
  };
  const Case cases[] = {
      {"help", ShowHelp, ScreenMode::Help, OverlayKind::BackToMenuButton},
      {"credits", ShowCredits, ScreenMode::Credits, OverlayKind::BackToMenuButton},
      {"menu", BackToMenu, ScreenMode::Title, OverlayKind::MainMenu},
      {"options", ShowOptions, ScreenMode::Title, OverlayKind::OptionsWindow},
      {"quit", AskQuit, ScreenMode::Title, OverlayKind::QuitConfirm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame(TheScene());
    // The computer mates on the back rank as soon as its time is up.
    SetUpBoard({{"g1", 6},
                {"f2", 1},
                {"g2", 1},
                {"h2", 1},
                {"b2", 1},
                {"h8", -6},
                {"a8", -4},
                {"g7", -1},
                {"h7", -1}},
               kBlondes);
    // The player's quiet move leaves the Brunettes to move, and the scene goes to another screen
    // before their time runs out.
    PlayerMove(testing::Sq("b2"), testing::Sq("b3"));
    c.away(TheScene());
    analysis.scripted = FindMove(testing::Sq("a8"), testing::Sq("a1"));
    ASSERT_TRUE(analysis.scripted);
    audio.Clear();
    // Five seconds away start nothing, and the screen and overlay stay as they were.
    Seconds(5);
    EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
    EXPECT_EQ(Scene().screenMode, c.screen);
    EXPECT_EQ(Scene().overlayKind, c.overlay);
    StartGame(TheScene());
    // Back in the game the computer's move starts, lands and mates: cues 6, 3 and 7, and the end
    // window opens.
    Seconds(3);
    FinishSlides();
    ASSERT_EQ(Game().turnState, TurnState::kGameOver);
    EXPECT_EQ(audio.effects, (std::vector<int>{6, 3, 7}));
    EXPECT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
    // Returning to the menu puts the scene back on the title for the next case.
    BackToMenu(TheScene());
  }
}

// Esc and the first overlay row both return to the title with the main menu, from help and from
// credits alike.
TEST_F(ScreensTest, HelpAndCreditsLeaveByEscOrTheirButton) {
  for (void (*show)(vellara::Scene&) : {ShowHelp, ShowCredits}) {
    show(TheScene());
    FormKeyPress(kEscapeKey);
    EXPECT_EQ(Scene().screenMode, ScreenMode::Title);
    EXPECT_EQ(Scene().overlayKind, OverlayKind::MainMenu);
    show(TheScene());
    ClickOverlayRow(1);
    EXPECT_EQ(Scene().screenMode, ScreenMode::Title);
    EXPECT_EQ(Scene().overlayKind, OverlayKind::MainMenu);
  }
}

TEST_F(ScreensTest, HelpPagesTurnByTheirButtonsAndKeysWithinTheFirstAndLast) {
  const auto middle = [](const HelpButtonBox& box) {
    return Point{box.left + box.width / 2, box.top + box.height / 2};
  };
  const Point previous = middle(kHelpPreviousButton);
  const Point next = middle(kHelpNextButton);
  struct Step {
    const char* what;
    std::function<void()> act;
    int page;
    std::size_t clicks;  // click cues heard so far on this screen
  };
  // Pages 0 and 1 are reached here: a button beyond either end does nothing and plays no click,
  // and keys turn pages without any click cue.
  std::vector<Step> steps = {
      {"no page before the first", [&] { Click(previous); }, 0, 0},
      {"Next", [&] { Click(next); }, 1, 1},
      {"no page after the last", [&] { Click(next); }, 1, 1},
      {"Previous", [&] { Click(previous); }, 0, 2},
      {"a click on the panel",
       [&] {
         // A click on the panel away from both buttons changes nothing.
         Click(Point{500, 300});
       },
       0, 2},
      {"right arrow", [&] { FormKeyPress(kArrowRightKey); }, 1, 2},
      {"right arrow on the last", [&] { FormKeyPress(kArrowRightKey); }, 1, 2},
      {"Page Up", [&] { FormKeyPress(kPageUpKey); }, 0, 2},
      {"Page Down", [&] { FormKeyPress(kPageDownKey); }, 1, 2},
      {"left arrow", [&] { FormKeyPress(kArrowLeftKey); }, 0, 2},
  };
  ShowHelp(TheScene());
  const std::size_t before = audio.effects.size();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(Scene().helpPage, step.page);
    EXPECT_EQ(Scene().screenMode, ScreenMode::Help);
    EXPECT_EQ(audio.effects.size() - before, step.clicks);
  }
  // Help opens again on its first page.
  FormKeyPress(kArrowRightKey);
  // Leaving on page 1 shows that ShowHelp resets the page to 0.
  BackToMenu(TheScene());
  ShowHelp(TheScene());
  EXPECT_EQ(Scene().helpPage, 0);
}

TEST_F(ScreensTest, ShowCreditsStartsFromTheFirstLine) {
  ShowCredits(TheScene());
  // Six hundred animation frames scroll the credits past their first line; showing them again
  // restores both the line and the offset.
  for (int i = 0; i < 600; ++i) AnimateScene(Scene());
  EXPECT_GT(Scene().CreditsScroll.Line, kCreditsStart.Line);
  BackToMenu(TheScene());
  ShowCredits(TheScene());
  EXPECT_EQ(Scene().CreditsScroll.Line, kCreditsStart.Line);
  EXPECT_EQ(Scene().CreditsScroll.Offset, kCreditsStart.Offset);
}

TEST_F(ScreensTest, PlayMusicStopsThePlayingTrackFirst) {
  ASSERT_TRUE(audio.playing);
  audio.Clear();
  // Asking for the track already playing still stops it first and starts it again.
  TheScene().Cues().PlayMusic(kTitleTrack);
  EXPECT_EQ(audio.stops, 1);
  EXPECT_EQ(audio.tracks, std::vector<int>{1});
  TheScene().Cues().PlayMusic(3);  // no such track
  EXPECT_EQ(audio.tracks, std::vector<int>{1});
}

TEST_F(ScreensTest, MusicSwitchStopsAndStaysOffUntilTheNextScreenChange) {
  audio.Clear();
  // The switch sets Music to 2 and stops the playing track at once.
  MusicSwitch(Settings(), TheScene().Cues());
  EXPECT_EQ(Settings().Music, 2);
  EXPECT_EQ(audio.stops, 1);
  EXPECT_FALSE(audio.playing);
  StartGame(TheScene());
  BackToMenu(TheScene());
  // Screen changes made while music is off start no track.
  EXPECT_TRUE(audio.tracks.empty());
  MusicSwitch(Settings(), TheScene().Cues());
  // Switching again plays nothing by itself, nor does the options window; the next game screen
  // then starts track 2.
  EXPECT_TRUE(audio.tracks.empty());
  ShowOptions(TheScene());
  EXPECT_TRUE(audio.tracks.empty());
  StartGame(TheScene());
  EXPECT_EQ(audio.tracks, std::vector<int>{2});
}

TEST_F(ScreensTest, CuesAreGatedBySoundEffects) {
  audio.Clear();
  // Cues 1 to 7 play, while 0 and 8 are ignored.
  for (int n = 0; n <= 8; ++n) TheScene().Cues().PlayCue(n);
  EXPECT_EQ(audio.effects, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  audio.Clear();
  // One cycle of the sound effects setting turns every cue off.
  CycleSoundEffects(Settings());
  for (int n = 1; n <= 7; ++n) TheScene().Cues().PlayCue(n);
  EXPECT_TRUE(audio.effects.empty());
}

TEST_F(ScreensTest, AFailingAudioOutputLeavesTheGameGoing) {
  audio.failing = true;
  audio.Clear();
  TheScene().Cues().PlayCue(3);
  TheScene().Cues().PlayMusic(kMainTrack);
  MusicSwitch(Settings(), TheScene().Cues());
  // With the output failing nothing is recorded, yet the game screen still opens.
  StartGame(TheScene());
  EXPECT_EQ(Scene().screenMode, ScreenMode::Game);
  EXPECT_TRUE(audio.effects.empty());
  EXPECT_TRUE(audio.tracks.empty());
  audio.failing = false;
}

TEST_F(ScreensTest, WithoutAnAudioOutputTheGameGoesOnSilently) {
  // A second match and scene are built with null in place of the last three collaborators; the
  // shared audio double hears nothing while every call still completes.
  testing::MatchAndScene silent(analysis, timer, nullptr, nullptr, nullptr);
  vellara::Scene& scene = silent.scene;
  scene.Cues().PlayCue(3);
  StartGame(scene);
  FormMouseMove(scene, 0, 0);
  MusicSwitch(silent.match.Settings(), scene.Cues());  // the switch still switches
  scene.Cues().StopMusicPlaying();
  scene.EndApplication();  // nobody to ask: nothing happens
  // The switch still changes the setting, and the game starts and waits for the player.
  EXPECT_EQ(silent.match.Settings().Music, 2);
  EXPECT_EQ(scene.View().screenMode, ScreenMode::Game);
  EXPECT_EQ(silent.match.Turn().turnState, TurnState::kPlayerMove);
  EXPECT_TRUE(audio.effects.empty());
}

}  // namespace
}  // namespace vellara
