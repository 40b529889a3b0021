// The match tool's openings: short lines of well-known openings, each roughly balanced,
// written in coordinates. Every pairing plays each of them from both sides.
#pragma once

namespace vellara::strength {

// One opening: a display name and its moves, both pointers to string literals that last for the
// whole run, so copying an Opening copies only the two pointers.
struct Opening {
  const char* name;
  // Plies are separated by single spaces, and each is four characters: the from-square, then the
  // to-square. No entry carries a promotion letter. Lines run from 4 plies (Vienna) to 10
  // (Sicilian Najdorf), and an odd count, such as the Scotch's 7, leaves Black to move when the
  // line ends.
  const char* moves;
};

// An inline constexpr array, so every file that includes the header shares this one table, and its
// size is known at compile time through std::size(kOpenings). It holds 52 lines, so playing each
// from both sides makes 104 games for a pairing. The order is only the order written; nothing here
// sorts or groups the lines.
inline constexpr Opening kOpenings[] = {
    {"Ruy Lopez", "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6"},
    {"Italian", "e2e4 e7e5 g1f3 b8c6 f1c4 f8c5"},
    {"Scotch", "e2e4 e7e5 g1f3 b8c6 d2d4 e5d4 f3d4"},
    {"Petroff", "e2e4 e7e5 g1f3 g8f6 f3e5 d7d6 e5f3 f6e4"},
    {"Vienna", "e2e4 e7e5 b1c3 g8f6"},
    {"King's Gambit", "e2e4 e7e5 f2f4 e5f4"},
    {"Sicilian Najdorf", "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6"},
    {"Accelerated Dragon", "e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g7g6"},
    {"Sicilian Kan", "e2e4 c7c5 g1f3 e7e6 d2d4 c5d4 f3d4 a7a6"},
    {"Closed Sicilian", "e2e4 c7c5 b1c3 b8c6 g2g3 g7g6"},
    {"Alapin", "e2e4 c7c5 c2c3 g8f6 e4e5 f6d5"},
    {"French Winawer", "e2e4 e7e6 d2d4 d7d5 b1c3 f8b4"},
    {"French Advance", "e2e4 e7e6 d2d4 d7d5 e4e5 c7c5"},
    {"French Tarrasch", "e2e4 e7e6 d2d4 d7d5 b1d2 g8f6"},
    {"Caro-Kann Advance", "e2e4 c7c6 d2d4 d7d5 e4e5 c8f5"},
    {"Caro-Kann Classical", "e2e4 c7c6 d2d4 d7d5 b1c3 d5e4 c3e4 c8f5"},
    {"Scandinavian", "e2e4 d7d5 e4d5 d8d5 b1c3 d5a5"},
    {"Alekhine", "e2e4 g8f6 e4e5 f6d5 d2d4 d7d6"},
    {"Pirc", "e2e4 d7d6 d2d4 g8f6 b1c3 g7g6"},
    {"Modern", "e2e4 g7g6 d2d4 f8g7 b1c3 d7d6"},
    {"Queen's Gambit Declined", "d2d4 d7d5 c2c4 e7e6 b1c3 g8f6 c1g5 f8e7"},
    {"Slav", "d2d4 d7d5 c2c4 c7c6 g1f3 g8f6 b1c3 d5c4"},
    {"Queen's Gambit Accepted", "d2d4 d7d5 c2c4 d5c4 g1f3 g8f6 e2e3 e7e6"},
    {"Nimzo-Indian", "d2d4 g8f6 c2c4 e7e6 b1c3 f8b4"},
    {"Queen's Indian", "d2d4 g8f6 c2c4 e7e6 g1f3 b7b6"},
    {"King's Indian", "d2d4 g8f6 c2c4 g7g6 b1c3 f8g7 e2e4 d7d6"},
    {"Grunfeld", "d2d4 g8f6 c2c4 g7g6 b1c3 d7d5"},
    {"Benoni", "d2d4 g8f6 c2c4 c7c5 d4d5 e7e6"},
    {"Dutch", "d2d4 f7f5 g2g3 g8f6 f1g2 e7e6"},
    {"Trompowsky", "d2d4 g8f6 c1g5 f6e4"},
    {"London", "d2d4 d7d5 g1f3 g8f6 c1f4 e7e6 e2e3 c7c5"},
    {"Catalan", "d2d4 g8f6 c2c4 e7e6 g2g3 d7d5 f1g2"},
    {"English Four Knights", "c2c4 e7e5 b1c3 g8f6 g1f3 b8c6"},
    {"Symmetrical English", "c2c4 c7c5 g1f3 g8f6 b1c3 b8c6"},
    {"Mikenas", "c2c4 g8f6 b1c3 e7e6 e2e4"},
    {"Reti", "g1f3 d7d5 g2g3 g8f6 f1g2 c7c6"},
    {"Reti Double Fianchetto", "g1f3 g8f6 c2c4 b7b6 g2g3 c8b7"},
    {"Larsen", "b2b3 e7e5 c1b2 b8c6"},
    {"Bird", "f2f4 d7d5 g1f3 g8f6 e2e3 g7g6"},
    {"Four Knights", "e2e4 e7e5 g1f3 b8c6 b1c3 g8f6"},
    {"Philidor", "e2e4 e7e5 g1f3 d7d6 d2d4 g8f6"},
    {"Sicilian Moscow", "e2e4 c7c5 g1f3 d7d6 f1b5 c8d7"},
    {"Rossolimo", "e2e4 c7c5 g1f3 b8c6 f1b5 g7g6"},
    {"Tarrasch Defence", "d2d4 d7d5 c2c4 e7e6 b1c3 c7c5"},
    {"Budapest", "d2d4 g8f6 c2c4 e7e5 d4e5 f6g4"},
    {"Chigorin", "d2d4 d7d5 c2c4 b8c6"},
    {"Two Knights Quiet", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 d2d3"},
    {"Torre", "d2d4 g8f6 g1f3 e7e6 c1g5 h7h6 g5h4"},
    {"Owen", "e2e4 b7b6 d2d4 c8b7 f1d3 e7e6"},
    {"English into Queen's Gambit", "c2c4 e7e6 b1c3 d7d5 d2d4 f8e7"},
    {"Colle", "d2d4 d7d5 e2e3 g8f6 f1d3 c7c5 c2c3"},
    {"Sicilian Taimanov", "e2e4 c7c5 g1f3 e7e6 b1c3 b8c6"},
};

}  // namespace vellara::strength
