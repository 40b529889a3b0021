// The frame: the screen's own elements, the overlay, the promotion chooser, the pointer.
#include "ui/scene_render.h"

#include "game/match.h"
#include "ui/render/promotion_chooser.h"
#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"

namespace vellara {

void DeviceRender(const Scene& shown, GfxCanvas& canvas, GfxImages& images, GfxFonts& fonts) {
  const RenderContext r(shown, canvas, images, fonts);
  const Presentation& scene = r.View();
  switch (scene.screenMode) {
    case ScreenMode::Title:
      DrawTitleScreen(r);
      break;
    case ScreenMode::Game:
      DrawGameScreen(r);
      break;
    case ScreenMode::Credits:
      DrawCreditsScreen(r);
      break;
    case ScreenMode::Help:
      DrawHelpScreen(r);
      break;
    case ScreenMode::Startup:
      break;
  }
  DrawOverlay(r);
  // The chooser belongs to the game screen; a pending choice waits there.
  if (scene.screenMode == ScreenMode::Game &&
      r.Game().Turn().turnState == TurnState::kChoosePromotion) {
    DrawPromotionChooser(r);
  }
  r.Pattern("cursor", 0, scene.MouseX, scene.MouseY, kEffectBlend);
}

}  // namespace vellara
