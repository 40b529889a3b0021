#include "ui/game_transfer.h"

#include <string>

#include "game/pgn.h"
#include "game/set_up_game.h"
#include "platform/clipboard/clipboard.h"
#include "ui/status_notice.h"

namespace vellara {
namespace {

Clipboard* theClipboard = nullptr;

}  // namespace

void SetClipboard(Clipboard* clipboard) {
  theClipboard = clipboard;
}

void CopyGameToClipboard() {
  if (theClipboard == nullptr) return;
  const bool taken = theClipboard->SetText(WritePgn(CurrentGameRecord()));
  ShowNotice(taken ? kNoticeCopied : kNoticeNotCopied,
             taken ? NoticeKind::kDone : NoticeKind::kRefused);
}

void PasteGameFromClipboard() {
  if (theClipboard == nullptr) return;
  const std::optional<std::string> text = theClipboard->Text();
  const PastedPosition pasted = ReadPastedPosition(text.value_or(std::string()));
  if (!pasted.position) {
    ShowNotice(std::string(kNoticeRefusedPrefix) + pasted.error, NoticeKind::kRefused);
    return;
  }
  StartGameFrom(pasted.position->snapshot, pasted.position->side);
  ShowNotice(kNoticePasted, NoticeKind::kDone);
}

}  // namespace vellara
