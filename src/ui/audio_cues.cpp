#include "ui/audio_cues.h"

#include "game/settings.h"

namespace vellara {
namespace {

GameAudio* output = nullptr;

}  // namespace

void SetGameAudio(GameAudio* audio) {
  output = audio;
}

void PlayCue(int n) {
  if (Settings().SoundEffects != 1) return;
  if (output == nullptr || n < 1 || n > 7) return;
  output->PlayEffect(n);
}

void PlayMusic(int track) {
  if (Settings().Music != 1) return;
  if (output == nullptr || (track != kTitleTrack && track != kMainTrack)) return;
  if (output->MusicPlaying()) output->StopMusic();
  output->PlayMusic(track);
}

void StopMusicPlaying() {
  if (output == nullptr) return;
  if (output->MusicPlaying()) output->StopMusic();
}

void MusicSwitch() {
  CycleMusic();
  if (Settings().Music == 2) StopMusicPlaying();
}

}  // namespace vellara
