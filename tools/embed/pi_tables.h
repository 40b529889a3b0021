// Blowfish's initial tables: the first 1042 32-bit words of pi's fractional hexadecimal
// digits, computed at build time so that the game does not spend a tenth of a second on
// them at every start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vellara::embed {

inline constexpr std::size_t kTableWords = 18 + 4 * 256;

std::array<std::uint32_t, kTableWords> ComputePiTables();

}  // namespace vellara::embed
