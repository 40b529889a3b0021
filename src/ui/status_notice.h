// A one-line notice that takes the game screen's status line for a few seconds (what a
// copy or a paste did, or why a paste was refused), then gives it back to the turn's text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vellara {

inline constexpr int kNoticeTicks = 4 * 60;  // four seconds of process ticks

enum class NoticeKind { kDone, kRefused };

class StatusNotice {
 public:
  void Show(std::string_view text, NoticeKind kind);
  void Clear() { *this = {}; }
  // One process tick: the notice's time runs down.
  void Tick();
  bool Shown() const { return ticksLeft_ > 0; }
  const std::string& Text() const { return text_; }
  // The status line's colour while the notice shows.
  std::uint32_t Colour() const;

 private:
  std::string text_;
  NoticeKind kind_ = NoticeKind::kDone;
  int ticksLeft_ = 0;
};

}  // namespace vellara
