#include "ui/variant_ghosts.h"

#include <algorithm>

#include "game/board.h"
#include "game/game_record.h"
#include "game/match.h"
#include "ui/scene.h"

namespace vellara {
namespace {

constexpr int kNoOwner = -1;  // the figure standing there now
constexpr int kVacated = -2;  // emptied by the line
// At half opacity and below: a ghost shows the board through it, never a real piece.
constexpr double kOpacity[kGhostPlies] = {0.50, 0.40, 0.32, 0.25};

}  // namespace

GhostLine BuildGhostLine(const PublishedVariant& variant, const BoardSnapshot& board, Army side,
                         int plies) {
  GhostLine line;
  if (variant.root != board || variant.side != side || variant.moves.empty()) return line;
  // Who stands on each square as the line goes on: the board's own figure, a ghost, or nobody.
  std::array<int, 64> owner;
  owner.fill(kNoOwner);
  BoardSnapshot squares = board;
  Army mover = side;
  const int shown = std::min<int>(plies, static_cast<int>(variant.moves.size()));
  for (int ply = 1; ply <= shown; ++ply) {
    const EngineMove& move = variant.moves[static_cast<std::size_t>(ply - 1)];
    const auto [from, to] = MoveSquares(move);
    if (from < 1 || from > 64 || to < 1 || to > 64) break;
    const std::size_t target = static_cast<std::size_t>(to - 1);
    if (squares[target] != 0) {
      if (owner[target] == kNoOwner) line.fadingSquares[target] = true;
      if (owner[target] >= 0) line.ghosts[static_cast<std::size_t>(owner[target])].fading = true;
    }
    const BoardSnapshot after = ApplyGameMove(squares, mover, move);
    owner[static_cast<std::size_t>(from - 1)] = kVacated;
    line.ghosts.push_back({ply, to, after[target], true, false});
    owner[target] = static_cast<int>(line.ghosts.size()) - 1;
    // A castling rook that jumped stands as a ghost of the same ply, without a marker.
    for (int square = 1; square <= 64; ++square) {
      const std::size_t i = static_cast<std::size_t>(square - 1);
      if (square == to || square == from || after[i] == squares[i] || after[i] == 0) continue;
      line.ghosts.push_back({ply, square, after[i], false, false});
      owner[i] = static_cast<int>(line.ghosts.size()) - 1;
    }
    for (std::size_t i = 0; i < 64; ++i) {
      if (after[i] == 0 && squares[i] != 0 && static_cast<int>(i) != from - 1) owner[i] = kVacated;
    }
    squares = after;
    mover = static_cast<Army>(-mover);
  }
  return line;
}

double GhostOpacity(int ply) {
  if (ply < 1 || ply > kGhostPlies) return 0.0;
  return kOpacity[ply - 1];
}

bool GhostsWanted(const Scene& scene) {
  const GameState& game = scene.Game().Turn();
  if (scene.Game().Settings().BestVariant != 1 || scene.View().screenMode != ScreenMode::Game)
    return false;
  if (game.SelectedSquare != 0 || game.SlideRunning) return false;
  return game.turnState == TurnState::kPlayerMove || game.turnState == TurnState::kComputerThinking;
}

const GhostLine& GhostCache::Line(bool wanted, const Match& match) {
  if (!wanted) return none_;
  PublishedVariant variant = match.Variant();
  const SceneBoard& board = match.Board();
  if (!valid_ || side_ != board.SideToMove || board_ != board.Squares ||
      variant_.root != variant.root || variant_.side != variant.side ||
      variant_.moves != variant.moves) {
    line_ = BuildGhostLine(variant, board.Squares, board.SideToMove);
    variant_ = std::move(variant);
    board_ = board.Squares;
    side_ = board.SideToMove;
    valid_ = true;
  }
  return line_;
}

}  // namespace vellara
