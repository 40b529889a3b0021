// The Help screen's pages on their panel: the toolbar's buttons with their tips on the
// first, the keys and the levels on the second, turned by the buttons at the panel's foot,
// the left and right arrows or Page Up and Page Down.
#pragma once

#include "ui/board_geometry.h"

namespace vellara {

struct Presentation;

inline constexpr int kHelpPages = 2;
inline constexpr int kHelpTitleY = 50;

// Page 1: the twelve buttons in two columns of six, each with its tip to the right.
inline constexpr int kHelpLegendTop = 106;
inline constexpr int kHelpLegendPitch = 84;
inline constexpr int kHelpLegendRows = 6;
inline constexpr int kHelpTipOffset = 60;  // from the button's left edge; 12 lower than it
constexpr Point HelpButtonAt(int pattern) {
  return {72 + 468 * (pattern / kHelpLegendRows),
          kHelpLegendTop + kHelpLegendPitch * (pattern % kHelpLegendRows)};
}

// Page 2: the keys in rows, the levels' lines below them.
inline constexpr int kHelpKeyTop = 106;
inline constexpr int kHelpKeyPitch = 31;  // fourteen rows and the levels above the turner
inline constexpr int kHelpKeyX = 120;
inline constexpr int kHelpKeyTextX = 260;
inline constexpr int kHelpLevelPitch = 26;

// The page turner at the panel's foot: a button on each side, the page's number between.
struct HelpButtonBox {
  int left, top, width, height;
  constexpr bool Contains(int x, int y) const {
    return x > left && x < left + width && y > top && y < top + height;
  }
};
inline constexpr HelpButtonBox kHelpPreviousButton = {64, 638, 150, 40};
inline constexpr HelpButtonBox kHelpNextButton = {810, 638, 150, 40};
inline constexpr int kHelpPageNumberY = 650;

// -1 over "Previous", +1 over "Next", 0 elsewhere; a button the page does not show (no page
// before the first, none after the last) counts as elsewhere.
int HelpTurnAt(int page, int x, int y);

// Turns by `step` pages, staying within the first and the last.
void TurnHelpPage(Presentation& view, int step);

}  // namespace vellara
