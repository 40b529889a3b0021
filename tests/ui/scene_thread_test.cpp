// Whole games through the event handlers against the engine's real analysis thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "engine/position.h"
#include "game/board.h"
#include "game/levels.h"
#include "game/settings.h"
#include "game/turn.h"
#include "scene_doubles.h"
#include "ui/input.h"
#include "ui/presentation.h"
#include "ui/scene.h"
#include "ui/status_text.h"

namespace vellara {
namespace {

// Polls until the analysis has published a move for the board, at most five seconds.
bool WaitForPublishedMove(Analysis& analysis) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!analysis.EngineBestMove()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Polls until the analysis has published `text`, at most five seconds.
bool WaitForText(Analysis& analysis, const std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (analysis.EngineVariantText() != text) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The board after `move`, by the board's own rules, to look one move ahead.
BoardSnapshot After(const BoardSnapshot& board, const EngineMove& move, Army side) {
  BoardSnapshot next = board;
  const int from = CellToSquare(move.from) - 1;
  const int to = CellToSquare(move.to) - 1;
  next[static_cast<std::size_t>(to)] = static_cast<std::int8_t>(side * move.kind);
  next[static_cast<std::size_t>(from)] = 0;
  if (move.kind == kKing && move.special != 0) {
    const bool kingSide = to > from;
    next[static_cast<std::size_t>(kingSide ? from + 3 : from - 4)] = 0;
    next[static_cast<std::size_t>(kingSide ? from + 1 : from - 1)] =
        static_cast<std::int8_t>(side * kRook);
  }
  return next;
}

// The player's choice: a mate if there is one, else the biggest capture, else any move.
EngineMove ChooseMove(const Match& match, std::mt19937& random) {
  const auto ownedPosition = std::make_unique<EnginePosition>();
  const auto ownedReply = std::make_unique<EnginePosition>();
  EnginePosition& position = *ownedPosition;
  EnginePosition& reply = *ownedReply;
  const Army side = match.Board().SideToMove;
  LoadPosition(position, match.Board().Squares, side, match.Rule());
  std::vector<EngineMove> moves;
  for (int i = 0; i < MoveCount(position); ++i) moves.push_back(MoveAt(position, i));
  EXPECT_FALSE(moves.empty());
  EngineMove best = moves[random() % moves.size()];
  int bestScore = 0;
  for (const EngineMove& m : moves) {
    LoadPosition(reply, After(match.Board().Squares, m, side), static_cast<Army>(-side),
                 match.Rule());
    const int score = reply.State == kCheckmate ? 100 : m.captured * 10 + (m.special ? 5 : 0);
    if (score > bestScore) {
      bestScore = score;
      best = m;
    }
  }
  return best;
}

class SceneThreadTest : public testing::SceneTest {
 protected:
  bool UseRealEngine() const override { return true; }

  // The player's move through the handlers, with the promotion chooser when it opens.
  void PlayersTurn(std::mt19937& random) {
    const EngineMove move = ChooseMove(TheMatch(), random);
    ClickSquare(CellToSquare(move.from));
    ASSERT_EQ(Game().SelectedSquare, CellToSquare(move.from));
    ClickSquare(CellToSquare(move.to));
    ASSERT_TRUE(Game().SlideRunning);
    FinishSlides();
    if (Game().turnState == TurnState::kChoosePromotion) {
      Click({kPromotionBoxLeft + kPromotionBoxWidth / 2,
             PromotionBoxTop(kQueen) + kPromotionBoxHeight / 2});
      ++promotions;
    }
  }

  void ComputersTurn() {
    ASSERT_TRUE(WaitForPublishedMove(Engine()));
    Seconds(TheMatch().MoveTimeLimit());
    ASSERT_EQ(Game().turnState, TurnState::kComputerSlides);
    FinishSlides();
  }

  int promotions = 0;
};

TEST_F(SceneThreadTest, ACompleteGameFromPlayGameToRematch) {
  std::mt19937 random(7);
  StartFromMenu();
  ASSERT_EQ(Scene().screenMode, ScreenMode::Game);
  int halfMoves = 0;
  while (Game().turnState != TurnState::kGameOver && halfMoves < 600) {
    if (Game().turnState == TurnState::kPlayerMove) {
      PlayersTurn(random);
    } else {
      ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
      ComputersTurn();
    }
    if (HasFatalFailure()) return;
    ++halfMoves;
    if (!Game().SlideRunning && Game().turnState != TurnState::kChoosePromotion) {
      ASSERT_EQ(Board().Squares, ReplayedHistory());
    }
  }
  ASSERT_EQ(Game().turnState, TurnState::kGameOver) << halfMoves;
  EXPECT_EQ(Scene().overlayKind, OverlayKind::ContinueWindow);
  EXPECT_NE(TheMatch().BoardState(), kPlayOn);
  EXPECT_EQ(StatusText(TheMatch()).rfind("Game Over. ", 0), 0u);
  const bool mate = TheMatch().BoardState() == kCheckmate;
  // The end's analysis runs for the best-variant line only: on at once when it is chosen.
  TheMatch().BestVariantSwitch();
  EXPECT_TRUE(WaitForText(Engine(), mate ? "Mate" : "Draw"));
  TheMatch().BestVariantSwitch();
  EXPECT_EQ(std::count(audio.effects.begin(), audio.effects.end(), 7), mate ? 1 : 0);
  // The computer's moves sounded 4 or 6 as they started.
  EXPECT_GT(std::count(audio.effects.begin(), audio.effects.end(), 6) +
                std::count(audio.effects.begin(), audio.effects.end(), 4),
            0);
  ClickOverlayRow(2);  // " Rematch"
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(Scene().overlayKind, OverlayKind::NoOverlay);
  // The new game goes on against the restarted analysis.
  PlayersTurn(random);
  ComputersTurn();
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
}

TEST_F(SceneThreadTest, TakeBacksKeepThePlayerOnTheirOwnSide) {
  std::mt19937 random(3);
  StartFromMenu();
  PlayersTurn(random);
  ComputersTurn();
  PlayersTurn(random);
  ComputersTurn();
  ClickToolbar(7);  // the computer's reply and the player's move
  EXPECT_EQ(Board().SideToMove, kBlondes);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  EXPECT_EQ(History().Current, 2);
  PlayersTurn(random);  // the player moves the Blondes again
  EXPECT_EQ(Game().turnState, TurnState::kComputerThinking);
  ClickToolbar(7);  // while the computer thinks: its thinking stops, the move goes back
  EXPECT_FALSE(Engine().AnalysisRunning());
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(Game().turnState, TurnState::kPlayerMove);
  ClickToolbar(7);
  EXPECT_EQ(Board().Squares, kStartSnapshot);
  ClickToolbar(8);  // a whole turn forward
  EXPECT_EQ(History().Current, 2);
  EXPECT_EQ(Board().SideToMove, kBlondes);
  EXPECT_EQ(Board().Squares, ReplayedHistory());
}

TEST_F(SceneThreadTest, AtALevelTheComputerMovesOnceItsSearchIsDone) {
  std::mt19937 random(5);
  StartFromMenu();
  EXPECT_FALSE(Engine().AnalysisRunning());  // nobody needs one on the player's turn
  CycleDifficulty(Settings());               // the lowest level
  PlayersTurn(random);
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  const auto finished = [this] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!EngineGame().Finished() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return EngineGame().Finished();
  };
  ASSERT_TRUE(finished());
  EXPECT_FALSE(Engine().AnalysisRunning());  // the level's own search thought
  int ticks = 0;
  while (Game().turnState == TurnState::kComputerThinking && ticks < kLevelCeilingTicks) {
    TimerProcess();
    ++ticks;
  }
  EXPECT_EQ(ticks, kMinimumThinkingTicks);
  ASSERT_EQ(Game().turnState, TurnState::kComputerSlides);
  FinishSlides();
  EXPECT_EQ(Board().Squares, ReplayedHistory());
  // The best variant brings the level's search for the player at once, and its line.
  TheMatch().BestVariantSwitch();
  ASSERT_TRUE(finished());
  EXPECT_FALSE(EngineGame().Variant().moves.empty());
  EXPECT_EQ(EngineGame().Variant().root, Board().Squares);
  TheMatch().BestVariantSwitch();
  EXPECT_FALSE(EngineGame().Finished());
}

// The highest level has the most to think about: whatever its search has reached, the
// computer moves by the ceiling, and never before the moment every answer keeps.
TEST_F(SceneThreadTest, AtTheHighestLevelTheComputerMovesByTheCeiling) {
  std::mt19937 random(7);
  StartFromMenu();
  while (Settings().Difficulty != kDifficultyCount) CycleDifficulty(Settings());
  PlayersTurn(random);
  ASSERT_EQ(Game().turnState, TurnState::kComputerThinking);
  // The level publishes its first line at once; the ceiling then plays what it has.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!EngineGame().BestMove() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(EngineGame().BestMove());
  int ticks = 0;
  while (Game().turnState == TurnState::kComputerThinking && ticks < 2 * kLevelCeilingTicks) {
    TimerProcess();
    ++ticks;
  }
  EXPECT_GE(ticks, kMinimumThinkingTicks);
  EXPECT_LE(ticks, kLevelCeilingTicks);
  ASSERT_EQ(Game().turnState, TurnState::kComputerSlides);
  FinishSlides();
  EXPECT_EQ(Board().Squares, ReplayedHistory());
}

TEST_F(SceneThreadTest, SoakOfRandomInput) {
  std::mt19937 random(12345);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const char keys[] = {'1',           '2',       '4', '5',        'x',        'm', kArrowUpKey,
                       kArrowLeftKey, kEnterKey, ' ', kPageUpKey, kEscapeKey, '0'};
  Army startSide = kBlondes;
  BoardSnapshot startBoard = kStartSnapshot;
  int computerMoves = 0;
  int playerMoves = 0;
  int gamesOver = 0;
  for (int game = 0; game < 10; ++game) {
    if (Scene().screenMode != ScreenMode::Game) {
      FormKeyPress(kEscapeKey);
      Scene().screenMode = ScreenMode::Title;
      Scene().overlayKind = OverlayKind::MainMenu;
      ClickMenu(1);
    }
    if (game % 2 == 1) {
      // An endgame, so that games also end under random input.
      SetUpBoard({{"e1", 6}, {"d1", 5}, {"a7", 4}, {"h1", 4}, {"e8", -6}, {"b5", -1}}, kBlondes);
      Scene().overlayKind = OverlayKind::NoOverlay;
      startBoard = Board().Squares;
      startSide = kBlondes;
    }
    // A take-back now returns a whole turn, so an endgame needs more input to end.
    const int events = game % 2 == 1 ? 1200 : 400;
    for (int event = 0; event < events; ++event) {
      if (event % 50 == 0) {
        Settings().Difficulty = 1;
        Settings().TimeLimit = 1;
      }
      const int kind = pick(10);
      const bool slidingBefore = Game().SlideRunning;
      const bool inGame = Scene().screenMode == ScreenMode::Game;
      if (!inGame && pick(10) < 7) {
        // Find the way back to the board, mostly.
        if (Scene().overlayKind == OverlayKind::MainMenu) {
          ClickMenu(1);
        } else {
          ClickOverlayRow(1);
        }
      } else if (kind < 4) {
        if (Game().turnState == TurnState::kPlayerMove && !Game().SlideRunning &&
            Scene().overlayKind == OverlayKind::NoOverlay && pick(3) > 0) {
          const EngineMove move = ChooseMove(TheMatch(), random);
          ClickSquare(CellToSquare(move.from));
          ClickSquare(CellToSquare(move.to));
        } else {
          ClickSquare(1 + pick(64));
        }
      } else if (kind == 4) {
        Click({pick(1024), pick(768)});
      } else if (kind == 5) {
        Click(testing::ToolbarPoint(1 + pick(kToolbarSlots)));
      } else if (kind == 6) {
        if (Scene().overlayKind != OverlayKind::NoOverlay) {
          ClickOverlayRow(1 + pick(10));
        } else {
          Click({kPromotionBoxLeft + kPromotionBoxWidth / 2,
                 PromotionBoxTop(2 + pick(4)) + kPromotionBoxHeight / 2});
        }
      } else if (kind == 7) {
        FormKeyPress(keys[pick(pick(8) == 0 ? 13 : 11)]);  // Esc and '0' seldom
      } else if (kind == 8 && Game().turnState != TurnState::kComputerThinking) {
        for (int t = pick(40); t > 0; --t) TimerProcess();
      } else {
        const bool thinking = Game().turnState == TurnState::kComputerThinking;
        if (thinking) {
          ASSERT_TRUE(WaitForPublishedMove(Engine()));
        }
        Seconds(1 + pick(3));
        if (thinking && Game().turnState == TurnState::kComputerSlides) ++computerMoves;
      }
      if (!slidingBefore && Game().SlideRunning && Game().turnState == TurnState::kPlayerMove) {
        ++playerMoves;
      }
      if (Game().turnState == TurnState::kGameOver) ++gamesOver;
      const GameState& g = Game();
      const bool settled = !g.SlideRunning && g.turnState != TurnState::kChoosePromotion;
      if (settled) {
        if (History().Count == 0) {
          startSide = Board().SideToMove;
          startBoard = Board().Squares;
        }
        ASSERT_EQ(Board().Squares, ReplayedHistory(startBoard)) << game << ":" << event;
        const Army expected = History().Current % 2 == 0 ? startSide : -startSide;
        ASSERT_EQ(Board().SideToMove, expected) << game << ":" << event;
      }
      if (g.turnState == TurnState::kGameOver) {
        ASSERT_NE(TheMatch().BoardState(), kPlayOn);
      }
      if (g.turnState == TurnState::kComputerThinking) {
        ASSERT_EQ(TheMatch().BoardState(), kPlayOn);
      }
      if (g.turnState == TurnState::kComputerSlides) {
        ASSERT_TRUE(g.SlideRunning);
      }
    }
    FinishSlides();
  }
  std::printf("soak: %d player moves, %d computer moves, %d game-over events\n", playerMoves,
              computerMoves, gamesOver);
  EXPECT_GT(playerMoves, 20);
  EXPECT_GT(computerMoves, 20);
  EXPECT_GT(gamesOver, 0);
  TheScene().SceneClose();
  EXPECT_FALSE(Engine().AnalysisRunning());
}

}  // namespace
}  // namespace vellara
