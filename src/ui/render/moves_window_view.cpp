// The "Moves" window: its panel, the title, the opening's name, the rows of moves with the
// current one lit and the hovered one framed, the moves taken back dimmed, the scroll bar
// and a line on how to use it.
#include <string>
#include <string_view>
#include <vector>

#include "ui/moves_window.h"
#include "ui/render/render_context.h"
#include "ui/render/screen_layers.h"
#include "ui/scene.h"
#include "ui/texts.h"

namespace vellara {
namespace {

using Layout = MovesWindowLayout;

constexpr std::uint32_t kShadow = 0xFF000000u;
constexpr std::uint32_t kGold = 0xFF5CC4EEu;
constexpr std::uint32_t kCream = 0xFFCCE8F5u;
constexpr std::uint32_t kTakenBack = 0xFF9AAAB4u;  // the moves taken back, the help line
constexpr std::uint32_t kPanelFallback = 0xF216243Au;  // walnut, when the art is missing
constexpr std::uint32_t kCurrentLight = 0xB0306FA0u;   // warm brass behind the current move
constexpr std::uint32_t kHoverLight = 0x60CCE8F5u;
constexpr std::uint32_t kTrack = 0x90000000u;
constexpr std::uint32_t kThumb = 0xFF4C9CD2u;

// The opening's name in at most two lines of the given width, broken between words; what
// does not fit ends in "...".
std::vector<std::string> OpeningLines(const RenderContext& r, const std::string& text, int width) {
  std::vector<std::string> lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    at = end + 1;
    std::string& line = lines.back();
    const std::string joined = line.empty() ? word : line + " " + word;
    if (r.TextWidth(3, joined) <= width || line.empty()) {
      line = joined;
    } else if (lines.size() < 2) {
      lines.push_back(word);
    } else {
      while (!line.empty() && r.TextWidth(3, line + "...") > width) line.pop_back();
      line += "...";
      break;
    }
  }
  return lines;
}

void DrawPanel(const RenderContext& r) {
  int width = 0, height = 0;
  if (r.PatternSize("window_2", 0, width, height)) {
    r.Pattern("window_2", 0, Layout::kLeft, Layout::kTop, kEffectBlend);
  } else {
    r.FillRect(Layout::kLeft, Layout::kTop, Layout::kWidth, Layout::kHeight, kPanelFallback,
               kEffectBlend);
  }
  const int titleX = Layout::kLeft + (Layout::kWidth - r.TextWidth(0, kMovesTitle)) / 2;
  r.Text(0, kMovesTitle, titleX, Layout::kTitleY, kGold, kGold);
}

void DrawOpening(const RenderContext& r, const MoveRecord& record) {
  if (!record.opening) return;
  const std::string text = OpeningTitle(*record.opening);
  const std::vector<std::string> lines = OpeningLines(r, text, Layout::kTextWidth);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = r.TextWidth(3, lines[i]);
    r.ShadowText(3, lines[i], Layout::kLeft + (Layout::kWidth - width) / 2,
                 Layout::kOpeningY + Layout::kOpeningLineHeight * static_cast<int>(i), kShadow,
                 kCream);
  }
}

void DrawMove(const RenderContext& r, const MoveRecord& record, std::string_view san, int ply,
              int x, int y) {
  if (ply < 0) {
    // The game began with the Brunettes to move: the first row has no move of the Blondes.
    r.ShadowText(2, "...", x, y + 2, kShadow, kTakenBack);
    return;
  }
  const int boxLeft = x - 6;
  if (ply == record.onBoard - 1)
    r.FillRect(boxLeft, y, Layout::kMoveWidth, Layout::kRowHeight - 1, kCurrentLight, kEffectBlend);
  if (ply == r.View().movesWindow.hoverPly) {
    r.FillRect(boxLeft, y, Layout::kMoveWidth, Layout::kRowHeight - 1, kHoverLight, kEffectBlend);
  }
  r.ShadowText(2, san, x, y + 2, kShadow, ply < record.onBoard ? kCream : kTakenBack);
}

void DrawRows(const RenderContext& r, const MoveRecord& record) {
  const int rows = static_cast<int>(record.rows.size());
  if (rows == 0) {
    const int width = r.TextWidth(2, kNoMovesText);
    r.ShadowText(2, kNoMovesText, Layout::kLeft + (Layout::kWidth - width) / 2,
                 Layout::kRowsTop + 4, kShadow, kTakenBack);
    return;
  }
  const int top = ClampedTopRow(rows, r.View().movesWindow.topRow);
  for (int i = 0; i < Layout::kRowsShown && top + i < rows; ++i) {
    const MoveRecordRow& row = record.rows[static_cast<std::size_t>(top + i)];
    const int y = Layout::kRowsTop + Layout::kRowHeight * i;
    const std::string number = std::to_string(row.number) + ".";
    r.ShadowText(2, number, Layout::kNumberRight - r.TextWidth(2, number), y + 2, kShadow, kGold);
    DrawMove(r, record, row.blondes, row.blondesPly, Layout::kBlondesX, y);
    if (row.brunettesPly >= 0)
      DrawMove(r, record, row.brunettes, row.brunettesPly, Layout::kBrunettesX, y);
  }
  const ScrollThumb thumb = MovesScrollThumb(rows, top);
  if (thumb.height > 0) {
    r.FillRect(Layout::kScrollLeft, Layout::kRowsTop, Layout::kScrollWidth,
               Layout::kRowsBottom - Layout::kRowsTop, kTrack, kEffectBlend);
    r.FillRect(Layout::kScrollLeft + 2, thumb.top + 2, Layout::kScrollWidth - 4, thumb.height - 4,
               kThumb, kEffectBlend);
  }
}

}  // namespace

void DrawMovesWindow(const RenderContext& r) {
  const MoveRecord& record = r.SceneShown().MoveList();
  DrawPanel(r);
  DrawOpening(r, record);
  DrawRows(r, record);
  const int width = r.TextWidth(3, kMovesHint);
  r.ShadowText(3, kMovesHint, Layout::kLeft + (Layout::kWidth - width) / 2, Layout::kHintY, kShadow,
               kTakenBack);
}

}  // namespace vellara
