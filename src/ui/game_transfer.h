// Games that leave and enter the program through the clipboard: Ctrl+C on the game screen
// puts the game so far there as PGN, Ctrl+V starts a new game from the FEN or PGN found
// there. Either says in the status line what it did; a refused paste keeps the game.
#pragma once

#include <string_view>

namespace vellara {

class Clipboard;
class Match;
class StatusNotice;
class TextCatalog;

inline constexpr char kCopyKey = 3;    // Ctrl+C
inline constexpr char kPasteKey = 22;  // Ctrl+V

inline constexpr std::string_view kNoticeCopied = "Game copied to the clipboard as PGN";
inline constexpr std::string_view kNoticeNotCopied = "The clipboard did not take the game";
inline constexpr std::string_view kNoticePasted = "New game from the pasted position";
// {1}: why, as the reader of the pasted text says it.
inline constexpr std::string_view kNoticeRefused = "Not pasted: {1}";

class GameTransfer {
 public:
  // Without a clipboard (null) both keys do nothing.
  explicit GameTransfer(Clipboard* clipboard) : clipboard_(clipboard) {}

  void CopyGame(const Match& match, StatusNotice& notice);
  // True when a new game began from the clipboard's position.
  bool PasteGame(Match& match, StatusNotice& notice, const TextCatalog& catalog);

 private:
  Clipboard* clipboard_;
};

}  // namespace vellara
