// Games as PGN, the text chess programs exchange: writing the game on the board with its
// tags, the game's own rules stated in a Variant tag and a comment, and the moves in SAN;
// reading a pasted FEN or PGN back into a position the game can play.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fen.h"
#include "engine/types.h"
#include "engine/vellara_rule.h"

namespace vellara {

struct PgnGame {
  std::string date = "????.??.??";
  Army playerArmy = kBlondes;
  BoardSnapshot start = kStartSnapshot;
  Army startSide = kBlondes;
  std::vector<EngineMove> moves;  // from the start, alternating from startSide
  bool vellaraMode = false;       // queens also jump like knights
};

inline constexpr std::string_view kPgnEvent = "Vellara Chess";
inline constexpr std::string_view kPgnPlayer = "Player";
inline constexpr std::string_view kPgnComputer = "Computer";

// "1-0", "0-1", "1/2-1/2" when the final position is checkmate or a draw, else "*".
std::string PgnResult(const PgnGame& game);

// The whole record: the seven standard tags, Variant, SetUp and FEN when the game did not
// begin from the initial position with the Blondes to move, the rules' comment, the moves
// and the result, lines of at most 79 characters.
std::string WritePgn(const PgnGame& game);

// A FEN for the start of a PGN: board, side, the castlings the board allows (king on its
// e-square, own rook in the corner), no en-passant square.
std::string PgnFen(const BoardSnapshot& board, Army side);

// The board and side to move after the game's moves.
BoardSnapshot FinalBoard(const PgnGame& game, Army& side);

// Why the game cannot be played from this position (one line), or empty when it can: one
// king per army, at most sixteen pieces per army, no pawn on the first or last rank, the
// side not to move not in check, and the side to move with a legal move.
std::string PlayabilityProblem(const BoardSnapshot& board, Army side, VellaraRule rule = {});

// A pasted text: a FEN, or a PGN whose final position is taken. The position, or why not.
struct PastedPosition {
  std::optional<FenPosition> position;
  std::string error;  // one line
};
PastedPosition ReadPastedPosition(std::string_view text, VellaraRule rule = {});

}  // namespace vellara
