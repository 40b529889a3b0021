/*
 * Moves games between the match and the clipboard. Copying writes the record as PGN, and pasting
 * reads a position under the match's rule and restarts the game from it. Each reports its result
 * in the status notice, and a refused paste leaves the match untouched.
 */
#include "ui/game_transfer.h"

#include <string>

#include "game/match.h"
#include "game/pgn.h"
#include "ui/clipboard.h"
#include "ui/status_notice.h"
#include "ui/text_catalog.h"

namespace vellara {

void GameTransfer::CopyGame(const Match& match, StatusNotice& notice) {
  if (clipboard_ == nullptr) return;
  const bool taken = clipboard_->SetText(WritePgn(match.Record()));
  notice.Show(taken ? kNoticeCopied : kNoticeNotCopied,
              taken ? NoticeKind::kDone : NoticeKind::kRefused);
}

bool GameTransfer::PasteGame(Match& match, StatusNotice& notice, const TextCatalog& catalog) {
  if (clipboard_ == nullptr) return false;
  const std::optional<std::string> text = clipboard_->Text();
  // A clipboard without readable text is read as empty text, so the reader's own error appears in
  // the notice.
  const PastedPosition pasted = ReadPastedPosition(text.value_or(std::string()), match.Rule());
  if (!pasted.position) {
    notice.Show(FillIn(catalog.Translate(kNoticeRefused), {pasted.error}), NoticeKind::kRefused);
    return false;
  }
  match.StartGameFrom(pasted.position->snapshot, pasted.position->side);
  notice.Show(kNoticePasted, NoticeKind::kDone);
  return true;
}

}  // namespace vellara
