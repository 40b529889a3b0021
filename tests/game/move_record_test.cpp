/*
 * Tests BuildMoveRecord. Every move of the game goes into numbered rows of Blondes and Brunettes
 * moves in algebraic notation, including moves taken back. onBoard decides which of those moves
 * the opening is named from. Each cell also records its ply index into the move list, or -1 when
 * the cell is empty.
 */
#include "game/move_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgn_games.h"

namespace vellara {
namespace {

// A plain copy of a row's number and two moves, so whole tables can be compared with ==.
struct Row {
  int number;
  std::string blondes, brunettes;
  friend bool operator==(const Row&, const Row&) = default;
};

std::vector<Row> Rows(const MoveRecord& record) {
  std::vector<Row> rows;
  for (const MoveRecordRow& r : record.rows) rows.push_back({r.number, r.blondes, r.brunettes});
  return rows;
}

// Plays the coordinate moves from the given position. An empty name from PlayGame means a move was
// not legal.
MoveRecord Build(const std::vector<std::string>& moves, int onBoard,
                 const std::string& fen = "startpos") {
  const testing::TestGame game = testing::PlayGame("record", fen, moves);
  EXPECT_FALSE(game.name.empty()) << "a move is not legal";
  GameStartRecord start;
  start.squares = game.game.start;
  start.side = game.game.startSide;
  return BuildMoveRecord(start, game.game.moves, onBoard, false);
}

TEST(MoveRecordTest, RowsOfTwoWithTheMovesTakenBackAndTheOpeningOnTheBoard) {
  const MoveRecord record = Build({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}, 3);
  EXPECT_EQ(Rows(record), (std::vector<Row>{{1, "e4", "e5"}, {2, "Nf3", "Nc6"}, {3, "Bb5", ""}}));
  // Plies count from 0: e4 is 0, e5 is 1, Nf3 is 2, so Nc6 is 3. The unfilled Brunettes cell of
  // row 3 has -1.
  EXPECT_EQ(record.rows[1].brunettesPly, 3);
  EXPECT_EQ(record.rows[2].brunettesPly, -1);
  EXPECT_EQ(record.onBoard, 3);
  // The opening of the three moves on the board, not of the five.
  ASSERT_TRUE(record.opening);
  EXPECT_EQ(record.opening->entry->eco, "C40");
  EXPECT_EQ(record.opening->entry->name, "King's Knight Opening");
}

TEST(MoveRecordTest, AGameThatBeganWithTheBrunettesToMove) {
  // Starting with the Brunettes to move leaves the first row's Blondes cell empty. No opening is
  // named for a game that did not begin from the start position.
  const MoveRecord record = Build({"e8d7", "e2e4", "d7d6"}, 3, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
  EXPECT_EQ(Rows(record), (std::vector<Row>{{1, "", "Kd7"}, {2, "e4", "Kd6"}}));
  EXPECT_EQ(record.rows[0].blondesPly, -1);
  EXPECT_FALSE(record.opening);
}

TEST(MoveRecordTest, NoMovesNoRows) {
  const MoveRecord record = Build({}, 0);
  EXPECT_TRUE(record.rows.empty());
  EXPECT_FALSE(record.opening);
}

}  // namespace
}  // namespace vellara
