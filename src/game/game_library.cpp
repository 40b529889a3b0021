/*
 * Turns a game into its library entry, its PGN plus a Termination tag, and appends that entry
 * through the store.
 */
#include "game/game_library.h"

namespace vellara {

std::string LibraryEntry(const PgnGame& game, GameTermination termination) {
  std::string pgn = WritePgn(game);
  // The tags end at the first blank line.
  const std::size_t tagsEnd = pgn.find("\n\n");
  std::string tag = "[Termination \"";
  tag += termination == GameTermination::kNormal ? "normal" : "abandoned";
  tag += "\"]\n";
  // Past the first newline of the blank line, so the tag closes the tag lines; with no blank line,
  // at the very start.
  pgn.insert(tagsEnd == std::string::npos ? 0 : tagsEnd + 1, tag);
  pgn += '\n';
  return pgn;
}

std::string AddToLibrary(FileStore& store, const PgnGame& game, GameTermination termination) {
  return store.Append(FileFolder::kData, kLibraryFileName, LibraryEntry(game, termination));
}

}  // namespace vellara
