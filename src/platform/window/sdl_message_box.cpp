/*
 * Shows a modal error box with no parent window; true when SDL reports success.
 */
#include "platform/window/sdl_message_box.h"

#include <SDL.h>

namespace vellara {

bool ShowErrorMessage(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace vellara
