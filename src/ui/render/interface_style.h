// The one look of everything drawn over the scene: the colours of the texts (the title's
// gold, a warm cream, a dark shadow under both), the wood-and-bronze plates of buttons and
// hovered rows, and the framed panels the content build draws. Every window and screen
// text takes its colours from here.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellara {

class RenderContext;

// Colours as the canvas takes them: alpha, blue, green, red from the high byte down.
inline constexpr std::uint32_t kStyleGold = 0xFF62C4ECu;       // the title's gold
inline constexpr std::uint32_t kStyleGoldDeep = 0xFF5AB4E4u;   // its shade, a gradient's foot
inline constexpr std::uint32_t kStyleCream = 0xFFD2EAF6u;      // labels and values
inline constexpr std::uint32_t kStyleShadow = 0xFF000000u;     // under every text
inline constexpr std::uint32_t kStyleInk = 0xFF10243Au;        // text on a lit gold plate
inline constexpr std::uint32_t kStyleDim = 0xFF8A9CA8u;        // what is not in play now
inline constexpr std::uint32_t kStyleBrass = 0xFF4C9CD2u;      // frames
inline constexpr std::uint32_t kStyleBrassDark = 0xFF1E4A6Eu;  // a frame's shaded side

// The panels' places: the options behind their rows (x 60..352, y 70..430), the promotion
// chooser beside the board, help and credits over their backgrounds.
inline constexpr int kOptionsPanelLeft = 36;
inline constexpr int kOptionsPanelTop = 46;
inline constexpr int kOptionsPanelWidth = 344;
inline constexpr int kOptionsPanelHeight = 440;
inline constexpr int kPromotionPanelLeft = 700;
inline constexpr int kPromotionPanelTop = 196;
inline constexpr int kPromotionPanelWidth = 300;
inline constexpr int kPromotionPanelHeight = 480;
inline constexpr int kHelpPanelLeft = 24;
inline constexpr int kHelpPanelTop = 24;
inline constexpr int kHelpPanelWidth = 976;
inline constexpr int kHelpPanelHeight = 688;

// A button or a hovered row: a dark walnut plate in a brass frame; lit, a warm gold plate
// with a bright rim that reads as a pressed-in light.
void DrawPlate(const RenderContext& r, int left, int top, int width, int height, bool lit);

// A label centred on a plate, in cream (ink on a lit plate), with its shadow.
void DrawPlateLabel(const RenderContext& r, int font, std::string_view label, int left, int top,
                    int width, int height, bool lit);

// A line of text over the painted scene (the status line, the best variant, the picked
// piece's name) on a dark plate of its own width, so that it reads on any background.
void DrawTextOnPlate(const RenderContext& r, int font, std::string_view text, int x, int y,
                     std::uint32_t colour);

// A framed panel drawn by the content build ("window_2" and the like), or, where the
// archive lacks it, a dark plate of the same size so that the texts stay legible.
void DrawPanel(const RenderContext& r, std::string_view image, int left, int top, int width,
               int height);

}  // namespace vellara
