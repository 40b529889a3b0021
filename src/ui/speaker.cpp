/*
 * Forwards sentences to the voice only while speech is on and the text isn't empty.
 */
#include "ui/speaker.h"

#include "ui/speech_phrases.h"

namespace vellara {

void Speaker::Say(std::string_view text, SpeechTurn turn) {
  if (On() && !text.empty()) voice_->Speak(text, turn);
}

void Speaker::Switch(GameSettings& settings, const TextCatalog& catalog) {
  CycleSpeech(settings);
  if (voice_ == nullptr) return;
  // Spoken regardless of On(), interrupting.
  voice_->Speak(catalog.Translate(settings.Speech == 1 ? kSpokenSpeechOn : kSpokenSpeechOff),
                SpeechTurn::kInterrupting);
}

}  // namespace vellara
