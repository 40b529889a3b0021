// What each screen draws where, read back from the recording renderer as sprites, texts,
// rectangles and points.
#include "ui/scene_render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/notation.h"
#include "game/board.h"
#include "game/settings.h"
#include "game/turn.h"
#include "recorded_frame.h"
#include "scene_doubles.h"
#include "scene_images.h"
#include "ui/help_pages.h"
#include "ui/presentation.h"
#include "ui/render/interface_style.h"
#include "ui/screens.h"
#include "ui/sprite_geometry.h"
#include "ui/texts.h"

namespace vellara {
namespace {

using testing::Sq;

class SceneRenderTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene_.AddSceneImages();
    scene_.AddFonts();
  }
  testing::RecordedFrame Frame() { return scene_.Render(TheScene()); }
  // A game on the game screen with the pieces given, the player to move.
  void GameWith(std::initializer_list<testing::Placed> pieces, Army side = 1) {
    StartGame(TheScene());
    SetUpBoard(pieces, side);
  }

  testing::RecordingScene scene_;
};

// Texts as the frame shows them, shadow first.
::testing::AssertionResult HasShadowedText(const testing::RecordedFrame& frame,
                                           const std::string& text, int font, float x, float y,
                                           std::uint32_t shadow, std::uint32_t colour) {
  const auto runs = frame.TextsEqual(text);
  bool sawShadow = false;
  for (const auto& run : runs) {
    if (run.font != font) continue;
    if (run.x == x + 1 && run.y == y + 1 && run.top == shadow && run.bottom == shadow) {
      sawShadow = true;
    }
    if (run.x == x && run.y == y && run.top == colour && run.bottom == colour && sawShadow &&
        run.effect == 1284) {
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure()
         << "no shadowed \"" << text << "\" in font " << font << " at " << x << "," << y << " ("
         << runs.size() << " runs of that text)";
}

TEST_F(SceneRenderTest, TitleShowsTheCarouselOnlyAfterTheFirstTick) {
  auto frame = Frame();
  ASSERT_EQ(frame.sprites.front().image, "ground");
  EXPECT_EQ(frame.sprites.front().pattern, 0);
  EXPECT_EQ(frame.sprites.front().effect, 1u);
  EXPECT_TRUE(frame.SpritesOf("piece_1").empty());
  EXPECT_TRUE(HasShadowedText(frame, "v. 1.01a", 1, 975, 750, 0xFF333333u, 0xFFFFFFFFu));

  AnimateScene(Scene());
  frame = Frame();
  const auto ring = frame.SpritesOf("piece_1");
  ASSERT_EQ(ring.size(), 12u);
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const auto& s = ring[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(s.pattern, i <= 6 ? i + 5 : i - 1);
    EXPECT_EQ(s.x, Scene().CarouselX[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(s.y, Scene().CarouselY[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(s.width, 30);  // half of 60
    EXPECT_EQ(s.effect, 260u);
  }
}

TEST_F(SceneRenderTest, MainMenuRowsAndTheHoveredOne) {
  Scene().OverlayHover = 2;
  const auto frame = Frame();
  const char* rows[] = {"play game", "help", "options", "credits", "quit"};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    const auto runs = frame.TextsEqual(rows[i - 1]);
    ASSERT_EQ(runs.size(), 1u);  // no shadow
    EXPECT_EQ(runs[0].font, 0);
    EXPECT_EQ(runs[0].x, 60);
    EXPECT_EQ(runs[0].y, 70 + 40 * (i - 1));
    // The title's gold; the hovered entry in ink on a lit plate behind it.
    EXPECT_EQ(runs[0].top, i == 2 ? kStyleInk : kStyleGold);
    EXPECT_EQ(runs[0].bottom, i == 2 ? kStyleInk : kStyleGoldDeep);
  }
  const auto plate = std::find_if(frame.rects.begin(), frame.rects.end(), [](const auto& r) {
    return r.x == 50 && r.y == 106 && r.width == 146;
  });
  ASSERT_NE(plate, frame.rects.end()) << "no lit plate behind the hovered entry";
  EXPECT_LT(plate->order, frame.TextsEqual("help")[0].order);
}

TEST_F(SceneRenderTest, StatusLineByTurnState) {
  struct Case {
    const char* what;
    std::initializer_list<testing::Placed> pieces;
    Army side;
    TurnState state;
    const char* text;
  };
  const Case cases[] = {
      {"player", {{"e1", 6}, {"e8", -6}, {"a2", 1}}, 1, TurnState::kPlayerMove, "Your move?"},
      {"thinking",
       {{"e1", 6}, {"e8", -6}},
       -1,
       TurnState::kComputerThinking,
       "Please wait. Thinking..."},
      {"sliding", {{"e1", 6}, {"e8", -6}}, -1, TurnState::kComputerSlides, "Movemenet..."},
      {"promotion", {{"e1", 6}, {"e8", -6}}, 1, TurnState::kChoosePromotion, "Please select piece"},
      // Back-rank mate: the Brunettes to move and mated.
      {"brunettes mated",
       {{"g1", 6}, {"a8", 4}, {"h8", -6}, {"g7", -1}, {"h7", -1}},
       -1,
       TurnState::kGameOver,
       "Game Over. Blondes wins"},
      {"blondes mated",
       {{"g8", -6}, {"a1", -4}, {"h1", 6}, {"g2", 1}, {"h2", 1}},
       1,
       TurnState::kGameOver,
       "Game Over. Brunettes wins"},
      {"bare kings", {{"e1", 6}, {"e8", -6}}, 1, TurnState::kGameOver, "Game Over. Draw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWith(c.pieces, c.side);
    Game().turnState = c.state;
    const auto frame = Frame();
    EXPECT_TRUE(HasShadowedText(frame, c.text, 2, 17, 726, kStyleShadow, kStyleGold));
  }
}

TEST_F(SceneRenderTest, TheLibraryHasItsOwnPictureAndFigureSet) {
  GameWith({{"e1", 6}, {"e8", -6}, {"a2", 1}});
  Settings().Background = 3;
  ClickSquare(Sq("a2"));  // picked: its icon and its portrait show
  auto frame = Frame();
  ASSERT_FALSE(frame.sprites.empty());
  EXPECT_EQ(frame.sprites.front().image, "ground");
  EXPECT_EQ(frame.sprites.front().pattern, 4);
  EXPECT_EQ(frame.SpritesOf("vellara_piece_4").size(), 3u);
  EXPECT_FALSE(frame.SpritesOf("vellara_piece_3").empty());
  EXPECT_FALSE(frame.SpritesOf("piece_3").empty());
  for (const char* carved : {"vellara_piece_2", "vellara_piece_1", "piece_1"})
    EXPECT_TRUE(frame.SpritesOf(carved).empty()) << carved;

  // An archive without the geometric set: the carved figures stand in the library.
  testing::RecordingScene older;
  for (const testing::SceneImageSpec& image : testing::kSceneImages) {
    const std::string name = image.name;
    if (name != "vellara_piece_4" && name != "vellara_piece_3" && name != "piece_3")
      older.AddImage({image.name, image.patterns, image.width, image.height});
  }
  older.AddFonts();
  frame = older.Render(TheScene());
  EXPECT_EQ(frame.SpritesOf("vellara_piece_2").size(), 3u);
  EXPECT_FALSE(frame.SpritesOf("piece_1").empty());
  Settings().Background = 1;
}

TEST_F(SceneRenderTest, GameScreenBackgroundClocksAndToolbar) {
  GameWith({{"e1", 6}, {"e8", -6}});
  Board().BlondesSeconds = 3725;
  Board().BrunettesSeconds = 59;
  Settings().Background = 2;
  Scene().ToolbarHover = 4;
  const auto frame = Frame();
  ASSERT_FALSE(frame.sprites.empty());
  EXPECT_EQ(frame.sprites.front().image, "ground");
  EXPECT_EQ(frame.sprites.front().pattern, 3);

  const auto timers = frame.SpritesOf("timer");
  ASSERT_EQ(timers.size(), 2u);
  EXPECT_EQ(timers[0].x, 664);
  EXPECT_EQ(timers[0].y, 713);
  EXPECT_EQ(timers[1].pattern, 1);
  EXPECT_EQ(timers[1].x, 844);
  EXPECT_TRUE(HasShadowedText(frame, "01 : 02 : 05", 2, 720, 726, 0xFF333333u, 0xFFFEFEFEu));
  EXPECT_TRUE(HasShadowedText(frame, "00 : 00 : 59", 2, 900, 726, 0xFF333333u, 0xFFFEFEFEu));

  const auto buttons = frame.SpritesOf("button");
  ASSERT_EQ(buttons.size(), 10u);
  // Orientation 2, no classic board; the tenth opens the "Moves" window.
  const int patterns[] = {0, 2, 3, 5, 6, 7, 8, 9, 10, 11};
  for (int slot = 1; slot <= 10; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(buttons[static_cast<std::size_t>(slot - 1)].pattern, patterns[slot - 1]);
    EXPECT_EQ(buttons[static_cast<std::size_t>(slot - 1)].x, 10 + 50 * (slot - 1));
    EXPECT_EQ(buttons[static_cast<std::size_t>(slot - 1)].y, 10);
  }
  // The hover light lies behind slot 4's button.
  const auto light = std::find_if(frame.rects.begin(), frame.rects.end(),
                                  [](const auto& r) { return r.colour == 0xFF00FFFFu; });
  ASSERT_NE(light, frame.rects.end());
  EXPECT_EQ(light->x, 161);
  EXPECT_EQ(light->y, 11);
  EXPECT_EQ(light->width, 42);
  EXPECT_EQ(light->height, 41);
  EXPECT_LT(light->order, buttons.front().order);

  Settings().Orientation = 1;
  Settings().ClassicBoard = 3;
  const auto turned = Frame().SpritesOf("button");
  ASSERT_EQ(turned.size(), 10u);
  EXPECT_EQ(turned[0].pattern, 1);
  EXPECT_EQ(turned[3].pattern, 4);
}

TEST_F(SceneRenderTest, FiguresStandOnTheirAnchorsNearerOnesLater) {
  GameWith({{"a8", -4}, {"h1", 6}});
  Scene().FigureScale = 0.59;
  const auto figures = Frame().SpritesOf("vellara_piece_2");
  ASSERT_EQ(figures.size(), 2u);
  // a8 first: centre (306, 263), row scale 0.3157 at FigureScale 0.59.
  EXPECT_EQ(figures[0].pattern, 9);
  EXPECT_EQ(figures[0].x, 297);
  EXPECT_EQ(figures[0].y, 210);
  EXPECT_EQ(figures[0].width, 32);
  EXPECT_EQ(figures[0].height, 63);
  // h1: centre (492, 577), row scale 0.5517.
  EXPECT_EQ(figures[1].pattern, 5);
  EXPECT_EQ(figures[1].x, 473);
  EXPECT_EQ(figures[1].y, 482);
  EXPECT_EQ(figures[1].width, 55);
  EXPECT_EQ(figures[1].height, 110);
  EXPECT_EQ(figures[1].effect, 1284u);

  // The town background moves the board by (13, 73).
  Settings().Background = 2;
  TheMatch().NewGame();
  SetUpBoard({{"h1", 6}}, 1);
  const auto moved = Frame().SpritesOf("vellara_piece_2");
  ASSERT_EQ(moved.size(), 1u);
  // Centre (505, 650), row scale 0.6065: the anchor (35, 173) becomes (21, 105).
  EXPECT_EQ(moved[0].x, 484);
  EXPECT_EQ(moved[0].y, 545);
}

// The pixels of the pillars on `square`, n high, as DrawSquareHighlight lays them out.
int PillarPixels(int n) {
  return n * 5 * 4;
}

TEST_F(SceneRenderTest, SelectedSquarePillarsPulseAndAMissedSquareShowsACross) {
  Scene().FigureScale = 0.59;  // the pillars' heights below are at this size
  GameWith({{"e1", 6}, {"e8", -6}, {"e2", 1}});
  ClickSquare(Sq("e2"));
  ASSERT_EQ(Game().SelectedSquare, Sq("e2"));
  Scene().PulseHeight = 20;
  MoveTo({900, 100});  // off the board
  auto frame = Frame();
  // e2's top corner y is 444: row scale 0.687, 9 pixels high for height 20.
  auto pillars = frame.PointsWithEffect(1);
  ASSERT_EQ(static_cast<int>(pillars.size()), PillarPixels(9));
  const auto has = [](const std::vector<testing::DrawnPoint>& points, int x, int y,
                      std::uint32_t colour) {
    return std::any_of(points.begin(), points.end(),
                       [&](const auto& p) { return p.x == x && p.y == y && p.colour == colour; });
  };
  // The top corner (314, 444): light above the pillar's tip, dark to its right.
  EXPECT_TRUE(has(pillars, 314, 444 - 10, 0xFF00FFFFu));
  EXPECT_TRUE(has(pillars, 315, 444 - 1, 0xFF333333u));
  EXPECT_TRUE(has(pillars, 338, 503 - 5, 0xFF00FFFFu));  // the bottom corner's pillar
  EXPECT_TRUE(frame.PointsWithEffect(1284).empty());

  Scene().PulseHeight = 50;
  EXPECT_EQ(static_cast<int>(Frame().PointsWithEffect(1).size()), PillarPixels(23));

  // A square the pawn cannot reach: a white cross between its corners.
  MoveTo(SquareCentre(Sq("a5")));
  ASSERT_EQ(Scene().HoverSquare, Sq("a5"));
  frame = Frame();
  const auto cross = frame.PointsWithEffect(1284);
  ASSERT_FALSE(cross.empty());
  for (const auto& p : cross) {
    EXPECT_GE(p.x, 196);  // within a5's corners (226,316) (196,342) (237,349) (265,322)
    EXPECT_LE(p.x, 266);
    EXPECT_GE(p.y, 315);
    EXPECT_LE(p.y, 350);
    EXPECT_EQ(p.colour | 0xFF000000u, 0xFFFFFFFFu);
  }
  EXPECT_EQ(static_cast<int>(frame.PointsWithEffect(1).size()), PillarPixels(23));

  // A target gets plain pillars instead: e4, top corner y 370, 10 high gives 4 pixels.
  MoveTo(SquareCentre(Sq("e4")));
  frame = Frame();
  EXPECT_TRUE(frame.PointsWithEffect(1284).empty());
  pillars = frame.PointsWithEffect(1);
  EXPECT_EQ(static_cast<int>(pillars.size()), PillarPixels(23) + PillarPixels(4));
  EXPECT_TRUE(has(pillars, 372, 370 - 5, 0xFFFFFFFFu));
  EXPECT_TRUE(has(pillars, 372, 370 - 4 + 1, 0xFFBBBBBBu));
}

TEST_F(SceneRenderTest, PillarsVanishWhereTheRowScaleMakesThemShorterThanAPixel) {
  GameWith({{"e1", 6}, {"e8", -6}, {"a8", 1}});
  Board().SideToMove = 1;
  Game().SelectedSquare = Sq("a8");
  Scene().PulseHeight = 1;  // a8's top corner y 251: 0.32 of a pixel
  EXPECT_TRUE(Frame().PointsWithEffect(1).empty());
  Scene().PulseHeight = 2;
  EXPECT_EQ(static_cast<int>(Frame().PointsWithEffect(1).size()), PillarPixels(1));
}

TEST_F(SceneRenderTest, NothingHighlightedWhileTheComputerHasTheTurn) {
  Scene().FigureScale = 0.59;  // the pillars' heights below are at this size
  GameWith({{"e1", 6}, {"e8", -6}});
  MoveTo(SquareCentre(Sq("e4")));
  EXPECT_EQ(static_cast<int>(Frame().PointsWithEffect(1).size()), PillarPixels(4));
  Game().turnState = TurnState::kComputerThinking;
  EXPECT_TRUE(Frame().points.empty());
}

TEST_F(SceneRenderTest, ClassicBoardInBothOrientations) {
  GameWith({{"a8", -4}, {"a1", 4}, {"h1", 6}});
  EXPECT_TRUE(Frame().SpritesOf("classic").empty());  // "None"
  Settings().ClassicBoard = 2;
  const float f = 0.27f;
  struct Case {
    int orientation;
    int boardPattern;
    // Column and line of a8, a1 and h1, in the order drawn (file by file).
    int cells[3][2];
  };
  const Case cases[] = {
      {2, 0, {{0, 0}, {0, 7}, {7, 7}}}, {1, 1, {{7, 7}, {7, 0}, {0, 0}}},  // turned: h1 top left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orientation);
    Settings().Orientation = c.orientation;
    const auto frame = Frame();
    const auto board = frame.SpritesOf("classic");
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].pattern, c.boardPattern);
    EXPECT_EQ(board[0].x, 10);
    EXPECT_EQ(board[0].y, 64);
    EXPECT_EQ(board[0].width, 216);  // 800 x 0.27
    const auto pieces = frame.SpritesOf("piece_2");
    ASSERT_EQ(pieces.size(), 3u);
    const int patterns[] = {9, 3, 5};
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(pieces[i].pattern, patterns[i]);
      EXPECT_FLOAT_EQ(pieces[i].x, 10 + 40 * f + 90.0f * static_cast<float>(c.cells[i][0]) * f);
      EXPECT_FLOAT_EQ(pieces[i].y, 64 + 40 * f + 90.0f * static_cast<float>(c.cells[i][1]) * f);
      EXPECT_EQ(pieces[i].width, 24);  // 90 x 0.27 = 24.3
    }
  }
  Settings().ClassicBoard = 3;
  EXPECT_EQ(Frame().SpritesOf("classic").at(0).pattern, 3);
}

TEST_F(SceneRenderTest, PortraitIconAndNameOfThePickedPiece) {
  GameWith({{"e1", 6}, {"e8", -6}});
  auto frame = Frame();
  EXPECT_TRUE(frame.SpritesOf("vellara_piece_1").empty());
  EXPECT_TRUE(frame.SpritesOf("piece_1").empty());
  EXPECT_TRUE(frame.TextsEqual("White King").empty());

  ClickSquare(Sq("e1"));
  ASSERT_EQ(Game().PickedPiece, 6);
  ASSERT_EQ(Scene().PortraitZoom, 6.0);
  frame = Frame();
  const auto portrait = frame.SpritesOf("vellara_piece_1");
  ASSERT_EQ(portrait.size(), 1u);
  EXPECT_EQ(portrait[0].pattern, 5);
  EXPECT_EQ(portrait[0].x, 717);      // 834 - [35 x 3.33]
  EXPECT_EQ(portrait[0].y, 56);       // 632 - [173 x 3.33]
  EXPECT_EQ(portrait[0].width, 384);  // 64 x 6
  const auto icons = frame.SpritesOf("piece_1");
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].x, 631);
  EXPECT_EQ(icons[0].effect, 1280u);
  EXPECT_EQ(icons[1].x, 630);
  EXPECT_EQ(icons[1].y, 10);
  EXPECT_EQ(icons[1].effect, 1284u);
  EXPECT_TRUE(HasShadowedText(frame, "White King", 2, 730, 18, kStyleShadow, kStyleCream));

  Game().PickedPiece = -5;
  frame = Frame();
  EXPECT_EQ(frame.SpritesOf("piece_1").at(0).effect, 260u);
  EXPECT_TRUE(HasShadowedText(frame, "Black Queen", 2, 730, 18, kStyleShadow, kStyleGold));
}

TEST_F(SceneRenderTest, SlidingPieceFollowsItsPixel) {
  Scene().FigureScale = 0.59;  // the arithmetic below
  GameWith({{"e1", 6}, {"e8", -6}, {"e2", 1}});
  PlayerMove(Sq("e2"), Sq("e4"));  // lands; now start another slide by hand
  Game().SlideRunning = true;
  Game().ArrivalPiece = -1;
  Scene().slide.SlidePixel = {400, 400};
  const auto figures = Frame().SpritesOf("vellara_piece_2");
  ASSERT_FALSE(figures.empty());
  EXPECT_EQ(figures.back().pattern, 6);
  // Row scale at y 400: (0.6 + 86 / 785) x 0.59 = 0.4186; the anchor (49, 169) becomes
  // (21, 71).
  EXPECT_EQ(figures.back().x, 379);
  EXPECT_EQ(figures.back().y, 329);
  EXPECT_EQ(figures.back().effect, 260u);
}

TEST_F(SceneRenderTest, BestVariantLineOnlyWhenChosen) {
  GameWith({{"e1", 6}, {"e8", -6}});
  const auto at688 = [](const testing::RecordedFrame& frame) {
    return std::count_if(frame.texts.begin(), frame.texts.end(),
                         [](const auto& t) { return t.y == 688 || t.y == 689; });
  };
  EXPECT_EQ(at688(Frame()), 0);
  Settings().BestVariant = 1;
  const auto frame = Frame();
  ASSERT_EQ(at688(frame), 2);
  const auto line = std::find_if(frame.texts.begin(), frame.texts.end(),
                                 [](const auto& t) { return t.y == 688; });
  EXPECT_EQ(line->font, 3);
  EXPECT_EQ(line->x, 17);
  EXPECT_EQ(line->text.rfind("Best variant: ", 0), 0u) << line->text;
}

TEST_F(SceneRenderTest, GhostsStandAmongTheFiguresAndTheirMarkersOverThem) {
  GameWith({{"e1", 6}, {"e8", -6}, {"a2", 1}});
  // The line a2-a4, Ke8-e7, published for this board.
  PublishedVariant line{Board().Squares, Board().SideToMove, {}};
  for (auto [from, to] : {std::pair{"a2", "a4"}, std::pair{"e8", "e7"}}) {
    const auto move = FindMove(testing::Sq(from), testing::Sq(to));
    ASSERT_TRUE(move) << from << to;
    line.moves.push_back(*move);
    TheMatch().SetSquare(testing::Sq(to),
                         TheMatch().GetSquare(testing::Sq(from)));  // the next ply's board
    TheMatch().SetSquare(testing::Sq(from), 0);
    TheMatch().SetSideToMove(static_cast<Army>(-Board().SideToMove));
  }
  SetUpBoard({{"e1", 6}, {"e8", -6}, {"a2", 1}}, kBlondes);
  analysis.variantText = "a4 Ke7  +0";
  analysis.variant = line;
  EXPECT_EQ(Frame().SpritesOf("vellara_piece_2").size(), 3u);  // "Best Variant" is "No"
  Settings().BestVariant = 1;
  const auto frame = Frame();
  const auto figures = frame.SpritesOf("vellara_piece_2");
  ASSERT_EQ(figures.size(), 5u);
  // From far to near: the king on e8, the Brunettes' ghost on e7, the ghost pawn on a4,
  // the pawn on a2, the king on e1; each ply's marker after all of them.
  const Point e7 = SquareCentre(testing::Sq("e7")), a4 = SquareCentre(testing::Sq("a4"));
  EXPECT_LT(figures[1].y, e7.y);
  EXPECT_GT(figures[1].x + figures[1].width, e7.x);
  EXPECT_LT(figures[2].x, a4.x);
  EXPECT_GT(figures[2].x + figures[2].width, a4.x);
  const auto marker = std::find_if(frame.rects.begin(), frame.rects.end(), [&](const auto& r) {
    return r.y > a4.y && r.y < a4.y + 14 && r.x < a4.x && r.x + r.width > a4.x;
  });
  ASSERT_NE(marker, frame.rects.end());
  EXPECT_GT(marker->order, figures.back().order);
  EXPECT_EQ(frame.TextsEqual("1").size() + frame.TextsEqual("2").size(), 2u);
  // A picked piece hides them.
  Game().SelectedSquare = testing::Sq("e1");
  EXPECT_EQ(Frame().SpritesOf("vellara_piece_2").size(), 3u);
}

TEST_F(SceneRenderTest, PromotionChooserOverTheOverlayAndThePointerOverAll) {
  GameWith({{"e1", 6}, {"e8", -6}});
  Scene().overlayKind = OverlayKind::ContinueWindow;
  Game().turnState = TurnState::kChoosePromotion;
  Game().PromotionChoice = 5;
  Scene().MouseX = 850;
  Scene().MouseY = 300;
  const auto frame = Frame();
  const auto window = frame.SpritesOf("window_1");
  ASSERT_EQ(window.size(), 1u);
  const auto panel = frame.SpritesOf("window_4");
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_GT(panel[0].order, window[0].order);
  EXPECT_EQ(panel[0].x, kPromotionPanelLeft);
  EXPECT_FALSE(frame.TextsEqual("Promote to").empty());
  // The plates, queen first; the chosen one lit (its top half the lit gold).
  const auto pieces = frame.SpritesOf("piece_1");
  ASSERT_EQ(pieces.size(), 4u);
  const char* names[] = {"Queen", "Rook", "Bishop", "Knight"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const int kind = 5 - k;
    const int top = PromotionBoxTop(kind);
    const auto plate = std::find_if(frame.rects.begin(), frame.rects.end(), [&](const auto& r) {
      return r.x == kPromotionBoxLeft && r.y == top && r.width == kPromotionBoxWidth;
    });
    ASSERT_NE(plate, frame.rects.end());
    EXPECT_GT(plate->order, panel[0].order);
    EXPECT_EQ(plate->colour >> 24 == 0xFF, kind == 5) << "only the chosen plate is opaque gold";
    EXPECT_EQ(pieces[static_cast<std::size_t>(k)].pattern, kind - 1);  // the Blondes' Q, R, B, N
    EXPECT_EQ(pieces[static_cast<std::size_t>(k)].y, top + 16);
    EXPECT_FALSE(frame.TextsEqual(names[k]).empty());
  }
  // Nothing of it covers the board.
  EXPECT_GT(kPromotionPanelLeft, 690);
  ASSERT_EQ(frame.sprites.back().image, "cursor");
  EXPECT_EQ(frame.sprites.back().x, 850);
  EXPECT_EQ(frame.sprites.back().y, 300);

  Board().SideToMove = -1;
  EXPECT_EQ(Frame().SpritesOf("piece_1").at(0).pattern, 10);  // the Brunettes' queen
}

TEST_F(SceneRenderTest, ThePromotionChooserShowsOnlyOnTheGameScreen) {
  const auto chooserBoxes = [](const testing::RecordedFrame& frame) {
    return std::count_if(frame.rects.begin(), frame.rects.end(), [](const auto& r) {
      return r.x == kPromotionBoxLeft && r.width == kPromotionBoxWidth &&
             r.height == kPromotionBoxHeight / 2 &&
             (static_cast<int>(r.y) - PromotionBoxTop(5)) % 98 == 0;
    });
  };
  GameWith({{"e1", 6}, {"g7", 1}, {"e8", -6}});
  PlayerMove(Sq("g7"), Sq("g8"));
  ASSERT_EQ(Game().turnState, TurnState::kChoosePromotion);
  EXPECT_EQ(chooserBoxes(Frame()), 4);
  for (void (*away)(vellara::Scene&) : {BackToMenu, ShowHelp, ShowCredits, ShowOptions, AskQuit}) {
    away(TheScene());
    EXPECT_EQ(chooserBoxes(Frame()), 0) << static_cast<int>(Scene().screenMode);
  }
  // The choice is still pending for the game screen.
  EXPECT_EQ(Game().turnState, TurnState::kChoosePromotion);
  Scene().screenMode = ScreenMode::Game;
  Scene().overlayKind = OverlayKind::NoOverlay;
  EXPECT_EQ(chooserBoxes(Frame()), 4);
}

TEST_F(SceneRenderTest, HelpTipsAndOptionLabelsReadAsWritten) {
  struct Case {
    void (*show)(vellara::Scene&);
    std::string text;
    float x, y;
  };
  std::vector<Case> cases = {
      {ShowOptions, "Your Army", 60, 70},     {ShowOptions, "Difficulty", 60, 110},
      {ShowOptions, "Time Limit", 60, 150},   {ShowOptions, "Vellara Mode", 60, 190},
      {ShowOptions, "Background", 60, 230},   {ShowOptions, "Classic Board", 60, 270},
      {ShowOptions, "Music", 60, 310},        {ShowOptions, "Sound Effects", 60, 350},
      {ShowOptions, "Best Variant", 60, 390},
  };
  for (int k = 0; k < static_cast<int>(kToolbarTips.size()); ++k) {
    const Point at = HelpButtonAt(k);
    cases.push_back({ShowHelp, std::string(kToolbarTips[static_cast<std::size_t>(k)]),
                     static_cast<float>(at.x + kHelpTipOffset), static_cast<float>(at.y + 12)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    c.show(TheScene());
    const auto runs = Frame().TextsEqual(c.text);
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const auto& run) {
      return run.font == 2 && run.x == c.x && run.y == c.y;
    }));
    BackToMenu(TheScene());
  }
  // "Back to Menu" is a button of its own under the rows, its label centred on it.
  ShowOptions(TheScene());
  const auto back = Frame().TextsEqual("Back to Menu");
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(back.back().y, 429);
  EXPECT_GT(back.back().x, 100);
}

