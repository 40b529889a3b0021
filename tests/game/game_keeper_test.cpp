/*
 * Tests GameKeeper against an in-memory MemoryFileStore. They check that settings come back in a
 * later run, and that an unreadable settings or saved-game file is copied aside as ".damaged" with
 * exactly one report. They also check that failing writes give a single report while play goes on,
 * that a game in progress is written when its moves change, that a fresh Match resumes it, and
 * that finished or abandoned games reach the library once. A "next run" is a second GameKeeper
 * built on the same store, so it can only see what the first one wrote. Reports pile up in each
 * keeper until TakeReports drains them.
 */
#include "game/game_keeper.h"

#include <gtest/gtest.h>

#include <string>

#include "game/levels.h"
#include "game_doubles.h"
#include "memory_file_store.h"

namespace vellara {
namespace {

using testing::MemoryFileStore;
using testing::Sq;

constexpr FileFolder kSettings = FileFolder::kSettings;
constexpr FileFolder kData = FileFolder::kData;
// File names are held as std::string so they can key store.files and be joined with ".damaged".
const std::string kSettingsName(kSettingsFileName);
const std::string kGameName(kSavedGameFileName);
const std::string kLibraryName(kLibraryFileName);

// match, PlayerMove, Seconds and the other play helpers used below come from testing::MatchTest.
class GameKeeperTest : public testing::MatchTest {
 protected:
  // Settings and sizes as one text, for comparing them whole.
  static std::string Text(const GameSettings& settings, const BoardSizes& sizes) {
    return WriteSettingsFile(settings, sizes);
  }
  // Counts library entries by counting "[Event " tags, since each entry opens with one; after two
  // appended games this returns 2. Each search restarts one character past the last hit.
  int LibraryGames() const {
    const std::string library = store.Text(kData, kLibraryName);
    int games = 0;
    for (std::size_t at = library.find("[Event "); at != std::string::npos;
         at = library.find("[Event ", at + 1))
      ++games;
    return games;
  }

