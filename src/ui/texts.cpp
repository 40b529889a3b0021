/*
 * Answers the text lookups that take code rather than a single table read: option values, piece
 * names, the clock, credits lines and the Help page counter. Every table read goes through Pick,
 * which turns an index outside the table into the empty text.
 */
#include "ui/texts.h"

#include "game/settings.h"
#include "ui/render/interface_style.h"
#include "ui/text_catalog.h"

namespace vellara {
namespace {

template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& table, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
  return table[static_cast<std::size_t>(index)];
}

// Indexed by code + 6, so -6 is "Black King", 6 "White King", and 0 the empty text.
constexpr std::array<std::string_view, 13> kPieceNames = {
    "Black King", "Black Queen",  "Black Rook",   "Black Bishop", "Black Knight", "Black Pawn", "",
    "White Pawn", "White Knight", "White Bishop", "White Rook",   "White Queen",  "White King"};

// Nine groups of five lines: heading, blank, name, blank, blank.
constexpr std::array<std::string_view, 9> kCreditsHeadings = {
    "idea and programming:", "original graphic:", "sound production:", "music composer:",
    "sound producer:",       "website design:",   "testing:",          "project manager:",
    "special thanks:"};
// The five leading blanks indent each name under its heading.
constexpr std::array<std::string_view, 9> kCreditsNames = {
    "     the Vellara Chess team",          "     the Vellara Chess art team",
    "     the Vellara Chess sound team",    "     the Vellara Chess music team",
    "     the Vellara Chess sound team",    "     the Vellara Chess web team",
    "     the Vellara Chess test team",     "     the Vellara Chess team",
    "     everyone who plays Vellara Chess"};

// A single space, not the empty text, for every blank credits line.
constexpr std::string_view kBlank = " ";
// The headings in the title's gold, the names in cream, as every text over the scene.
constexpr std::uint32_t kCreditsHeadingColour = kStyleGold;
constexpr std::uint32_t kCreditsNameColour = kStyleCream;

void AppendTwoDigits(std::string& out, std::int32_t value) {
  if (value < 10) out += '0';
  out += std::to_string(value);
}

}  // namespace

// Most settings count from 1, hence the - 1; TimeLimit counts from 0 and indexes its table as it
// is. Army 1 gives "Blondes", Difficulty 1 "Time Limit".
std::string_view OptionValueText(const GameSettings& s, int row) {
  switch (row) {
    case 1:
      return Pick(kArmyTexts, s.Army - 1);
    case 2:
      return Pick(kDifficultyTexts, s.Difficulty - 1);
    case 3:
      return Pick(kTimeLimitTexts, s.TimeLimit);
    case 4:
      return Pick(kYesNoTexts, s.VellaraMode.load(std::memory_order_relaxed) - 1);
    case 5:
      return Pick(kBackgroundTexts, s.Background - 1);
    case 6:
      return Pick(kClassicBoardTexts, s.ClassicBoard - 1);
    case 7:
      return Pick(kYesNoTexts, s.Music - 1);
    case 8:
      return Pick(kYesNoTexts, s.SoundEffects - 1);
    case 9:
      return Pick(kYesNoTexts, s.BestVariant - 1);
    default:
      return {};
  }
}

std::string_view PieceName(int code) {
  return Pick(kPieceNames, code + 6);
}

// 3725 seconds: hours 1, minutes (3725 - 3600) / 60 = 2, rest 5, giving "01 : 02 : 05"; 100 hours
// or more print three digits.
std::string ClockText(std::int32_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int32_t hours = seconds / 3600;
  const std::int32_t minutes = (seconds - 3600 * hours) / 60;
  const std::int32_t rest = seconds - 3600 * hours - 60 * minutes;
  std::string out;
  AppendTwoDigits(out, hours);
  out += kClockSeparator;
  AppendTwoDigits(out, minutes);
  out += kClockSeparator;
  AppendTwoDigits(out, rest);
  return out;
}

CreditsLine CreditsLineAt(int line) {
  if (line < 1 || line > kCreditsLines) return {kBlank, kCreditsNameColour};
  const std::uint32_t colour =
      (line - 1) % 5 == 0 && line <= 56 ? kCreditsHeadingColour : kCreditsNameColour;
  if (line <= 45) {
    const int group = (line - 1) / 5;
    const int within = (line - 1) % 5;
    if (within == 0) return {kCreditsHeadings[static_cast<std::size_t>(group)], colour};
    if (within == 2) return {kCreditsNames[static_cast<std::size_t>(group)], colour};
  }
  return {kBlank, colour};
}

// The page counts from 0, so page 0 of 2 reads "Page 1 of 2".
std::string HelpPageText(int page, int pages, std::string_view pattern) {
  return FillIn(pattern, {std::to_string(page + 1), std::to_string(pages)});
}

}  // namespace vellara