TEST_F(SceneRenderTest, DialogWindowsAndTheirHoveredButtons) {
  // The x at which a text of the test fonts stands centred in `width` pixels from `left`.
  const auto centred = [](const std::string& text, int left, int width) {
    return left + (width - static_cast<int>(text.size()) * testing::RecordingScene::kAdvance) / 2;
  };
  AskQuit(TheScene());
  Scene().OverlayHover = 2;
  auto frame = Frame();
  ASSERT_EQ(frame.SpritesOf("window_1").size(), 1u);
  EXPECT_EQ(frame.SpritesOf("window_1")[0].x, 287);
  // The question in the window's middle, the buttons' labels in theirs.
  const std::string question = "Are you sure you want to quit?";
  EXPECT_TRUE(HasShadowedText(frame, question, 2, centred(question, 287, 452), 348, kStyleShadow,
                              kStyleCream));
  EXPECT_TRUE(HasShadowedText(frame, " Cancel", 2, centred(" Cancel", 413, 98), 400, kStyleShadow,
                              kStyleCream));
  const auto quit = frame.TextsEqual(" Quit");
  ASSERT_EQ(quit.size(), 1u);  // on the lit plate: ink, no shadow
  EXPECT_EQ(quit[0].top, kStyleInk);
  EXPECT_EQ(quit[0].x, centred(" Quit", 513, 98));
  // Each button a plate at its hit area; the hovered one lit (opaque gold), the other walnut.
  for (const int left : {413, 513}) {
    const auto plate = std::find_if(frame.rects.begin(), frame.rects.end(), [&](const auto& r) {
      return r.x == left && r.y == 397 && r.width == 98;
    });
    ASSERT_NE(plate, frame.rects.end()) << left;
    EXPECT_EQ(plate->colour >> 24 == 0xFF, left == 513) << left;
  }

  StartGame(TheScene());
  Scene().overlayKind = OverlayKind::ContinueWindow;
  Scene().OverlayHover = 0;
  frame = Frame();
  const std::string title = "Please select to continue";
  EXPECT_TRUE(
      HasShadowedText(frame, title, 2, centred(title, 287, 452), 348, kStyleShadow, kStyleCream));
  EXPECT_TRUE(HasShadowedText(frame, " Rematch", 2, centred(" Rematch", 464, 98), 400, kStyleShadow,
                              kStyleCream));
  EXPECT_TRUE(HasShadowedText(frame, " Menu", 2, centred(" Menu", 564, 98), 400, kStyleShadow,
                              kStyleCream));
}

