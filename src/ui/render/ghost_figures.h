// The best variant drawn into the figure board: see-through figures on their target
// squares, interleaved with the board's figures from far to near, figures the line takes
// fading in and out, and a numbered marker in the mover's army colour at each ghost's base.
#pragma once

namespace vellara {

class RenderContext;
struct GhostLine;

// A board figure the line takes: drawn see-through, its opacity following the pulse.
void DrawFadingFigure(const RenderContext& r, int square, int code);
// The ghosts standing on `square`, earlier plies first.
void DrawGhostsOn(const RenderContext& r, const GhostLine& line, int square);
// The ply markers, over all figures so that none hides a number.
void DrawGhostMarkers(const RenderContext& r, const GhostLine& line);

}  // namespace vellara
