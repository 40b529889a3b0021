#include "ui/status_notice.h"

namespace vellara {
namespace {

struct Notice {
  std::string text;
  NoticeKind kind = NoticeKind::kDone;
  int ticksLeft = 0;
};
Notice notice;

}  // namespace

void ShowNotice(std::string_view text, NoticeKind kind) {
  notice.text = text;
  notice.kind = kind;
  notice.ticksLeft = kNoticeTicks;
}

void ClearNotice() {
  notice = {};
}

void TickNotice() {
  if (notice.ticksLeft > 0 && --notice.ticksLeft == 0) notice.text.clear();
}

bool NoticeShown() {
  return notice.ticksLeft > 0;
}

const std::string& NoticeText() {
  return notice.text;
}

std::uint32_t NoticeColour() {
  // The status line's yellow for what was done, a light red for a refusal.
  return notice.kind == NoticeKind::kRefused ? 0xFF6A6AFFu : 0xFF00FFFFu;
}

}  // namespace vellara
