// The perspective figure board: the last move, the king in check and the picked piece's
// destinations marked on their squares, the light pillars on the selected and hovered
// squares, the cross on a hovered square the picked piece cannot reach, and the figures
// standing on their squares, farther rows first.
#pragma once

#include <cstdint>

namespace vellara {

class RenderContext;

enum class HighlightKind { kPlain, kSelected };

void DrawFigureBoard(const RenderContext& r);
// Four short vertical pillars rising from the square's corners; the selected square's
// pulse with PulseHeight.
void DrawSquareHighlight(const RenderContext& r, int square, HighlightKind kind);
// The square filled in `colour` (see-through), under the figures.
void DrawSquareFill(const RenderContext& r, int square, std::uint32_t colour);
// A small disc at the square's centre: a square the picked piece can reach.
void DrawTargetMark(const RenderContext& r, int square);
// Two white lines joining the square's opposite corners.
void DrawSquareCross(const RenderContext& r, int square);
// The keyboard cursor: a gold frame around the square.
void DrawCursorFrame(const RenderContext& r, int square);
// The figure of `code` standing on the square's centre at its row's scale.
void DrawFigurePiece(const RenderContext& r, int square, int code);

}  // namespace vellara
