// The canvas's blending effects by name: the effect codes (gfx_canvas.h gives their bytes)
// that the scene and the graphics demo draw with.
#pragma once

#include <cstdint>

namespace vellara {

// (one, zero, add): replaces, alpha included; blending off.
inline constexpr std::uint32_t kEffectCopy = 1;
// (src alpha, one, add): adds the source times its alpha.
inline constexpr std::uint32_t kEffectAdd = 260;
// (zero, 1-src alpha, add): darkens by the source alpha.
inline constexpr std::uint32_t kEffectDarken = 1280;
// (src alpha, 1-src alpha, add): transparency.
inline constexpr std::uint32_t kEffectBlend = 1284;
// (src alpha, one, reverse subtract): subtracts the source colour times its alpha.
inline constexpr std::uint32_t kEffectSubtract = 65796;

}  // namespace vellara
