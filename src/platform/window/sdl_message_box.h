// The program's error message box (error icon, one OK button), shown with SDL. Only the
// .cpp includes SDL.
#pragma once

#include <string>

namespace vellara {

// False when there was no display to show it on.
bool ShowErrorMessage(const std::string& title, const std::string& text);

}  // namespace vellara
