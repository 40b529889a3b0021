/*
 * Trims blanks from text that was read, and builds text to keep line by line: the constructor
 * writes the header line, each Line call appends one pair, and Text hands back the whole.
 */
#include "game/key_value_text.h"

namespace vellara {

std::string_view TrimmedBlanks(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

KeyValueText::KeyValueText(std::string_view header, int version) : text_(header) {
  text_ += ' ';
  text_ += std::to_string(version);
  text_ += '\n';
}

void KeyValueText::Line(std::string_view key, std::string_view value) {
  text_ += key;
  text_ += " = ";
  text_ += value;
  text_ += '\n';
}

}  // namespace vellara