  // store must be declared before keeper, because keeper is built on it and members are
  // constructed in declaration order.
  MemoryFileStore store;
  GameKeeper keeper{store};
};

TEST_F(GameKeeperTest, SettingsComeBackInTheNextRun) {
  GameSettings settings;
  BoardSizes sizes;
  keeper.LoadSettings(settings, sizes);  // a first start: no file, the defaults
  EXPECT_EQ(Text(settings, sizes), Text(GameSettings{}, BoardSizes{}));
  CycleArmy(settings);
  CycleClassicBoard(settings);
  // A value away from the default checks that a fractional size survives the write and the read.
  sizes.figureScale = 0.71;
  keeper.KeepSettings(settings, sizes);

  // A new keeper on the same store stands for the next start of the game.
  GameKeeper nextRun(store);
  GameSettings read;
  BoardSizes readSizes;
  nextRun.LoadSettings(read, readSizes);
  EXPECT_EQ(Text(read, readSizes), Text(settings, sizes));
  // A clean save and load leave neither keeper with anything to report.
  EXPECT_TRUE(keeper.TakeReports().empty());
  EXPECT_TRUE(nextRun.TakeReports().empty());
}

TEST_F(GameKeeperTest, AnUnreadableSettingsFileIsKeptAsideWithOneLine) {
  struct Case {
    const char* name;
    std::string text;
    int army;  // what the run starts with
  };
  // The army column shows what a damaged file still yields. The truncated text loses only its last
  // line, so its army line still applies (2), while the others fall back to the default 1. Each
  // case still produces one report and a copy aside.
  const Case cases[] = {
      {"damaged", "vellara-chess settings 1\narmy = purple\n", 1},
      {"truncated", "vellara-chess settings 1\narmy = brunettes\nmusic = n", 2},
      {"empty", "", 1},
      {"newer", "vellara-chess settings 2\narmy = brunettes\n", 1},
      {"too large", "vellara-chess settings 1\n" + std::string(100000, '#'), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileStore files;
    // The file is put straight into the store's map, keyed by folder and name, before any keeper
    // exists.
    files.files[{kSettings, kSettingsName}] = c.text;
    GameKeeper run(files);
    GameSettings settings;
    BoardSizes sizes;
    run.LoadSettings(settings, sizes);
    EXPECT_EQ(settings.Army, c.army);
    const auto reports = run.TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].statusLine, "");
    EXPECT_NE(reports[0].errorLine.find("kept as \"settings.conf.damaged\""), std::string::npos)
        << reports[0].errorLine;
    // The copy aside holds the original bytes unchanged.
    EXPECT_EQ(files.Text(kSettings, "settings.conf.damaged"), c.text);
    // The next change writes a new file; the damaged one stays aside.
    CycleMusic(settings);
    run.KeepSettings(settings, sizes);
    EXPECT_EQ(files.Text(kSettings, kSettingsName), Text(settings, sizes));
    EXPECT_EQ(files.Text(kSettings, "settings.conf.damaged"), c.text);
  }
}

TEST_F(GameKeeperTest, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
  store.files[{kSettings, kSettingsName}] = "garbage";
  // Writes fail during the load, so the damaged file cannot be copied aside. The later
  // KeepSettings must then leave it as it is rather than lose it.
  store.writesFail = true;
  GameSettings settings;
  BoardSizes sizes;
  keeper.LoadSettings(settings, sizes);
  store.writesFail = false;
  CycleArmy(settings);
  keeper.KeepSettings(settings, sizes);
  EXPECT_EQ(store.Text(kSettings, kSettingsName), "garbage");
  // Only the load's problem is reported; the skipped write adds no second report.
  EXPECT_EQ(keeper.TakeReports().size(), 1u);
}

TEST_F(GameKeeperTest, AnUnwritableFolderGivesOneLineAndTheGamePlaysOn) {
  store.writesFail = true;
  GameSettings settings;
  BoardSizes sizes;
  keeper.KeepSettings(settings, sizes);
  CycleArmy(settings);
  keeper.KeepSettings(settings, sizes);
  match.NewGame();
  PlayerMove(Sq("e2"), Sq("e4"));
  keeper.KeepGame(match, true);
  const auto reports = keeper.TakeReports();
  // Three failed writes still give one report, with an error line but no status line.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].statusLine, "");
  EXPECT_NE(reports[0].errorLine.find("cannot write"), std::string::npos);
  // The failures do not stop play: the player's move still hands the turn to the computer.
  EXPECT_EQ(match.Turn().turnState, TurnState::kComputerThinking);
}

TEST_F(GameKeeperTest, AGameInProgressIsWrittenWhenItsMovesChange) {
  match.NewGame();
  // With no move made, the saved file is exactly the text WriteSavedGame gives for the match.
  keeper.KeepGame(match, false);
  EXPECT_EQ(store.Text(kData, kGameName), WriteSavedGame(match.Saved()));
  PlayerMove(Sq("e2"), Sq("e4"));
  keeper.KeepGame(match, false);
  const std::string afterMove = store.Text(kData, kGameName);
  EXPECT_NE(afterMove.find("moves = e2e4\n"), std::string::npos) << afterMove;
  // A second of the clock alone waits for the way out.
  match.ClockTick();
  keeper.KeepGame(match, false);
  EXPECT_EQ(store.Text(kData, kGameName), afterMove);
  keeper.KeepGame(match, true);
  // The second argument being true writes the clock change too. After e2e4 the Brunettes are to
  // move, so one tick shows as 1 on their clock.
  EXPECT_NE(store.Text(kData, kGameName).find("brunettes-seconds = 1\n"), std::string::npos);
}

TEST_F(GameKeeperTest, TheNextRunContinuesTheGameAndTheComputerAnswers) {
  match.NewGame();
  PlayerMove(Sq("e2"), Sq("e4"));
  Seconds(3);
  FinishSlides();
  PlayerMove(Sq("d2"), Sq("d4"));
  match.MoveBack();  // a move that can be replayed
  match.MoveForward();
  match.ClockTick();
  ASSERT_EQ(match.Turn().turnState, TurnState::kComputerThinking);
  keeper.KeepGame(match, true);

  // The next run: a match of its own.
  testing::ScriptedAnalysis analysis2;
  testing::FakeTimer1 timer2;
  testing::RecordingEvents events2;
  Match next(analysis2, timer2, events2);
  // The new analysis must read the new match's board, not the first one's.
  analysis2.board = &next.BoardProvider();
  GameKeeper nextKeeper(store);
  const std::optional<SavedGame> saved = nextKeeper.LoadUnfinishedGame();
  ASSERT_TRUE(saved);
  next.ResumeGame(*saved);
  EXPECT_EQ(next.Board().Squares, match.Board().Squares);
  EXPECT_EQ(next.Board().SideToMove, kBrunettes);
  EXPECT_EQ(next.Board().BlondesSeconds, match.Board().BlondesSeconds);
  EXPECT_EQ(next.Board().BrunettesSeconds, match.Board().BrunettesSeconds);
  EXPECT_EQ(next.Board().MoveSeconds, 1);
  // Three moves are counted: e2e4, the computer's reply, and d2d4. Current is still 3 after the
  // take-back and replay.
  EXPECT_EQ(next.History().Count, 3);
  EXPECT_EQ(next.History().Current, 3);
  EXPECT_EQ(next.Record().moves, match.Record().moves);
  EXPECT_EQ(next.Turn().turnState, TurnState::kComputerThinking);
  EXPECT_TRUE(analysis2.running);
  EXPECT_EQ(analysis2.stepLimit, 0);  // "Time Limit": it deepens until the clock says so
  // Its move falls due as the clock runs on.
  for (int i = 0; i < 3 && next.Turn().turnState == TurnState::kComputerThinking; ++i)
    next.ClockTick();
  EXPECT_EQ(next.Turn().turnState, TurnState::kComputerSlides);
}

TEST_F(GameKeeperTest, ResumingKeepsTheMovesTakenBackAndTheLevel) {
  // A level away from the defaults, including TimeLimit 0, checks that the saved game carries its
  // own level into the next run.
  Settings().Difficulty = 3;
  Settings().TimeLimit = 0;
  Settings().VellaraMode = 1;
  match.NewGame();
  PlayerMove(Sq("e2"), Sq("e4"));
  Ticks(kLevelCeilingTicks);
  FinishSlides();
  const BoardSnapshot played = match.Board().Squares;
  match.MoveBack();
  // The first take-back removes the player's move together with the reply. The second finds
  // nothing of the player's left, so the game is kept at the start with both moves still in the
  // history.
  match.MoveBack();
  keeper.KeepGame(match, true);

  testing::ScriptedAnalysis analysis2;
  testing::FakeTimer1 timer2;
  testing::RecordingEvents events2;
  Match next(analysis2, timer2, events2);
  GameKeeper nextKeeper(store);
  next.ResumeGame(*nextKeeper.LoadUnfinishedGame());
  EXPECT_EQ(next.Settings().Difficulty, 3);
  EXPECT_EQ(next.Settings().TimeLimit, 0);
  EXPECT_TRUE(VellaraModeOn(next.Settings()));
  EXPECT_EQ(next.Board().Squares, kStartSnapshot);
  EXPECT_EQ(next.Turn().turnState, TurnState::kPlayerMove);
  next.MoveForward();
  next.MoveForward();
  EXPECT_EQ(next.Board().Squares, played);
  EXPECT_EQ(next.History().Current, 2);
}

TEST_F(GameKeeperTest, AFinishedGameGoesToTheLibraryOnceAndIsNotResumed) {
  // The player mates at once: Ra1-a8.
  BoardSnapshot squares{};
  for (const testing::Placed& p :
       {testing::Placed{"g1", 6}, {"a1", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}})
    squares[static_cast<std::size_t>(Sq(p.square) - 1)] = static_cast<std::int8_t>(p.code);
  match.StartGameFrom(squares, kBlondes);
  keeper.KeepGame(match, false);
  // Before the mate, the position is kept as a game in progress.
  EXPECT_NE(store.Text(kData, kGameName), "(none)");
  PlayerMove(Sq("a1"), Sq("a8"));
  ASSERT_EQ(match.Turn().turnState, TurnState::kGameOver);
  keeper.KeepGame(match, false);
  keeper.KeepGame(match, true);
  keeper.GameLeft(match.Record(), true);
  // Two KeepGame calls and GameLeft on the finished game together add exactly one library entry.
  EXPECT_EQ(LibraryGames(), 1);
  const std::string library = store.Text(kData, kLibraryName);
  EXPECT_NE(library.find("[Result \"1-0\"]"), std::string::npos);
  EXPECT_NE(library.find("[Termination \"normal\"]"), std::string::npos);
  // A finished game leaves "(none)" in the saved-game file, so the next run has nothing to resume.
  EXPECT_EQ(store.Text(kData, kGameName), "(none)");
  GameKeeper nextRun(store);
  EXPECT_FALSE(nextRun.LoadUnfinishedGame());
}

TEST_F(GameKeeperTest, AGameLeftAfterAMoveGoesToTheLibraryAsAbandoned) {
  match.NewGame();
  // A game left before any move adds no entry.
  keeper.GameLeft(match.Record(), false);  // no move yet: nothing
  EXPECT_EQ(LibraryGames(), 0);
  PlayerMove(Sq("e2"), Sq("e4"));
  keeper.GameLeft(match.Record(), false);
  EXPECT_EQ(LibraryGames(), 1);
  EXPECT_NE(store.Text(kData, kLibraryName).find("[Termination \"abandoned\"]"), std::string::npos);
}

TEST_F(GameKeeperTest, AnUnreadableUnfinishedGameIsKeptAsideAndNoGameResumes) {
  match.NewGame();
  PlayerMove(Sq("e2"), Sq("e4"));
  const std::string good = WriteSavedGame(match.Saved());
  std::string illegal = good;
  // e2e5 is not a legal first move, so the text parses but cannot be replayed.
  illegal.replace(illegal.find("e2e4"), 4, "e2e5");
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"damaged", illegal},
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"newer", "vellara-chess game 2\n" + good.substr(good.find('\n') + 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileStore files;
    files.files[{kData, kGameName}] = c.text;
    GameKeeper run(files);
    EXPECT_FALSE(run.LoadUnfinishedGame());
    const auto reports = run.TakeReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].statusLine, "");
    EXPECT_EQ(files.Text(kData, kGameName + ".damaged"), c.text);
    // Each bad file is kept aside and the saved-game file is reset to "(none)", so a later run
    // does not meet it again.
    EXPECT_EQ(files.Text(kData, kGameName), "(none)");
  }
}

}  // namespace
}  // namespace vellara
