// The system clipboard as the scene uses it: one text to put there, one text to read back.
// The program hands the scene the system's clipboard through this interface; tests hand
// in their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellara {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // False when the system refused the text.
  virtual bool SetText(std::string_view text) = 0;
  // nullopt when the clipboard holds no text or cannot be read.
  virtual std::optional<std::string> Text() = 0;
};

}  // namespace vellara
