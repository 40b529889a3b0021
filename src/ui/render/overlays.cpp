// The windows over the screens: main menu, quit confirmation, end-of-game choice, options
// and the "Back to Menu" button.
#include <cstdint>
#include <span>
#include <string_view>

#include "game/match.h"
#include "ui/render/interface_style.h"
#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"
#include "ui/status_text.h"
#include "ui/texts.h"

namespace vellara {
namespace {

// The dialog window's art: 452 pixels wide, drawn at (287, 277).
constexpr int kDialogLeft = 287;
constexpr int kDialogWidth = 452;

int RowY(int row) {
  return 70 + 40 * (row - 1);
}

// The menu in the title's gold; the entry under the pointer on a lit plate.
void DrawMainMenu(const RenderContext& r, int hover) {
  for (int row = 1; row <= static_cast<int>(kMainMenuTexts.size()); ++row) {
    const std::string_view text = kMainMenuTexts[static_cast<std::size_t>(row - 1)];
    if (row == hover) {
      DrawPlate(r, 50, RowY(row) - 4, 146, 34, true);
      r.Text(0, text, 60, RowY(row), kStyleInk, kStyleInk);
    } else {
      r.Text(0, text, 60, RowY(row), kStyleGold, kStyleGoldDeep);
    }
  }
}

// The dialog window with its title centred and a row of buttons; `left` is the first
// button's x. The whole window moves by `shift`.
void DrawDialog(const RenderContext& r, std::string_view title,
                std::span<const std::string_view> labels, int left, int hover, Point shift = {}) {
  r.Pattern("window_1", 0, kDialogLeft + shift.x, 277 + shift.y, kEffectBlend);
  const int titleX = kDialogLeft + (kDialogWidth - r.TextWidth(2, title)) / 2;
  r.ShadowText(2, title, titleX + shift.x, 348 + shift.y, kStyleShadow, kStyleCream);
  for (int i = 1; i <= static_cast<int>(labels.size()); ++i) {
    const int x = left + 100 * (i - 1) + shift.x;
    DrawPlateLabel(r, 2, labels[static_cast<std::size_t>(i - 1)], x, 397 + shift.y, 98, 30,
                   i == hover);
  }
}

// The continue window: at the end of a game beside the board, titled with how the game
// ended; otherwise in the middle with its question.
void DrawContinueWindow(const RenderContext& r, int hover) {
  const std::string_view end = r.Game().Turn().turnState == TurnState::kGameOver
                                   ? EndWindowTitle(r.Game())
                                   : std::string_view();
  DrawDialog(r, end.empty() ? kContinueTitle : end, kContinueButtons, 364, hover,
             r.View().continueShift);
}

// The options on their panel: the labels in cream, the values in gold, the row under the
// pointer on a lit plate, "Back to Menu" a button of its own.
void DrawOptions(const RenderContext& r, int hover) {
  DrawPanel(r, "window_3", kOptionsPanelLeft, kOptionsPanelTop, kOptionsPanelWidth,
            kOptionsPanelHeight);
  for (int row = 1; row <= static_cast<int>(kOptionLabels.size()); ++row) {
    const std::string_view label = kOptionLabels[static_cast<std::size_t>(row - 1)];
    const int y = RowY(row);
    const bool lit = row == hover;
    if (row == 10) {
      DrawPlateLabel(r, 2, label, 58, y - 4, 296, 30, lit);
      continue;
    }
    const std::string_view value = OptionValueText(r.Game().Settings(), row);
    if (lit) {
      DrawPlate(r, 54, y - 4, 304, 30, true);
      r.Text(2, label, 60, y, kStyleInk);
      r.Text(2, value, 230, y, kStyleInk);
    } else {
      r.ShadowText(2, label, 60, y, kStyleShadow, kStyleCream);
      r.ShadowText(2, value, 230, y, kStyleShadow, kStyleGold);
    }
  }
}

}  // namespace

void DrawOverlay(const RenderContext& r) {
  const Presentation& scene = r.View();
  const int hover = scene.OverlayHover;
  switch (scene.overlayKind) {
    case OverlayKind::NoOverlay:
      return;
    case OverlayKind::MainMenu:
      return DrawMainMenu(r, hover);
    case OverlayKind::QuitConfirm:
      return DrawDialog(r, kQuitTitle, kQuitButtons, 413, hover);
    case OverlayKind::ContinueWindow:
      return DrawContinueWindow(r, hover);
    case OverlayKind::OptionsWindow:
      return DrawOptions(r, hover);
    case OverlayKind::MovesWindow:
      return DrawMovesWindow(r);
    case OverlayKind::BackToMenuButton:
      return DrawPlateLabel(r, 2, kBackToMenuText, 880, 722, 136, 32, hover == 1);
  }
}

}  // namespace vellara
