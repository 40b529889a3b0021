/*
 * Collects every text a player reads or hears by walking the tables and constants in a fixed order
 * through add, which skips texts of blanks only and keeps each text once, with the note of its
 * first appearance. The vector keeps the texts in the order they were first met.
 */
#include "ui/translatable_texts.h"

#include <algorithm>

#include "ui/game_transfer.h"
#include "ui/move_diagram.h"
#include "ui/speech_phrases.h"
#include "ui/texts.h"
#include "ui/typed_move.h"

namespace vellara {

std::vector<TranslatableText> TranslatableTexts() {
  std::vector<TranslatableText> all;
  const auto add = [&](std::string_view text, std::string_view where) {
    // Empty and all-space texts are skipped, such as the credits' blank lines and piece code 0's
    // empty name.
    if (text.find_first_not_of(' ') == std::string_view::npos) return;
    // A linear scan where the first note wins: "Time Limit" keeps the options row's note rather
    // than the difficulty's, and "None" the time limit's rather than the board style's.
    const bool known = std::any_of(all.begin(), all.end(),
                                   [&](const TranslatableText& t) { return t.text == text; });
    if (!known) all.push_back({text, where});
  };
  // Adds each text of any range of string_views under one note.
  const auto table = [&](const auto& texts, std::string_view where) {
    for (std::string_view text : texts) add(text, where);
  };
  table(kMainMenuTexts, "the title screen's menu");
  table(kOptionLabels, "the options window: a row's name");
  table(kArmyTexts, "the options window: the army");
  table(kDifficultyTexts, "the options window: the difficulty (a level's name and rating)");
  table(kTimeLimitTexts, "the options window: the computer's time a move");
  table(kYesNoTexts, "the options window: a value");
  table(kBackgroundTexts, "the options window: the background picture");
  table(kClassicBoardTexts, "the options window: the small board's style");
  // Also an options row label, so this adds nothing new and the row's note stays.
  add(kBackToMenuText, "a button back to the title's menu");
  add(kQuitTitle, "the quit question");
  // " Cancel" is in both button tables; only the quit question's note is kept.
  table(kQuitButtons, "the quit question's buttons (the leading blank is kept)");
  add(kContinueTitle, "the end-of-game window");
  table(kContinueButtons, "the end-of-game window's buttons (the leading blank is kept)");
  table(kToolbarTips, "Help: what a toolbar button does");
  table(kHelpPageTitles, "Help: a page's title");
  add(kHelpPreviousText, "Help: the button to the page before");
  add(kHelpNextText, "Help: the button to the page after");
  // The places stay in the text; the note says what each holds so that a translation can move
  // them.
  add(kHelpPagePattern, "Help: {1} the page shown, {2} how many pages");
  // Each key line gives two texts; the two "Click" keys end as one entry.
  for (const HelpKeyLine& line : kHelpKeys) {
    add(line.key, "Help: a key's name");
    add(line.text, "Help: what the key does");
  }
  table(kHelpLevelLines, "Help: three lines about the levels");
  add(kStatusPlayerMove, "the status line");
  add(kStatusThinking, "the status line");
  add(kStatusSliding, "the status line while a piece moves");
  add(kStatusSelectPiece, "the status line while a promotion piece is chosen");
  // Kept with its trailing blank because StatusText appends the turn's text right after it, as it
  // does after "Game Over. ".
  add(kStatusCheckPrefix, "the status line: put before the turn's text (the blank is kept)");
  add(kStatusGameOver, "the status line at the end of a game, before who won (the blank is kept)");
  for (std::string_view result : {kResultDraw, kResultBlondesWin, kResultBrunettesWin})
    add(result, "the status line at the end of a game, after \"Game Over. \"");
  for (std::string_view end : {kEndCheckmateWon, kEndCheckmateLost, kEndStalemate, kEndBareKings})
    add(end, "the status line at the end of a game");
  add(kBestVariantPrefix, "before the engine's line of moves (the blank is kept)");
  add(kPromotionTitle, "the promotion chooser's title");
  // Kinds 2..5 are exactly the names PromotionPieceName knows.
  for (int kind = 2; kind <= 5; ++kind) add(PromotionPieceName(kind), "the promotion chooser");
  // Codes -6..6 walk kPieceNames whole; code 0's empty name is dropped by add.
  for (int code = -6; code <= 6; ++code) add(PieceName(code), "the picked piece's name");
  // Each piece code's move card, for both values of the vellara flag; legend lines shared between
  // cards are kept once.
  for (int code = 1; code <= 6; ++code) {
    for (bool vellara : {false, true}) {
      for (const DiagramLegend& line : DiagramFor(code, vellara).legend)
        add(line.text, "the move card: what a mark on its diagram means");
    }
  }
  add(kMovesTitle, "the Moves window's title");
  add(kNoMovesText, "the Moves window before the first move");
  add(kMovesHint, "the Moves window's foot");
  add(kNoticeCopied, "the status line after Ctrl+C");
  add(kNoticeNotCopied, "the status line after Ctrl+C");
  add(kNoticePasted, "the status line after Ctrl+V");
  add(kNoticeRefused, "the status line after Ctrl+V: {1} why (in English)");
  // A translation that is not five distinct capitals without O is replaced by the English letters
  // where it is used, so the note states that rule.
  add(kTypedPieceLetters,
      "typed moves: the piece letters of the language's notation, in the order knight, bishop, "
      "rook, queen, king (five different capitals, not O)");
  add(kTypedMovePrompt, "the status line while a move is typed (the blank is kept)");
  add(kTypedMoveUnreadable, "a typed move refused: {1} what was typed");
  add(kTypedMoveIllegal, "a typed move refused: {1} what was typed");
  add(kTypedMoveAmbiguous, "a typed move refused: {1} what was typed");
  add(kTypedMoveNotYourTurn, "a typed move refused");
  add(kTypedMoveGameOver, "a typed move refused");
  add(kSpeechOnNotice, "the status line when speech is switched on");
  add(kSpeechOffNotice, "the status line when speech is switched off");
  // Of the 80 lines only headings and names survive add; the sound team's name and the team's
  // name, each used by two groups, appear once each.
  for (int line = 1; line <= kCreditsLines; ++line)
    add(CreditsLineAt(line).text, "the credits (the leading blanks are kept)");
  // What the voice says.
  add(kSpeechWhite, "spoken: the white army");
  add(kSpeechBlack, "spoken: the black army");
  table(kSpokenPieces, "spoken: a piece, opening a sentence");
  table(kSpokenPiecesInSentence, "spoken: a piece, inside a sentence");
  table(kSpokenPiecesPlural, "spoken: several pieces of a kind");
  // Spoken patterns whose places in braces are filled in, all under the one note.
  for (std::string_view spoken : {kSpokenMove,
                                  kSpokenCapture,
                                  kSpokenPromotion,
                                  kSpokenCapturePromotion,
                                  kSpokenCastlesKingSide,
                                  kSpokenCastlesQueenSide,
                                  kSpokenWithCheck,
                                  kSpokenWithCheckmate,
                                  kSpokenCheckmate,
                                  kSpokenWins,
                                  kSpokenStalemate,
                                  kSpokenBareKings,
                                  kSpokenTwoSentences,
                                  kSpokenEmptySquare,
                                  kSpokenArmyPieces,
                                  kSpokenPieceSquares,
                                  kSpokenToMove,
                                  kSpokenListNext,
                                  kSpokenListLast,
                                  kSpokenClocks,
                                  kSpokenHour,
                                  kSpokenHours,
                                  kSpokenMinute,
                                  kSpokenMinutes,
                                  kSpokenSecond,
                                  kSpokenSeconds,
                                  kSpokenSpeechOn,
                                  kSpokenSpeechOff})
    add(spoken, "spoken; the words in braces are filled in and stay as they are");
  // The white and the black cursor texts share one note; a text in both tables ends as one entry.
  table(kSpokenWhiteOnSquare, "spoken: the keyboard cursor's square and piece");
  table(kSpokenBlackOnSquare, "spoken: the keyboard cursor's square and piece");
  return all;
}

}  // namespace vellara
