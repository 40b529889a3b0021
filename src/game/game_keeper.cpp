/*
 * Loads and keeps the settings file, the unfinished game and the library of games through a
 * FileStore. The last text read or written is remembered, so unchanged texts are not written
 * again. A file that cannot be read is set aside, and when that fails a blocked flag stops every
 * later write over it. Only the first write failure is reported; reports collect until TakeReports
 * hands them over.
 */
#include "game/game_keeper.h"

#include <utility>

namespace vellara {
namespace {

// The unfinished game's text without its clock lines, to tell a move from a tick.
std::string WithoutClocks(const std::string& text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    // Without a further newline, find gives npos and the line runs to the text's end; at then
    // passes the size and the loop ends. For example, "a\nx seconds = 3\nc" becomes "a\nc\n".
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = std::string_view(text).substr(at, end - at);
    if (line.find("seconds = ") == std::string_view::npos) {
      out += line;
      out += '\n';
    }
    at = end + 1;
  }
  return out;
}

}  // namespace

bool GameKeeper::SetAside(FileFolder folder, std::string_view name, const std::string& problem,
                          std::string_view what) {
  std::string kept;
  // kept is filled only when KeepAside succeeds.
  const std::string failure = store_.KeepAside(folder, name, kept);
  const std::string path = store_.PathOf(folder, name);
  KeeperReport report;
  report.errorLine = std::string(what) + " \"" + path + "\" could not be read (" + problem + ")";
  if (failure.empty()) {
    report.errorLine += "; kept as \"" + kept + "\"";
    report.statusLine = std::string(what) + " could not be read: kept as " + kept;
  } else {
    report.errorLine += "; it could not be set aside (" + failure + ") and is left as it is";
    report.statusLine = std::string(what) + " could not be read";
  }
  reports_.push_back(std::move(report));
  // False means the unreadable file is still in place, and the caller then blocks writes over it.
  return failure.empty();
}

void GameKeeper::ReportWriteFailure(FileFolder folder, std::string_view name,
                                    const std::string& problem) {
  // One report per run, whichever file fails first; later failures stay silent.
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  reports_.push_back({"cannot write \"" + store_.PathOf(folder, name) + "\" (" + problem +
                          "); the game plays on without keeping it",
                      {}});
}

void GameKeeper::LoadSettings(GameSettings& settings, BoardSizes& sizes) {
  const FileRead read =
      store_.Read(FileFolder::kSettings, kSettingsFileName, kSettingsFileMaxBytes);
  // A missing file is a first start: the defaults stand and nothing is reported.
  if (read.status == FileReadStatus::kMissing) return;
  std::string problem = read.problem;
  if (read.status == FileReadStatus::kRead) {
    const SettingsFileRead result = ReadSettingsFile(read.text, settings, sizes);
    if (result.problem.empty()) {
      // Remembered so that KeepSettings skips writing identical text.
      settingsText_ = read.text;
      return;
    }
    problem = result.problem;
    if (result.refused) problem += "; using the defaults";
  }
  // Both an unreadable file and a text ReadSettingsFile rejects are set aside here.
  settingsBlocked_ = !SetAside(FileFolder::kSettings, kSettingsFileName, problem, "settings");
}

void GameKeeper::KeepSettings(const GameSettings& settings, const BoardSizes& sizes) {
  if (settingsBlocked_) return;
  std::string text = WriteSettingsFile(settings, sizes);
  if (text == settingsText_) return;
  const std::string problem = store_.Replace(FileFolder::kSettings, kSettingsFileName, text);
  if (!problem.empty())
    return ReportWriteFailure(FileFolder::kSettings, kSettingsFileName, problem);
  // Updated only after a successful write, so a failed write is tried again on the next call.
  settingsText_ = std::move(text);
}

std::optional<SavedGame> GameKeeper::LoadUnfinishedGame() {
  const FileRead read = store_.Read(FileFolder::kData, kSavedGameFileName, kSavedGameMaxBytes);
  if (read.status == FileReadStatus::kMissing) return std::nullopt;
  std::string problem = read.problem;
  if (read.status == FileReadStatus::kRead) {
    SavedGameRead result = ReadSavedGame(read.text);
    if (result.game) {
      gameText_ = read.text;
      // The text without clock lines, for KeepGame to tell a move from a tick.
      gameMoves_ = WithoutClocks(read.text);
      return std::move(result.game);
    }
    problem = result.problem;
  }
  gameBlocked_ = !SetAside(FileFolder::kData, kSavedGameFileName, problem, "unfinished game");
  return std::nullopt;
}

void GameKeeper::KeepGame(const Match& match, bool withClocks) {
  // SideToMove stays 0 until the first game starts.
  if (match.Board().SideToMove == 0) return;  // no game yet this run
  if (!match.GameInProgress()) {
    // AddGame skips a game it just added, so a finished game can come here every second.
    AddGame(match.Record(), GameTermination::kNormal);
    // The unfinished-game file is removed only when this keeper read or wrote it and it is not
    // blocked.
    if (!gameBlocked_ && !gameText_.empty()) {
      const std::string problem = store_.Remove(FileFolder::kData, kSavedGameFileName);
      if (!problem.empty())
        return ReportWriteFailure(FileFolder::kData, kSavedGameFileName, problem);
      gameText_.clear();
      gameMoves_.clear();
    }
    return;
  }
  if (gameBlocked_) return;
  std::string text = WriteSavedGame(match.Saved());
  if (text == gameText_) return;
  std::string moves = WithoutClocks(text);
  // When only clock lines changed, the file is written only if withClocks is set.
  if (!withClocks && moves == gameMoves_) return;
  const std::string problem = store_.Replace(FileFolder::kData, kSavedGameFileName, text);
  if (!problem.empty()) return ReportWriteFailure(FileFolder::kData, kSavedGameFileName, problem);
  gameText_ = std::move(text);
  gameMoves_ = std::move(moves);
}

// A game left before its end goes into the library as abandoned.
void GameKeeper::GameLeft(const PgnGame& record, bool finished) {
  AddGame(record, finished ? GameTermination::kNormal : GameTermination::kAbandoned);
}

void GameKeeper::AddGame(const PgnGame& record, GameTermination termination) {
  // A game without moves is never added.
  if (record.moves.empty()) return;
  // A finished game is looked at every second while it stands: the same moves from the
  // same start are the same game, told without writing its PGN.
  if (record.moves == lastLibraryGame_.moves && record.start == lastLibraryGame_.start &&
      record.startSide == lastLibraryGame_.startSide)
    return;
  const std::string problem =
      store_.Append(FileFolder::kData, kLibraryFileName, LibraryEntry(record, termination));
  if (!problem.empty()) return ReportWriteFailure(FileFolder::kData, kLibraryFileName, problem);
  // Remembered only after a successful append, so a failed one is tried again.
  lastLibraryGame_ = record;
}

std::vector<KeeperReport> GameKeeper::TakeReports() {
  // Leaves reports_ empty, so each report is handed over once.
  return std::exchange(reports_, {});
}

}  // namespace vellara
