// Which sentences are spoken: all of them while "speech" is on (the key F2), none while it
// is off. The sentences go to the desktop's speech service; without one every call is
// silent. Mirrors the cue player (audio_cues.h), which does the same for the sounds.
#pragma once

#include <string_view>

#include "game/settings.h"
#include "ui/speech.h"
#include "ui/text_catalog.h"

namespace vellara {

class Speaker {
 public:
  // `voice` may be null: silence. The settings decide whether anything is spoken.
  Speaker(SpeechOutput* voice, const GameSettings& settings) : voice_(voice), settings_(settings) {}

  bool On() const { return voice_ != nullptr && settings_.Speech == 1; }
  // Speaks `text` while speech is on.
  void Say(std::string_view text, SpeechTurn turn);

  // The key F2: switches speech and says which way, the words "Speech off" being the last
  // spoken (they stop what was being said).
  void Switch(GameSettings& settings, const TextCatalog& catalog);

 private:
  SpeechOutput* voice_;
  const GameSettings& settings_;
};

}  // namespace vellara
