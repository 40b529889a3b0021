/*
 * Wraps SDL's clipboard, copying text into a terminated string before setting it, and into a
 * std::string before freeing SDL's copy.
 */
#include "platform/clipboard/sdl_clipboard.h"

#include <SDL.h>

#include <string>

namespace vellara {

bool SdlClipboard::SetText(std::string_view text) {
  const std::string copy(text);  // SDL wants a terminated string
  return SDL_SetClipboardText(copy.c_str()) == 0;
}

std::optional<std::string> SdlClipboard::Text() {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return std::nullopt;
  std::string result(text);
  SDL_free(text);
  return result;
}

}  // namespace vellara
