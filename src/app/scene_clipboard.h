// The system's clipboard as the scene's Clipboard: the platform's clipboard knows nothing
// of the scene, so the program hands it over through this adapter.
#pragma once

#include "platform/clipboard/sdl_clipboard.h"
#include "ui/clipboard.h"

namespace vellara {

class SceneClipboard final : public Clipboard {
 public:
  explicit SceneClipboard(SdlClipboard& clipboard) : clipboard_(clipboard) {}
  bool SetText(std::string_view text) override { return clipboard_.SetText(text); }
  std::optional<std::string> Text() override { return clipboard_.Text(); }

 private:
  SdlClipboard& clipboard_;
};

}  // namespace vellara
