/*
 * Tests the library writer. LibraryEntry is a game's PGN with a Termination tag added after its
 * other tags and a blank line at the end. AddToLibrary appends entries to games.pgn after whatever
 * text it already holds. It returns an empty string on success and a message when the write fails.
 */
#include "game/game_library.h"

#include <gtest/gtest.h>

#include "memory_file_store.h"
#include "pgn_games.h"

namespace vellara {
namespace {

using testing::MemoryFileStore;

TEST(GameLibraryTest, AnEntryIsThePgnWithItsTerminationAndABlankLine) {
  const testing::TestGame mate =
      testing::PlayGame("fool's mate", "startpos", {"f2f3", "e7e5", "g2g4", "d8h4"});
  ASSERT_FALSE(mate.name.empty());
  const std::string pgn = WritePgn(mate.game);
  const std::string entry = LibraryEntry(mate.game, GameTermination::kNormal);
  // tagsEnd is the first newline of the blank line after the tags. Cutting at tagsEnd + 1 puts the
  // Termination tag last among the tags, and the extra "\n" ends the entry with a blank line.
  const std::size_t tagsEnd = pgn.find("\n\n");
  EXPECT_EQ(entry, pgn.substr(0, tagsEnd + 1) + "[Termination \"normal\"]\n" +
                       pgn.substr(tagsEnd + 1) + "\n");
  EXPECT_NE(entry.find("[Result \"0-1\"]"), std::string::npos);

  const testing::TestGame open = testing::PlayGame("left", "startpos", {"e2e4"});
  const std::string left = LibraryEntry(open.game, GameTermination::kAbandoned);
  // An unfinished game has result "*", and its Termination tag follows the Variant tag.
  EXPECT_NE(left.find("[Result \"*\"]\n[Variant \"Vellara Chess\"]\n[Termination "
                      "\"abandoned\"]\n\n"),
            std::string::npos)
      << left;
}

TEST(GameLibraryTest, GamesAreAddedAfterTheEarlierOnes) {
  MemoryFileStore store;
  // Earlier text in the file must stay ahead of the new entries untouched.
  store.files[{FileFolder::kData, "games.pgn"}] = "earlier games\n\n";
  const testing::TestGame one = testing::PlayGame("one", "startpos", {"e2e4", "e7e5"});
  const testing::TestGame two = testing::PlayGame("two", "startpos", {"d2d4"});
  EXPECT_EQ(AddToLibrary(store, one.game, GameTermination::kAbandoned), "");
  EXPECT_EQ(AddToLibrary(store, two.game, GameTermination::kAbandoned), "");
  EXPECT_EQ(store.Text(FileFolder::kData, "games.pgn"),
            "earlier games\n\n" + LibraryEntry(one.game, GameTermination::kAbandoned) +
                LibraryEntry(two.game, GameTermination::kAbandoned));
  store.writesFail = true;
  // A failed write gives a message rather than an empty string.
  EXPECT_NE(AddToLibrary(store, one.game, GameTermination::kNormal), "");
}

}  // namespace
}  // namespace vellara