TEST_F(SceneRenderTest, OptionsWindowLabelsAndValues) {
  ShowOptions(TheScene());
  Scene().OverlayHover = 3;
  const auto frame = Frame();
  // The rows on their panel (or its plate when the art is missing), drawn first.
  const auto panel = frame.SpritesOf("window_3");
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0].x, kOptionsPanelLeft);
  EXPECT_LT(panel[0].order, frame.TextsEqual("Your Army")[0].order);
  // Row 1, not hovered: the label in cream, its value in gold, both over a shadow.
  EXPECT_TRUE(HasShadowedText(frame, "Your Army", 2, 60, 70, kStyleShadow, kStyleCream));
  EXPECT_TRUE(HasShadowedText(frame, "Blondes", 2, 230, 70, kStyleShadow, kStyleGold));
  // Row 3 hovered: a lit plate behind it, label and value in ink.
  // ("Time Limit" is also row 2's value.)
  auto hovered = frame.TextsEqual("Time Limit");
  std::erase_if(hovered, [](const auto& run) { return run.x != 60; });
  ASSERT_EQ(hovered.size(), 1u);
  EXPECT_EQ(hovered[0].x, 60);
  EXPECT_EQ(hovered[0].y, 150);
  EXPECT_EQ(hovered[0].top, kStyleInk);
  EXPECT_EQ(frame.TextsEqual("3 sec/move").at(0).top, kStyleInk);
  const auto plate = std::find_if(frame.rects.begin(), frame.rects.end(),
                                  [](const auto& r) { return r.y == 146 && r.width == 304; });
  ASSERT_NE(plate, frame.rects.end());
  EXPECT_LT(plate->order, hovered[0].order);
}

