// Test doubles for what a match is built with (a scripted analysis that starts no thread,
// the window's one-second timer, a listener that records what the match reports), board
// helpers by square, and a fixture that builds a fresh match with them for each test.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/types.h"
#include "game/game_analysis.h"
#include "game/game_events.h"
#include "game/match.h"
#include "game/timer1.h"

namespace vellara::testing {

class FakeTimer1 final : public Timer1 {
 public:
  void Enable() override;
  void Disable() override { enabled = false; }
  bool Enabled() const override { return enabled; }

  bool enabled = true;   // the window enables it from its creation
  int freshPeriods = 0;  // enables of a disabled timer
};

// Answers at once: a scripted move if one is set, else the first legal move of the board
// it reads. Its steps complete only when a test says so (`finished`).
class ScriptedAnalysis final : public GameAnalysis {
 public:
  void Restart(int limit) override;
  void RestartLevel(const Level& chosen) override;
  void Stop() override;
  std::optional<EngineMove> BestMove() override;
  bool Finished() override { return running && finished; }
  std::string VariantText() override { return variantText; }
  PublishedVariant Variant() override { return variant; }

  GameBoardProvider* board = nullptr;  // the board whose first legal move it answers
  int restarts = 0;
  int stops = 0;
  bool running = false;                // started and not stopped since
  int stepLimit = 0;                   // of the last restart
  const Level* level = nullptr;        // of the last restart, nullptr without a level
  bool finished = false;               // the running analysis has reached its step limit
  bool withhold = false;               // as if nothing were published yet
  std::optional<EngineMove> scripted;  // used once
  std::string variantText;             // the best variant as published
  PublishedVariant variant;            // and its line as moves
};

// Every report, by name: "picked", "computer quiet", "computer capture", "slide FROM TO",
// "landed", "taken back", "replayed", "promotion", "check", "ended mate", "ended draw" (with
// " (replayed)" when reached again by a replay).
class RecordingEvents final : public GameEvents {
 public:
  void PiecePicked() override { seen.push_back("picked"); }
  void ComputerMoveStarted(bool capture) override {
    seen.push_back(capture ? "computer capture" : "computer quiet");
  }
  void SlideStarted(int from, int to) override {
    seen.push_back("slide " + std::to_string(from) + " " + std::to_string(to));
  }
  void PieceLanded() override { seen.push_back("landed"); }
  void MoveTakenBack() override { seen.push_back("taken back"); }
  void MoveReplayed() override { seen.push_back("replayed"); }
  void PromotionChosen() override { seen.push_back("promotion"); }
  // Kept apart from `seen`, whose sequences the turn tests compare whole.
  void MoveCompleted(const EngineMove& move) override { completed.push_back(move); }
  void CheckGiven() override { seen.push_back("check"); }
  void GameEnded(PositionState result, bool replayed) override {
    seen.push_back(std::string(result == kCheckmate ? "ended mate" : "ended draw") +
                   (replayed ? " (replayed)" : ""));
  }
  std::vector<std::string> seen;
  std::vector<EngineMove> completed;
};

// Square number of a name such as "e1".
constexpr int Sq(const char* name) {
  return (8 - (name[1] - '0')) * 8 + (name[0] - 'a') + 1;
}

struct Placed {
  const char* square;
  int code;
};
// A new game from a board that holds just these pieces with `side` to move, as a pasted
// position starts one: the player's turn when `side` is the player's army.
void SetUpBoard(Match& match, std::initializer_list<Placed> pieces, Army side);

// The legal move of the board's side from `from` to `to` (the promotion to `kind` when
// given), or nullopt.
std::optional<EngineMove> FindMove(const Match& match, int from, int to, int kind = 0);

// `start` with the history's first Current entries applied, computed apart from the match.
BoardSnapshot ReplayedHistory(const Match& match, const BoardSnapshot& start = kStartSnapshot);

// A fresh match for each test, on the scripted analysis, the fake timer and the recorder.
// Its helpers play by squares, as the presentation hands the match its clicks.
class MatchTest : public ::testing::Test {
 protected:
  MatchTest() { analysis.board = &match.BoardProvider(); }

  SceneBoard& Board() { return match.Board(); }
  GameState& Game() { return match.Turn(); }
  GameSettings& Settings() { return match.Settings(); }
  const MoveHistory& History() const { return match.History(); }

  void SetUpBoard(std::initializer_list<Placed> pieces, Army side) {
    testing::SetUpBoard(match, pieces, side);
  }
  std::optional<EngineMove> FindMove(int from, int to, int kind = 0) const {
    return testing::FindMove(match, from, to, kind);
  }
  BoardSnapshot ReplayedHistory(const BoardSnapshot& start = kStartSnapshot) const {
    return testing::ReplayedHistory(match, start);
  }
  // The player's click on a square.
  void ClickSquare(int square) { match.BoardClick(square); }
  // The sliding piece lands, if one slides.
  void FinishSlides() {
    if (match.Turn().SlideRunning) match.FinishSlide();
  }
  // Timer1's seconds, delivered only while the fake timer is enabled.
  void Seconds(int count);
  // The thinking's share of `count` process ticks.
  void Ticks(int count);
  // Select, target, land.
  void PlayerMove(int from, int to);

  ScriptedAnalysis analysis;
  FakeTimer1 timer;
  RecordingEvents events;
  Match match{analysis, timer, events};
};

}  // namespace vellara::testing
