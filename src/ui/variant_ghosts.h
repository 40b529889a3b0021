// The first plies of the best variant as see-through figures on the figure board: which
// figure stands where after each ply, which figures the line takes (they fade), and when
// the ghosts show at all. Built from the engine's published line, never from its text.
#pragma once

#include <array>
#include <vector>

#include "game/game_analysis.h"

namespace vellara {

inline constexpr int kGhostPlies = 4;

struct Ghost {
  int ply = 0;          // 1..kGhostPlies
  int square = 0;       // where the figure stands after its ply
  int code = 0;         // its signed piece code (a promotion's new piece)
  bool marked = true;   // carries the ply's marker (a castling rook does not)
  bool fading = false;  // taken later in the shown plies
};

struct GhostLine {
  std::vector<Ghost> ghosts;             // in ply order
  std::array<bool, 64> fadingSquares{};  // figures on the board now that the line takes
  bool Empty() const { return ghosts.empty(); }
  bool Fades(int square) const {
    return square >= 1 && square <= 64 && fadingSquares[static_cast<std::size_t>(square - 1)];
  }
};

// The line's first plies on `board` with `side` to move; empty unless the variant was
// found for exactly this board and side.
GhostLine BuildGhostLine(const PublishedVariant& variant, const BoardSnapshot& board, Army side,
                         int plies = kGhostPlies);

// Opacity of a ghost figure of ply 1..kGhostPlies: each fainter than the one before.
double GhostOpacity(int ply);

class Match;
class Scene;

// Whether the ghosts show now: "Best Variant" on, the game screen, no piece picked, no
// slide running, the player's move or the computer thinking.
bool GhostsWanted(const Scene& scene);

// The line last built, kept while the published line and the board stay the same.
class GhostCache {
 public:
  // The published line on the match's board while wanted, else an empty line.
  const GhostLine& Line(bool wanted, const Match& match);

 private:
  PublishedVariant variant_;
  BoardSnapshot board_{};
  Army side_ = 0;
  GhostLine line_;
  GhostLine none_;
  bool valid_ = false;
};

}  // namespace vellara
