/*
 * Tests the saved-game text. SavedText builds a file in the key = value layout, ReadSavedGame
 * replays and checks it, and WriteSavedGame writes it out. The tests cover an exact round trip,
 * own starts with Vellara jumps, and damaged files that give no game and a one-line problem. The
 * newer flag is set only for a higher version number. Unknown lines, comments, CRLF and an odd
 * date are tolerated, and a cut-off file never yields a partial game.
 */
#include "game/saved_game.h"

#include "game/levels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/notation.h"
#include "game/pgn.h"

namespace vellara {
namespace {

// A text as the game writes it, with `moves` and the fields that follow from them.
std::string SavedText(const std::string& start, const std::string& moves, int onBoard,
                      const std::string& toMove, const std::string& vellara = "no") {
  // The fields are in the order WriteSavedGame writes them, since the first test compares whole
  // texts.
  return "vellara-chess game 1\n"
         "date = 2026.12.13\n"
         "player = brunettes\n"
         "vellara-mode = " +
         vellara +
         "\n"
         "difficulty = medium\n"
         "time-limit = none\n"
         "start = " +
         start + "\nmoves = " + moves + "\non-board = " + std::to_string(onBoard) +
         "\nto-move = " + toMove +
         "\n"
         "blondes-seconds = 75\n"
         "brunettes-seconds = 62\n"
         "move-seconds = 4\n";
}

const std::string kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
// Castling both ways and captures.
const std::string kLongMoves =
    "e2e4 d7d5 e4d5 g8f6 g1f3 f6d5 f1c4 c8e6 e1g1 b8c6 d2d4 d8d7 b1c3 e8c8 c3d5 e6d5 c4d5 "
    "d7d5";

TEST(SavedGameTest, AGameComesBackMoveForMove) {
  // 16 of the 18 moves are on the board, so two are taken back. 16 plies from a Blondes start
  // leave the Blondes to move.
  const std::string text = SavedText(kStart, kLongMoves, 16, "blondes");
  const SavedGameRead read = ReadSavedGame(text);
  ASSERT_TRUE(read.game) << read.problem;
  const SavedGame& game = *read.game;
  // moves keeps all 18 moves, taken-back ones too, while onBoard counts only those shown.
  EXPECT_EQ(game.moves.size(), 18u);
  EXPECT_EQ(game.onBoard, 16);
  EXPECT_EQ(game.start.playerArmy, kBrunettes);
  EXPECT_EQ(game.start.side, kBlondes);
  EXPECT_EQ(game.start.date, "2026.12.13");
  EXPECT_FALSE(game.vellaraMode);
  EXPECT_STREQ(LevelOf(game.difficulty)->name, "Medium");
  EXPECT_EQ(game.timeLimit, 0);
  EXPECT_EQ(game.blondesSeconds, 75);
  EXPECT_EQ(game.brunettesSeconds, 62);
  EXPECT_EQ(game.moveSeconds, 4);
  // Index 8 is the ninth ply, White castling short. Index 13 is Black castling long.
  EXPECT_EQ(CoordinateText(game.moves[8]), "e1g1");
  EXPECT_EQ(CoordinateText(game.moves[13]), "e8c8");
  // Written again, the same text: the moves are the engine's own, castling and promotion too.
  EXPECT_EQ(WriteSavedGame(game),
            SavedText(PgnFen(kStartSnapshot, kBlondes), kLongMoves, 16, "blondes"));
}

TEST(SavedGameTest, OwnStartsAndVellaraModeComeBack) {
  struct Case {
    const char* name;
    std::string start, moves, vellara;
    int onBoard;
    const char* toMove;
  };
  const Case cases[] = {
      {"no moves", kStart, "", "no", 0, "blondes"},
      {"brunettes first", "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1", "e8d7 e2e4 d7d6", "no", 3, "blondes"},
      {"everything taken back", kStart, "e2e4 e7e5", "no", 0, "blondes"},
      {"a promotion to a knight", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8n e8f7", "no", 2,
       "blondes"},
      // The queen's knight jump d1-e3, legal only in Vellara Mode.
      {"vellara jump", "4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1e3", "yes", 1, "brunettes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SavedGameRead read =
        ReadSavedGame(SavedText(c.start, c.moves, c.onBoard, c.toMove, c.vellara));
    ASSERT_TRUE(read.game) << read.problem;
    // Read, write, then read again. The second reading must give the same moves, start squares,
    // side and mode as the first.
    const SavedGameRead again = ReadSavedGame(WriteSavedGame(*read.game));
    ASSERT_TRUE(again.game) << again.problem;
    EXPECT_EQ(again.game->moves, read.game->moves);
    EXPECT_EQ(again.game->start.squares, read.game->start.squares);
    EXPECT_EQ(again.game->start.side, read.game->start.side);
    EXPECT_EQ(again.game->vellaraMode, c.vellara == "yes");
  }
}

TEST(SavedGameTest, ADamagedFileGivesNoGame) {
  const std::string good = SavedText(kStart, "e2e4 e7e5", 2, "blondes");
  // Replaces only the first occurrence of `from`, so each `from` must occur in `good`.
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    bool newer;
  };
  // Several refusals check consistency. onBoard may not exceed the moves played. to-move must
  // agree with the plies on the board: two plies leave the Blondes to move. A move after the mate
  // is refused, and a named level may not have a time limit.
  const Case cases[] = {
      {"empty", "", false},
      {"not ours", "[Event \"x\"]\n1. e4 e5\n", false},
      {"newer", replaced("game 1", "game 2"), true},
      {"version no number", replaced("game 1", "game one"), false},
      {"an illegal move", replaced("e7e5", "e7e4"), false},
      {"a move of the wrong side", replaced("e7e5", "d2d4"), false},
      {"no such move text", replaced("e7e5", "e7e5x"), false},
      {"a jump without Vellara Mode",
       SavedText("4k3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1e3", 1, "brunettes"), false},
      {"a move after the mate", SavedText(kStart, "f2f3 e7e5 g2g4 d8h4 a2a3", 5, "brunettes"),
       false},
      {"an unplayable start", SavedText("4k3/8/8/8/8/8/8/3KK3 w - - 0 1", "", 0, "blondes"), false},
      {"a start no FEN", replaced(kStart, "rnbqkbnr/ppp"), false},
      {"more on the board than played", replaced("on-board = 2", "on-board = 3"), false},
      {"on the board negative", replaced("on-board = 2", "on-board = -1"), false},
      {"the wrong side to move", replaced("to-move = blondes", "to-move = brunettes"), false},
      {"a clock negative", replaced("= 75", "= -75"), false},
      {"a clock too large", replaced("= 75", "= 99999999999"), false},
      {"a level with a limit", replaced("time-limit = none", "time-limit = 3 sec/move"), false},
      {"no player", replaced("player = brunettes", "player = both"), false},
      {"a missing line", replaced("move-seconds = 4\n", ""), false},
      {"a line without equals", replaced("date = ", "date "), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SavedGameRead read = ReadSavedGame(c.text);
    EXPECT_FALSE(read.game);
    // newer is set only for a higher version number, not for a version that is not a number.
    EXPECT_EQ(read.newer, c.newer);
    EXPECT_FALSE(read.problem.empty());
    // The problem must be one line.
    EXPECT_EQ(read.problem.find('\n'), std::string::npos);
  }
}

TEST(SavedGameTest, UnknownLinesAndAnOddDatePassOver) {
  std::string text = SavedText(kStart, "e2e4", 1, "brunettes");
  // Swaps the 10-character date for a word. Reading keeps the game and gives an unknown date
  // instead of refusing.
  text.replace(text.find("2026.12.13"), 10, "yesterday");
  // Adds a comment and an unknown key with CRLF endings after the last known field.
  text += "# a comment\r\nclock-style = fischer\r\n";
  const SavedGameRead read = ReadSavedGame(text);
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_EQ(read.game->start.date, "????.??.??");
}

TEST(SavedGameTest, EveryCutOfAFileIsNoGameOrTheWholeGame) {
  const std::string text = SavedText(kStart, kLongMoves, 18, "blondes");
  const SavedGameRead whole = ReadSavedGame(text);
  ASSERT_TRUE(whole.game) << whole.problem;
  // Tries every proper prefix. A prefix that reads at all must write back exactly like the whole
  // game.
  for (std::size_t size = 0; size < text.size(); ++size) {
    const SavedGameRead read = ReadSavedGame(std::string_view(text).substr(0, size));
    if (read.game) {
      EXPECT_EQ(WriteSavedGame(*read.game), WriteSavedGame(*whole.game)) << size;
    }
  }
}

}  // namespace
}  // namespace vellara
