// Standard algebraic notation (SAN) for the game's moves, as PGN readers expect it: piece
// letter, the origin's file, rank or both when another piece of that kind could go to the
// same square, "x" for captures, "=Q" for promotions, "O-O" and "O-O-O", "+" for check
// and "#" for mate. Legality, check and mate are the engine's, under the game's rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "engine/vellara_rule.h"

namespace vellara {

// `move` must be legal for `side` on `before` under `rule`.
std::string SanText(const BoardSnapshot& before, Army side, const EngineMove& move,
                    VellaraRule rule = {});

// The legal move of `side` on `board` that a SAN token names; nullopt when none or more
// than one does. Lenient the way PGN readers are: "0-0" for "O-O", "x" and "=" optional,
// check marks and "!?" annotations ignored, extra disambiguation allowed, coordinates
// ("g1f3") read as the move between the squares, a promotion without its piece taken as a
// queen.
std::optional<EngineMove> ParseSan(const BoardSnapshot& board, Army side, std::string_view token,
                                   VellaraRule rule = {});

// Every legal move the token could name, read as ParseSan reads it, coordinates included
// ("g1f3", "e7e8q": the move between the two squares, whatever piece makes it); nullopt when
// the token cannot be read as a move at all.
std::optional<std::vector<EngineMove>> SanMatches(const BoardSnapshot& board, Army side,
                                                  std::string_view token, VellaraRule rule = {});

}  // namespace vellara
