// What the game keeps between runs, over a FileStore: the settings file, the unfinished
// game and the library of games. The program asks it to read at start and to keep things
// whenever they may have changed; it writes only what did change, and never writes over a
// file it could not read: that file is set aside under a new name first (and when even that
// fails, the keeper leaves that file alone for the rest of the run).
//
// What went wrong is collected as reports for the program to pass on: a file that could not
// be read gets a line on standard error and a shorter one for the status line; a folder
// that cannot be written gets one line on standard error, once, and the game plays on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/file_store.h"
#include "game/game_library.h"
#include "game/match.h"
#include "game/saved_game.h"
#include "game/settings_file.h"

namespace vellara {

struct KeeperReport {
  std::string errorLine;   // for standard error, without the program's name
  std::string statusLine;  // for the status line; empty: standard error only
};

class GameKeeper {
 public:
  explicit GameKeeper(FileStore& store) : store_(store) {}
  GameKeeper(const GameKeeper&) = delete;
  GameKeeper& operator=(const GameKeeper&) = delete;

  // At start: the settings file's values over the defaults the caller holds. No file: the
  // defaults stay, without a word.
  void LoadSettings(GameSettings& settings, BoardSizes& sizes);
  // The settings as they are now, written when they differ from the file.
  void KeepSettings(const GameSettings& settings, const BoardSizes& sizes);

  // At start: the unfinished game of the last run, if there is one to continue.
  std::optional<SavedGame> LoadUnfinishedGame();
  // The match as it is now. A game in progress is written when its moves changed, or also
  // when only its clocks did with `withClocks` (on the way out); a finished one goes to the
  // library, once, and its unfinished game's file is removed.
  void KeepGame(const Match& match, bool withClocks);
  // A game was left for a new one: `record` is the game as it stood before (Match::Record),
  // `finished` whether it had ended. A game with at least one move that has not gone to the
  // library yet goes there, as abandoned unless it had ended.
  void GameLeft(const PgnGame& record, bool finished);

  // The reports since the last call.
  std::vector<KeeperReport> TakeReports();

 private:
  // A file that could not be read: reported, and set aside. False when it stays in place
  // (it must then not be written over).
  bool SetAside(FileFolder folder, std::string_view name, const std::string& problem,
                std::string_view what);
  void ReportWriteFailure(FileFolder folder, std::string_view name, const std::string& problem);
  void AddGame(const PgnGame& record, GameTermination termination);

  FileStore& store_;
  std::vector<KeeperReport> reports_;
  std::string settingsText_;      // as the file holds it
  bool settingsBlocked_ = false;  // a damaged file that could not be set aside
  std::string gameText_;          // the unfinished game as the file holds it
  std::string gameMoves_;         // its text without the clocks
  bool gameBlocked_ = false;
  PgnGame lastLibraryGame_;            // the last game added, not to add it twice
  bool writeFailureReported_ = false;  // one line per run
};

}  // namespace vellara
