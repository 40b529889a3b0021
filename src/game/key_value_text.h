// The plain text both kept files are written in: a header word with a version number on
// the first line, then one "key = value" line for each value.
#pragma once

#include <string>
#include <string_view>

namespace vellara {

// The text without the blanks, tabs and carriage returns around it.
std::string_view TrimmedBlanks(std::string_view text);

class KeyValueText {
 public:
  KeyValueText(std::string_view header, int version);
  void Line(std::string_view key, std::string_view value);
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vellara