TEST_F(SceneRenderTest, HelpAndCreditsScreens) {
  ShowHelp(TheScene());
  auto frame = Frame();
  EXPECT_EQ(frame.sprites.front().pattern, 1);
  // The legend and the keys on a calm panel, nothing of them over the background.
  const auto panel = frame.SpritesOf("window_5");
  ASSERT_EQ(panel.size(), 1u);
  const auto buttons = frame.SpritesOf("button");
  ASSERT_EQ(buttons.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const Point at = HelpButtonAt(k);
    EXPECT_EQ(buttons[static_cast<std::size_t>(k)].pattern, k);
    EXPECT_EQ(buttons[static_cast<std::size_t>(k)].x, at.x);
    EXPECT_EQ(buttons[static_cast<std::size_t>(k)].y, at.y);
    EXPECT_GT(buttons[static_cast<std::size_t>(k)].order, panel[0].order);
  }
  EXPECT_TRUE(HasShadowedText(frame, "Moves of the game", 2, HelpButtonAt(11).x + kHelpTipOffset,
                              HelpButtonAt(11).y + 12, kStyleShadow, kStyleCream));
  EXPECT_FALSE(frame.TextsEqual("The toolbar").empty());
  EXPECT_FALSE(frame.TextsEqual("Page 1 of 2").empty());
  EXPECT_FALSE(frame.TextsEqual("Next").empty());
  EXPECT_TRUE(frame.TextsEqual("Previous").empty());  // no page before the first
  EXPECT_TRUE(frame.TextsEqual("Esc").empty());       // the keys are on the next page
  EXPECT_FALSE(frame.TextsEqual("Back to Menu").empty());

  // The second page: the keys and the levels, no buttons.
  TurnHelpPage(Scene(), 1);
  frame = Frame();
  EXPECT_TRUE(frame.SpritesOf("button").empty());
  EXPECT_TRUE(HasShadowedText(frame, "Esc", 2, kHelpKeyX, kHelpKeyTop, kStyleShadow, kStyleGold));
  EXPECT_FALSE(frame.TextsEqual("Keys").empty());
  EXPECT_FALSE(frame.TextsEqual("Page 2 of 2").empty());
  EXPECT_FALSE(frame.TextsEqual("Previous").empty());
  EXPECT_TRUE(frame.TextsEqual("Next").empty());
  EXPECT_FALSE(frame.TextsEqual(std::string(kHelpLevelLines.back())).empty());

  // The credits start with line 1 at the panel's foot: y = 24 x 29 - 30 = 666; a line below
  // the panel is not drawn.
  ShowCredits(TheScene());
  frame = Frame();
  EXPECT_EQ(frame.SpritesOf("window_5").size(), 1u);
  EXPECT_TRUE(
      HasShadowedText(frame, "idea and programming:", 2, 100, 666, kStyleShadow, kStyleGold));
  Scene().CreditsScroll = {5, 5};
  EXPECT_TRUE(Frame().TextsEqual("idea and programming:").empty());
}

