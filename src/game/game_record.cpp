/*
 * Dates a game's start and replays moves on a plain snapshot the way the board plays them, so a
 * game can be rebuilt from its start and its moves.
 */
#include "game/game_record.h"

#include <ctime>

namespace vellara {

std::string TodaysDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return "????.??.??";
  char text[16];
  if (std::strftime(text, sizeof text, "%Y.%m.%d", &local) == 0) return "????.??.??";
  return text;
}

namespace {

// A cell's low four bits are its file and the rest its rank: cell 0 is square 57, and cell 116
// (file 4, rank 7) is square 5.
int SquareOfCell(Cell cell) {
  return 57 + (cell % 16) - 8 * (cell / 16);
}

void Put(BoardSnapshot& squares, int square, int code) {
  if (square >= 1 && square <= 64)
    squares[static_cast<std::size_t>(square - 1)] = static_cast<std::int8_t>(code);
}

}  // namespace

BoardSnapshot ApplyGameMove(const BoardSnapshot& before, Army side, const EngineMove& move) {
  BoardSnapshot after = before;
  const int from = SquareOfCell(move.from);
  const int to = SquareOfCell(move.to);
  const int code = side * move.kind;
  Put(after, to, code);
  Put(after, from, 0);
  int corner = 0, beside = 0;
  // Example: code 6 going from 61 to 63 empties corner 64 and puts a 4 on 62.
  if (code == 6 && from == 61) {
    if (to == 59) corner = 57, beside = 60;
    if (to == 63) corner = 64, beside = 62;
  } else if (code == -6 && from == 5) {
    if (to == 3) corner = 1, beside = 4;
    if (to == 7) corner = 8, beside = 6;
  }
  if (corner != 0) {
    Put(after, corner, 0);
    Put(after, beside, code > 0 ? 4 : -4);
  }
  return after;
}

}  // namespace vellara
