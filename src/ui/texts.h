// Every text the scene shows outside the engine's output: menus, windows, options, toolbar
// tips, piece names, the game screen's fixed texts and the credits. Lookups with an index
// outside a table give the empty text (credits: a blank line), never a read past it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellara {

struct GameSettings;

inline constexpr std::array<std::string_view, 5> kMainMenuTexts = {"play game", "help", "options",
                                                                   "credits", "quit"};

// By "button" pattern 0..11.
inline constexpr std::array<std::string_view, 12> kToolbarTips = {"Black pieces at bottom",
                                                                  "White pieces at bottom",
                                                                  "Increase vellara pieces size",
                                                                  "Decrease vellara pieces size",
                                                                  "Hidden classic board",
                                                                  "Show classic board",
                                                                  "Increase classic board size",
                                                                  "Decrease classic board size",
                                                                  "Move back",
                                                                  "Move forward",
                                                                  "Back to Main Menu",
                                                                  "Moves of the game"};

// The Help screen's pages: their titles, the keys (the key, then what it does in a game)
// and the page turner.
inline constexpr std::array<std::string_view, 2> kHelpPageTitles = {"The toolbar", "Keys"};
inline constexpr std::string_view kHelpPreviousText = "Previous";
inline constexpr std::string_view kHelpNextText = "Next";
// "Page 1 of 2": {1} the page, {2} how many.
inline constexpr std::string_view kHelpPagePattern = "Page {1} of {2}";
std::string HelpPageText(int page, int pages, std::string_view pattern = kHelpPagePattern);
struct HelpKeyLine {
  std::string_view key;
  std::string_view text;
};
inline constexpr std::array<HelpKeyLine, 14> kHelpKeys = {{
    {"Esc", "Back to the title; the game waits"},
    {"0", "A new game at once"},
    {"1 / 2", "Figures larger / smaller"},
    {"4 / 5", "Classic board larger / smaller"},
    {"M", "The moves and the opening"},
    {"Ctrl+C", "Copy the game as PGN"},
    {"Ctrl+V", "Paste a FEN or PGN as a new game"},
    {"Click", "A piece, then a marked square"},
    {"Click", "Picked piece again: put it down"},
    {"Arrows", "A cursor; Enter or Space as a click"},
    {"e4, Nf3", "Type a move; Enter plays it, Esc drops it"},
    {"Tab", "Menus and windows: arrows or Tab, then Enter"},
    {"F2", "Speech on / off (moves, cursor)"},
    {"F3 / F4", "Speak the position / the clocks"},
}};
// Below the keys: the levels in a few lines.
inline constexpr std::array<std::string_view, 3> kHelpLevelLines = {
    "Difficulty: a time per move, or a level of the",
    "ladder from Beginner to Master, each shown with",
    "its rating, measured in games against Stockfish."};

// The status line's answer to the key F2.
inline constexpr std::string_view kSpeechOnNotice =
    "Speech on: F3 speaks the position, F4 the clocks";
inline constexpr std::string_view kSpeechOffNotice = "Speech off";

// The promotion chooser: its title, and the pieces by kind 2..5 (empty for any other).
inline constexpr std::string_view kPromotionTitle = "Promote to";
constexpr std::string_view PromotionPieceName(int kind) {
  constexpr std::array<std::string_view, 4> kNames = {"Knight", "Bishop", "Rook", "Queen"};
  return kind >= 2 && kind <= 5 ? kNames[static_cast<std::size_t>(kind - 2)] : std::string_view();
}

// The "Moves" window.
inline constexpr std::string_view kMovesTitle = "Moves";
inline constexpr std::string_view kNoMovesText = "No moves yet";
inline constexpr std::string_view kMovesHint = "Click a move to go to it.  Esc closes.";

inline constexpr std::array<std::string_view, 2> kQuitButtons = {" Cancel", " Quit"};
inline constexpr std::array<std::string_view, 3> kContinueButtons = {" Cancel", " Rematch",
                                                                     " Menu"};
inline constexpr std::string_view kQuitTitle = "Are you sure you want to quit?";
inline constexpr std::string_view kContinueTitle = "Please select to continue";
inline constexpr std::string_view kBackToMenuText = "Back to Menu";

// Options window rows 1..10 (index row - 1).
inline constexpr std::array<std::string_view, 10> kOptionLabels = {
    "Your Army",     "Difficulty", "Time Limit",    "Vellara Mode", "Background",
    "Classic Board", "Music",      "Sound Effects", "Best Variant", "Back to Menu"};

inline constexpr std::array<std::string_view, 2> kArmyTexts = {"Blondes", "Brunettes"};
// "Time Limit", then each level of the ladder (engine/ladder.h) with its measured rating.
inline constexpr std::array<std::string_view, 11> kDifficultyTexts = {
    "Time Limit",  "Beginner 550", "Learner 640", "Novice 870",  "Easy 1110",  "Casual 1350",
    "Medium 1590", "Club 1860",    "Hard 1910",   "Expert 2050", "Master 2290"};
// By TimeLimit itself, 0..7.
inline constexpr std::array<std::string_view, 8> kTimeLimitTexts = {
    "None",        "3 sec/move", "5 sec/move", "10 sec/move",
    "30 sec/move", "1 min/move", "2 min/move", "5 min/move"};
inline constexpr std::array<std::string_view, 2> kYesNoTexts = {"Yes", "No"};
inline constexpr std::array<std::string_view, 3> kBackgroundTexts = {"Fortress", "Town", "Library"};
inline constexpr std::array<std::string_view, 3> kClassicBoardTexts = {"None", "Wood", "Marble"};

// The value text of options row 1..9 for the current settings; empty for row 10 and for
// rows or values outside their tables.
std::string_view OptionValueText(const GameSettings& settings, int row);

// Piece name by signed code -6..6; empty for 0 and outside.
std::string_view PieceName(int code);

// Game screen.
inline constexpr std::string_view kStatusPlayerMove = "Your move?";
inline constexpr std::string_view kStatusThinking = "Please wait. Thinking...";
inline constexpr std::string_view kStatusSliding = "Movemenet...";
inline constexpr std::string_view kStatusGameOver = "Game Over. ";
inline constexpr std::string_view kResultDraw = "Draw";
inline constexpr std::string_view kResultBlondesWin = "Blondes wins";
inline constexpr std::string_view kResultBrunettesWin = "Brunettes wins";
inline constexpr std::string_view kStatusSelectPiece = "Please select piece";
// Before the turn's text while the side to move stands in check.
inline constexpr std::string_view kStatusCheckPrefix = "Check! ";

// The end-of-game window's title: how the game ended and who won.
inline constexpr std::string_view kEndCheckmateWon = "Checkmate. You win!";
inline constexpr std::string_view kEndCheckmateLost = "Checkmate. The computer wins.";
inline constexpr std::string_view kEndStalemate = "Stalemate. A draw.";
inline constexpr std::string_view kEndBareKings = "Only the kings remain. A draw.";
inline constexpr std::string_view kBestVariantPrefix = "Best variant: ";
inline constexpr std::string_view kClockSeparator = " : ";
inline constexpr std::string_view kVersionText = "v. 1.01a";

// "hh : mm : ss", each number with a leading "0" below 10; negative seconds count as 0.
std::string ClockText(std::int32_t seconds);

// Credits: 80 lines, each a text and a colour 0xAARRGGBB-as-written (FFAAAAAA headings).
inline constexpr int kCreditsLines = 80;
struct CreditsLine {
  std::string_view text;
  std::uint32_t colour;
};
// Line 1..80; outside that a blank white line.
CreditsLine CreditsLineAt(int line);

}  // namespace vellara