TEST_F(SceneRenderTest, MissingImagesPatternsAndFontsAreSkipped) {
  testing::RecordingScene empty;  // no images, no fonts
  testing::RecordingScene sparse;
  sparse.AddImage({"button", 3, 44, 43});  // too few patterns for the legend
  sparse.AddFonts(2);                      // fonts 2 and 3 missing
  testing::RecordingScene noCanvas;
  noCanvas.AddSceneImages();
  noCanvas.AddFonts();
  noCanvas.fonts.Canvas = nullptr;  // printing would throw: skipped instead

  GameWith({{"e1", 6}, {"e8", -6}, {"e2", 1}});
  Settings().ClassicBoard = 2;
  Settings().BestVariant = 1;
  Game().PickedPiece = 6;
  struct Step {
    void (*enter)(vellara::Scene&);
  };
  const Step steps[] = {
      {[](vellara::Scene&) {}},
      {[](vellara::Scene& scene) { scene.Game().Turn().turnState = TurnState::kChoosePromotion; }},
      {[](vellara::Scene& scene) { scene.View().overlayKind = OverlayKind::ContinueWindow; }},
      {ShowHelp},
      {ShowCredits},
      {ShowOptions},
      {AskQuit},
      {BackToMenu}};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    steps[i].enter(TheScene());
    AnimateScene(Scene());
    const auto none = empty.Render(TheScene());
    EXPECT_TRUE(none.sprites.empty());
    EXPECT_TRUE(none.texts.empty());
    const auto few = sparse.Render(TheScene());
    for (const auto& s : few.sprites) EXPECT_LT(s.pattern, 3);
    for (const auto& t : few.texts) EXPECT_LT(t.font, 2);
    EXPECT_TRUE(noCanvas.Render(TheScene()).texts.empty());
  }
}

TEST(ClockText, HoursMinutesSecondsWithLeadingZeros) {
  struct Case {
    int seconds;
    const char* text;
  };
  const Case cases[] = {{0, "00 : 00 : 00"},
                        {59, "00 : 00 : 59"},
                        {3600, "01 : 00 : 00"},
                        {3725, "01 : 02 : 05"},
                        {36000, "10 : 00 : 00"}};
  for (const Case& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace vellara
