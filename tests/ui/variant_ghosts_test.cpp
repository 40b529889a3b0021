// The best variant's ghosts: built from the published moves on the board they belong to,
// with captures fading, and shown only when the player can use them.
#include "ui/variant_ghosts.h"

#include <gtest/gtest.h>

#include "engine/fen.h"
#include "engine/notation.h"
#include "engine/position.h"
#include "game/board.h"
#include "game/game_record.h"
#include "game/settings.h"
#include "game/turn.h"
#include "scene_doubles.h"
#include "ui/presentation.h"

namespace vellara {
namespace {

using testing::Sq;

// The published form of a line given as coordinates from a FEN.
PublishedVariant Line(const std::string& fen, const std::vector<std::string>& moves) {
  const FenPosition start = ParseFen(fen).position.value();
  PublishedVariant variant{start.snapshot, start.side, {}};
  BoardSnapshot board = start.snapshot;
  Army side = start.side;
  auto position = std::make_unique<EnginePosition>();
  for (const std::string& text : moves) {
    LoadPosition(*position, board, side);
    for (int i = 0; i < MoveCount(*position); ++i) {
      if (CoordinateText(MoveAt(*position, i)) != text) continue;
      variant.moves.push_back(MoveAt(*position, i));
      board = ApplyGameMove(board, side, MoveAt(*position, i));
      side = static_cast<Army>(-side);
      break;
    }
  }
  EXPECT_EQ(variant.moves.size(), moves.size()) << fen;
  return variant;
}

TEST(VariantGhosts, EachPlyStandsOnItsTargetAndTakenFiguresFade) {
  // 1. exd5 (takes a board figure) Qxd5 (takes the ghost) 2. Nc3 Qa5 3. (a fifth ply is not shown)
  const PublishedVariant v = Line("rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w - - 0 1",
                                  {"e4d5", "d8d5", "b1c3", "d5a5", "a2a3"});
  const GhostLine line = BuildGhostLine(v, v.root, v.side);
  ASSERT_EQ(line.ghosts.size(), 4u);
  const int expected[4][2] = {{Sq("d5"), 1}, {Sq("d5"), -5}, {Sq("c3"), 2}, {Sq("a5"), -5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(line.ghosts[static_cast<std::size_t>(i)].ply, i + 1);
    EXPECT_EQ(line.ghosts[static_cast<std::size_t>(i)].square, expected[i][0]);
    EXPECT_EQ(line.ghosts[static_cast<std::size_t>(i)].code, expected[i][1]);
  }
  EXPECT_TRUE(line.Fades(Sq("d5")));   // the Brunettes' pawn the first ply takes
  EXPECT_TRUE(line.ghosts[0].fading);  // the ghost pawn the queen takes
  EXPECT_FALSE(line.ghosts[1].fading);
  EXPECT_FALSE(line.Fades(Sq("e4")));
  for (int ply = 2; ply <= kGhostPlies; ++ply) EXPECT_LT(GhostOpacity(ply), GhostOpacity(ply - 1));

  // A castling's rook stands beside its king, without a marker; a promotion shows its piece.
  const PublishedVariant castle =
      Line("4k3/P7/8/8/8/8/8/4K2R w - - 0 1", {"e1g1", "e8d7", "a7a8n"});
  const GhostLine castled = BuildGhostLine(castle, castle.root, castle.side);
  ASSERT_EQ(castled.ghosts.size(), 4u);
  EXPECT_EQ(castled.ghosts[1].square, Sq("f1"));
  EXPECT_EQ(castled.ghosts[1].code, 4);
  EXPECT_FALSE(castled.ghosts[1].marked);
  EXPECT_EQ(castled.ghosts[3].code, 2);
}

TEST(VariantGhosts, ALineOfAnotherBoardOrSideShowsNothing) {
  const PublishedVariant v = Line("startpos", {"e2e4", "e7e5"});
  BoardSnapshot other = v.root;
  other[0] = 0;
  EXPECT_TRUE(BuildGhostLine(v, other, v.side).Empty());
  EXPECT_TRUE(BuildGhostLine(v, v.root, kBrunettes).Empty());
  EXPECT_TRUE(BuildGhostLine(PublishedVariant{v.root, v.side, {}}, v.root, v.side).Empty());
  EXPECT_EQ(BuildGhostLine(v, v.root, v.side).ghosts.size(), 2u);
}

class GhostsWantedTest : public testing::SceneTest {};

TEST_F(GhostsWantedTest, OnlyWithBestVariantOnTheGameScreenAndNothingPickedOrSliding) {
  StartFromMenu();
  EXPECT_FALSE(GhostsWanted(TheScene()));  // "Best Variant" is "No"
  Settings().BestVariant = 1;
  EXPECT_TRUE(GhostsWanted(TheScene()));
  ClickSquare(Sq("e2"));
  EXPECT_FALSE(GhostsWanted(TheScene()));  // a piece is picked
  ClickSquare(Sq("e4"));
  EXPECT_FALSE(GhostsWanted(TheScene()));  // its slide runs
  FinishSlides();
  EXPECT_TRUE(GhostsWanted(TheScene()));  // the computer thinks
  Game().turnState = TurnState::kGameOver;
  EXPECT_FALSE(GhostsWanted(TheScene()));
  Game().turnState = TurnState::kPlayerMove;
  EXPECT_TRUE(GhostsWanted(TheScene()));
  Scene().screenMode = ScreenMode::Help;
  EXPECT_FALSE(GhostsWanted(TheScene()));
}

}  // namespace
}  // namespace vellara
