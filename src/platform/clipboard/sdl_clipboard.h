// The clipboard through SDL (the window system's CLIPBOARD selection on X11). SDL must be
// set up with its video subsystem, and events must be pumped for other programs to read
// what was put there. Only the .cpp includes SDL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vellara {

class SdlClipboard {
 public:
  // False when the system refused the text.
  bool SetText(std::string_view text);
  // nullopt when the clipboard holds no text or cannot be read.
  std::optional<std::string> Text();
};

}  // namespace vellara
