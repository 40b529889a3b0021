// What the launcher shows: its picture, the start button in its normal, hover, pushed and
// focused looks, and the full-screen box, empty or ticked, lit under the mouse, pressed
// and focused, drawn into a 630 x 360 frame. The looks are the content build's wood and
// bronze, in the scene's style: a walnut plate with a cream caption, lit gold with an ink
// caption under the mouse; without them the controls are plain panels in the same colours.
#pragma once

#include "app/launcher.h"
#include "app/launcher_art.h"
#include "app/launcher_font.h"
#include "ui/render/interface_style.h"
#include "ui/text_catalog.h"

namespace vellara {

inline constexpr std::uint32_t kSilver = 0xFFC0C0C0u;

// The patterns of the two controls' records.
enum LauncherButtonLook : int { kButtonNormal, kButtonHover, kButtonPushed, kButtonFocus };
// The box's looks come in pairs, empty then ticked: kBoxEmpty + (ticked ? 1 : 0).
enum LauncherBoxLook : int { kBoxEmpty, kBoxHover = 2, kBoxPressed = 4, kBoxFocus = 6 };

struct LauncherLooks {
  LauncherSprites button;
  LauncherSprites box;
};

// Captions as the font tints them (0x00BBGGRR): cream over a dark shadow on a walnut
// plate, ink on a lit one.
inline constexpr std::uint32_t kCaptionCream = kStyleCream & 0xFFFFFFu;
inline constexpr std::uint32_t kCaptionShadow = kStyleShadow & 0xFFFFFFu;
inline constexpr std::uint32_t kCaptionInk = kStyleInk & 0xFFFFFFu;

// Where a control's look is drawn: its pattern centred on the control's hit area, or the
// hit area itself without a pattern.
LauncherRect LookArea(const LauncherRect& control, const LauncherSprites& sprites);

// `background` may be empty (a picture that did not decode): the window stays silver.
void ComposeLauncher(const Launcher& launcher, const PixelFrame& background,
                     const LauncherFont& font, const LauncherLooks& looks, PixelFrame& frame);
// The same with the captions in the player's language.
void ComposeLauncher(const Launcher& launcher, const PixelFrame& background,
                     const LauncherFont& font, const LauncherLooks& looks, PixelFrame& frame,
                     const TextCatalog& catalog);

}  // namespace vellara
