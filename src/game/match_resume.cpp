// The match's side of the unfinished game kept between runs: what is kept, and the game
// set up again from it.
#include <algorithm>

#include "game/match.h"

namespace vellara {

// NewGame runs first to clear the slide, the promotion, the clocks and the history and to enable
// Timer1; every step after it overwrites that fresh game with the saved one.
void Match::ResumeGame(const SavedGame& saved) {
  NewGame();
  settings_.VellaraMode.store(saved.vellaraMode ? 1 : 2);
  settings_.Difficulty = saved.difficulty;
  settings_.TimeLimit = saved.timeLimit;
  BoardSnapshot squares = saved.start.squares;
  Army side = saved.start.side;
  // Only the first onBoard moves are made; the rest stay in the history as moves taken back, for
  // MoveForward.
  for (std::int32_t i = 0; i < saved.onBoard; ++i) {
    squares = ApplyGameMove(squares, side, saved.moves[static_cast<std::size_t>(i)]);
    side = static_cast<Army>(-side);
  }
  SetUpPosition(squares, side);
  // Comes after SetUpPosition, so the saved start, army and date replace the ones RecordGameStart
  // took inside NewGame.
  start_ = saved.start;
  // At least kHistoryCapacity entries, and more when the saved game is longer, so that every saved
  // move fits.
  history_.Entries.resize(std::max(kHistoryCapacity, saved.moves.size()));
  std::copy(saved.moves.begin(), saved.moves.end(), history_.Entries.begin());
  history_.Count = static_cast<std::int32_t>(saved.moves.size());
  history_.Current = saved.onBoard;
  board_.BlondesSeconds = saved.blondesSeconds;
  board_.BrunettesSeconds = saved.brunettesSeconds;
  board_.MoveSeconds = saved.moveSeconds;
  game_.thinkingTicks = 0;
  // The clocks keep their saved seconds and only the thinking ticks restart; a finished board
  // starts no analysis.
  if (BoardState() != kPlayOn) {
    game_.turnState = TurnState::kGameOver;
  } else if (side == saved.start.playerArmy) {
    game_.turnState = TurnState::kPlayerMove;
    AnalyseForPlayer();
  } else {
    game_.turnState = TurnState::kComputerThinking;
    AnalyseForComputer();
  }
}

SavedGame Match::Saved() const {
  SavedGame saved;
  saved.start = start_;
  std::int32_t count = history_.Count;
  std::int32_t onBoard = history_.Current;
  // The pawn's move waiting for its piece is made again after the resume.
  if (game_.turnState == TurnState::kChoosePromotion && onBoard > 0) count = --onBoard;
  saved.moves.assign(history_.Entries.begin(), history_.Entries.begin() + count);
  saved.onBoard = onBoard;
  saved.vellaraMode = VellaraModeOn(settings_);
  saved.difficulty = settings_.Difficulty;
  saved.timeLimit = settings_.TimeLimit;
  saved.blondesSeconds = board_.BlondesSeconds;
  saved.brunettesSeconds = board_.BrunettesSeconds;
  saved.moveSeconds = board_.MoveSeconds;
  return saved;
}

}  // namespace vellara
