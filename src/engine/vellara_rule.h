// The game's one optional rule, Vellara Mode: queens also jump like knights. A position
// carries it as a fixed value, or as the game's live setting (value 1 is on), which its
// generation reads afresh at every attack test and every list, so that a change of the
// setting reaches a search that is already running.
#pragma once

#include <atomic>
#include <cstdint>

namespace vellara {

class VellaraRule {
 public:
  constexpr VellaraRule() = default;  // off
  static constexpr VellaraRule Fixed(bool on) {
    VellaraRule rule;
    rule.fixedOn_ = on;
    return rule;
  }
  // The setting must outlive every position that carries the rule.
  static VellaraRule Following(const std::atomic<std::int32_t>& setting) {
    VellaraRule rule;
    rule.setting_ = &setting;
    return rule;
  }

  // A stale read of a live setting is harmless: the next generation reads it again.
  bool On() const {
    return setting_ != nullptr ? setting_->load(std::memory_order_relaxed) == 1 : fixedOn_;
  }

 private:
  const std::atomic<std::int32_t>* setting_ = nullptr;
  bool fixedOn_ = false;
};

}  // namespace vellara
