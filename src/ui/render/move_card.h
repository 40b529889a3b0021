// The card beside the large portrait that shows how the picked piece moves, while the
// pointer rests on the portrait.
#pragma once

namespace vellara {

class RenderContext;

struct ScreenBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool Contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// The body of the picked piece's portrait at its settled size; empty when none shows.
ScreenBox PortraitBox(const RenderContext& r);
// Where the card of the picked piece goes (beside the portrait), and its size.
ScreenBox MoveCardBox(const RenderContext& r);
// Draws the card when the portrait shows at its settled size, no window is open, and the
// pointer is on it.
void DrawMoveCard(const RenderContext& r);

}  // namespace vellara
