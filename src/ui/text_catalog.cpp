/*
 * Replaces numbered places in a pattern with the given values.
 */
#include "ui/text_catalog.h"

namespace vellara {

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only one digit 1..9 in braces is a place; "{1}" takes the first value, and a place beyond
    // the values, as "{3}" with two, stays as written.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < values.size()) {
        out += *(values.begin() + index);
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace vellara
