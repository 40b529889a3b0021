// The clipboard through SDL (the window system's CLIPBOARD selection on X11). SDL must be
// set up with its video subsystem, and events must be pumped for other programs to read
// what was put there. Only the .cpp includes SDL.
#pragma once

#include "platform/clipboard/clipboard.h"

namespace vellara {

class SdlClipboard final : public Clipboard {
 public:
  bool SetText(std::string_view text) override;
  std::optional<std::string> Text() override;
};

}  // namespace vellara
