// A one-line notice that takes the game screen's status line for a few seconds (what a
// copy or a paste did, or why a paste was refused), then gives it back to the turn's text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellara {

inline constexpr int kNoticeTicks = 4 * 60;  // four seconds of process ticks

enum class NoticeKind { kDone, kRefused };

void ShowNotice(std::string_view text, NoticeKind kind);
void ClearNotice();
// One process tick: the notice's time runs down.
void TickNotice();
bool NoticeShown();
const std::string& NoticeText();
// The status line's colour while the notice shows.
std::uint32_t NoticeColour();

}  // namespace vellara
