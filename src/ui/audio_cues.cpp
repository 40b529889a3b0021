/*
 * Each sound depends on the settings and on the audio output. A missing output, or a cue or track
 * number outside the known ones, plays nothing, and a new track starts only after any playing one
 * stops.
 */
#include "ui/audio_cues.h"

namespace vellara {

void CuePlayer::PlayCue(int n) {
  if (settings_.SoundEffects != 1) return;
  if (audio_ == nullptr || n < 1 || n > 7) return;
  audio_->PlayEffect(n);
}

void CuePlayer::PlayMusic(int track) {
  if (settings_.Music != 1) return;
  if (audio_ == nullptr || (track != kTitleTrack && track != kMainTrack)) return;
  if (audio_->MusicPlaying()) audio_->StopMusic();
  audio_->PlayMusic(track);
}

void CuePlayer::StopMusicPlaying() {
  if (audio_ == nullptr) return;
  if (audio_->MusicPlaying()) audio_->StopMusic();
}

void MusicSwitch(GameSettings& settings, CuePlayer& cues) {
  CycleMusic(settings);
  // The value is read after CycleMusic has switched it, so only the switch to 2 stops the music.
  if (settings.Music == 2) cues.StopMusicPlaying();
}

}  // namespace vellara
