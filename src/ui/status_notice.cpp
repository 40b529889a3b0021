#include "ui/status_notice.h"

#include "ui/render/interface_style.h"

namespace vellara {

void StatusNotice::Show(std::string_view text, NoticeKind kind) {
  text_ = text;
  kind_ = kind;
  ticksLeft_ = kNoticeTicks;
}

void StatusNotice::Tick() {
  if (ticksLeft_ > 0 && --ticksLeft_ == 0) text_.clear();
}

std::uint32_t StatusNotice::Colour() const {
  // The status line's gold for what was done, a light red for a refusal.
  return kind_ == NoticeKind::kRefused ? 0xFF6A6AFFu : kStyleGold;
}

}  // namespace vellara
