// One game against the computer: the board and its history, the turns with the slides and
// the promotion choice, the clocks, the player's settings and where the game began. It
// thinks in squares and moves; the presentation turns clicks into squares and slides into
// pixels. The analysis, the one-second timer and the listener of what happens are handed to
// it at construction, and it reaches nothing else: two matches can live side by side.
//
// Everything runs on the game's own thread, except that the analysis thread copies the
// board and side to move under the board lock (BoardProvider), which every change of
// either holds.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/board_provider.h"
#include "engine/position.h"
#include "game/board.h"
#include "game/game_analysis.h"
#include "game/game_events.h"
#include "game/game_record.h"
#include "game/pgn.h"
#include "game/saved_game.h"
#include "game/settings.h"
#include "game/timer1.h"
#include "game/turn.h"

namespace vellara {

class Match final : private GameBoardProvider {
 public:
  // The listener is only called from the operations below, never during construction.
  Match(GameAnalysis& analysis, Timer1& timer, GameEvents& events);
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // The records, as the design lays them out. Squares and SideToMove change only through
  // the operations below, which hold the board lock; the rest may be set directly.
  SceneBoard& Board() { return board_; }
  const SceneBoard& Board() const { return board_; }
  const MoveHistory& History() const { return history_; }
  GameState& Turn() { return game_; }
  const GameState& Turn() const { return game_; }
  GameSettings& Settings() { return settings_; }
  const GameSettings& Settings() const { return settings_; }
  const GameStartRecord& Start() const { return start_; }
  // What the analysis reads: the board and side under the board lock, and the rule.
  GameBoardProvider& BoardProvider() { return *this; }

  // The board. Square 1..64; outside that GetSquare gives 0 and SetSquare does nothing.
  std::int8_t GetSquare(int square) const;
  void SetSquare(int square, int code);
  void SetSideToMove(Army side);
  // Replaces the board and the side to move, keeping everything else: a position set up by
  // hand in a game in progress (tools and tests).
  void SetUpPosition(const BoardSnapshot& squares, Army side);
  bool IsTarget(int square) const;
  EngineMove TargetMoveAt(int square) const;
  // Flags the legal destinations of the piece on `square`; true when it has any.
  bool ComputeTargets(int square);
  // The legal move of the side to move that makes the same move as `move` (same squares,
  // kind, capture and special), or nullopt when the board has none.
  std::optional<EngineMove> LegalMoveLike(const EngineMove& move);
  // Checkmate, draw or play on, for the board and side to move now.
  PositionState BoardState() const;
  // How a finished game ended; kNotOver while it goes on.
  GameEnd EndOfGame() const;
  // Whether the side to move stands in check.
  bool SideToMoveInCheck() const;
  // The army the player commands in this game (the computer plays the other); the
  // "Your Army" setting takes effect with the next new game.
  Army PlayerArmy() const { return start_.playerArmy; }
  // A game has begun and is not over: "play game" returns to it.
  bool GameInProgress() const;
  // The from- and to-squares of the last half-move on the board, or nullopt at the start.
  std::optional<std::pair<int, int>> LastMoveSquares() const;
  // Vellara Mode as the engine reads it: the live setting.
  VellaraRule Rule() const override { return RuleOf(settings_); }

  // A new game from the initial position, or from a given one (a pasted FEN or PGN): the
  // clocks at zero, the history empty with this position as its start. The Blondes open a
  // new game, and a pasted position keeps its side to move: the player moves first when
  // that is the player's army, otherwise the computer starts thinking.
  void NewGame();
  void StartGameFrom(const BoardSnapshot& squares, Army side);
  // The unfinished game of an earlier run, as it stood (match_resume.cpp): its start, its
  // history with the moves taken back, its clocks, and its level and Vellara Mode in the
  // settings. The computer thinks again when it was its move. The game must be one that
  // ReadSavedGame accepted.
  void ResumeGame(const SavedGame& saved);
  // The game in progress as the unfinished game's file keeps it (a move waiting for its
  // promotion piece is left out).
  SavedGame Saved() const;
  // By the player's turns: back to the position before the player's last move (with the
  // computer's reply, if made; while the computer thinks, its thinking stops), and forward
  // again by the player's move and the computer's reply.
  void MoveBack();
  void MoveForward();
  // A move list's click: the position after history entry `ply` (taken back or not), by
  // the same turns as MoveBack and MoveForward: after the player's own move the computer's
  // reply comes with it when the history has one. Nothing happens where they would not.
  void GoToMove(int ply);

  // The player's click on a square of the board (0: beside it).
  void BoardClick(int square);
  void StartPlayerMove(int square);
  void StartComputerMove();
  // The sliding piece has arrived: it lands, then the turn passes (or the promotion waits).
  void FinishSlide();
  // While the player chooses a promotion piece: the kind 2..5 under the pointer, 0 none.
  void SetPromotionChoice(int kind);
  void ChoosePromotion();
  void AfterMove();

  // The analysis after a change of the board. The computer's starts with its level's step
  // limit; the player's runs only for the "Best variant" line and is stopped without it.
  void AnalyseForComputer();
  void AnalyseForPlayer();
  // Options row 9: cycles "Best Variant"; on the player's turn the analysis follows it.
  void BestVariantSwitch();
  void StopAnalysis();
  // The process tick's share of the computer's thinking at the levels: its move once the
  // analysis has completed the level's step, after at least kMinimumThinkingTicks, or at
  // kLevelCeilingTicks whatever the analysis has reached.
  void AdvanceThinking();
  // The best variant the analysis publishes, as text and as moves.
  std::string VariantText() const;
  PublishedVariant Variant() const;

  // Timer1's handler, once a second; a finished game's clocks stand still.
  void ClockTick();
  // Seconds the computer thinks per move for the current TimeLimit.
  std::int32_t MoveTimeLimit() const;

  // The half-moves on the board (history entries 0 .. Current - 1), without a pawn's move
  // still waiting for its promotion choice.
  std::vector<EngineMove> MovesOnBoard() const;
  // The game on the board now, from its start record and history, as PGN writes it.
  PgnGame Record() const;

 private:
  // GameBoardProvider, for the analysis thread.
  std::mutex& BoardLock() override { return boardLock_; }
  BoardSnapshot ExportSnapshot() const override { return board_.Squares; }
  Army SideToMove() const override { return board_.SideToMove; }

  // Writes a square; the caller holds the board lock.
  void Put(int square, int code);
  void MoveCastlingRook(int king, int from, int to, bool forward);
  void TakeBackMove(const EngineMove& move);
  void ReplayMove(const EngineMove& move);
  bool HistoryMoveAllowed() const;
  // The army that made history entry `index`.
  Army MoverOf(int index) const;
  // The turn after a take-back or replay: the player's, the computer's, or the end.
  void SettleTurn(bool replayed);
  // The player's turn when the side to move is the player's army, else the computer's.
  void HandTurnToSideToMove();
  void PlaceArrival(int to, int code, int from);
  void StartSlide(int from, int to);
  // Takes the board and side as the start, with the player's army and today's date.
  void RecordGameStart();
  EnginePosition& LoadBoard() const;

  GameAnalysis& analysis_;
  Timer1& timer_;
  GameEvents& events_;

  SceneBoard board_;
  MoveHistory history_;
  GameState game_;
  GameSettings settings_;
  GameStartRecord start_;
  std::mutex boardLock_;
  // The game thread's own position for its questions to the engine (large: on the heap).
  std::unique_ptr<EnginePosition> position_ = std::make_unique<EnginePosition>();
};

}  // namespace vellara
