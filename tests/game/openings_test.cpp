/*
 * Tests the opening table and FindOpening. The table must be sorted by key with no repeats, and
 * each entry's SAN line, replayed from the start, must look up that same entry again. A game is
 * named by the deepest known position it reached, which covers transpositions and play past the
 * book. Games are built with PlayGame from coordinate moves, so an illegal move shows up as an
 * empty name.
 */
#include "game/openings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_record.h"
#include "game/san.h"
#include "pgn_games.h"

namespace vellara {
namespace {

// The match found for a game. OpeningOf sets eco to "-" and plies to 0 when nothing matched.
struct Named {
  std::string eco, name;
  int plies = 0;
};

// The opening of the game played from `fen` with coordinate moves; eco "-" when none.
Named OpeningOf(const std::vector<std::string>& moves, const std::string& fen = "startpos",
                bool vellara = false) {
  // PlayGame gives an empty-named game when a move is illegal. The expectation reports that, but
  // the lookup still runs on the empty record.
  const testing::TestGame game = testing::PlayGame("opening", fen, moves, kBlondes, vellara);
  EXPECT_FALSE(game.name.empty()) << "a move is not legal";
  // plies counts the moves up to the last known position. The Najdorf case stays at 10 even with
  // three more moves played after it.
  const auto match = FindOpening(game.game.start, game.game.startSide, game.game.moves);
  if (!match) return {"-", "", 0};
  return {std::string(match->entry->eco), std::string(match->entry->name), match->plies};
}

TEST(OpeningsTest, TheTableHasEveryPositionOnceInKeyOrder) {
  const auto table = OpeningTable();
  EXPECT_GT(table.size(), 3000u);
  for (std::size_t i = 1; i < table.size(); ++i) {
    // Strict less-than between neighbours proves both the key order and that no key appears twice.
    ASSERT_LT(table[i - 1].key, table[i].key) << table[i].name;
  }
}

TEST(OpeningsTest, EveryLineOfTheTableIsNamedByItsOwnEntry) {
  for (const OpeningEntry& entry : OpeningTable()) {
    BoardSnapshot board = kStartSnapshot;
    Army side = kBlondes;
    // entry.moves is SAN text with move numbers. Words ending in '.', such as "1.", are skipped,
    // and so are empty words from doubled spaces.
    std::string moves(entry.moves);
    std::size_t at = 0;
    while (at < moves.size()) {
      // find gives npos when no space is left. min clamps that to size, so the last word runs to
      // the end.
      const std::size_t end = std::min(moves.find(' ', at), moves.size());
      const std::string word = moves.substr(at, end - at);
      // After the last word, at becomes size + 1 and the loop ends.
      at = end + 1;
      if (word.empty() || word.back() == '.') continue;
      const auto move = ParseSan(board, side, word);
      ASSERT_TRUE(move) << entry.name << ": " << word;
      board = ApplyGameMove(board, side, *move);
      side = static_cast<Army>(-side);
    }
    // This compares pointers, so the position reached must find exactly this entry, not another
    // one with an equal name.
    EXPECT_EQ(FindOpeningPosition(board, side), &entry) << entry.name;
  }
}

TEST(OpeningsTest, AGameIsNamedByTheLastKnownPositionItReached) {
  struct Case {
    const char* what;
    std::vector<std::string> moves;
    const char* eco;
    const char* name;
    int plies;
  };
  const std::vector<std::string> najdorf = {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4",
                                            "c5d4", "f3d4", "g8f6", "b1c3", "a7a6"};
  std::vector<std::string> najdorfLeft = najdorf;
  // Three quiet moves that are in no entry. The name and plies stay at the Najdorf's.
  najdorfLeft.insert(najdorfLeft.end(), {"a2a3", "h7h6", "h2h3"});
  const Case cases[] = {
      {"one move", {"e2e4", "c7c5"}, "B20", "Sicilian Defense", 2},
      {"a long line", najdorf, "B90", "Sicilian Defense: Najdorf Variation", 10},
      {"left the known lines", najdorfLeft, "B90", "Sicilian Defense: Najdorf Variation", 10},
      {"transposed", {"g1f3", "d7d5", "d2d4"}, "D02", "Queen's Pawn Game: Zukertort Variation", 3},
      {"transposed later",
       {"e2e4", "e7e5", "f1c4", "f8c5", "g1f3", "b8c6"},
       "C50",
       "Italian Game: Giuoco Piano",
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Named named = OpeningOf(c.moves);
    EXPECT_EQ(named.eco, c.eco);
    EXPECT_EQ(named.name, c.name);
    EXPECT_EQ(named.plies, c.plies);
  }
}

TEST(OpeningsTest, NoNameWithoutAKnownPosition) {
  EXPECT_EQ(OpeningOf({}).eco, "-");
  // A game from a pasted ending never reaches an opening.
  EXPECT_EQ(OpeningOf({"e1d1", "e8d8"}, "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1").eco, "-");
  // A Vellara Mode jump leaves the table's positions at once: the name before it stays.
  const Named jumped = OpeningOf({"e2e4", "e7e5", "d1e3"}, "startpos", true);
  // The jump d1e3 at the third ply leaves the known positions, so the match stops at e4 e5.
  EXPECT_EQ(jumped.plies, 2);
}

}  // namespace
}  // namespace vellara
