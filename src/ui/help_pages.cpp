/*
 * Maps a click on the page turner to a step of -1, 0 or +1, and keeps the page within
 * 0..kHelpPages-1.
 */
#include "ui/help_pages.h"

#include <algorithm>

#include "ui/presentation.h"

namespace vellara {

int HelpTurnAt(int page, int x, int y) {
  if (page > 0 && kHelpPreviousButton.Contains(x, y)) return -1;
  if (page < kHelpPages - 1 && kHelpNextButton.Contains(x, y)) return 1;
  return 0;
}

void TurnHelpPage(Presentation& view, int step) {
  view.helpPage = std::clamp(view.helpPage + step, 0, kHelpPages - 1);
}

}  // namespace vellara
