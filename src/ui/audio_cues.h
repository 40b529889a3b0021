// Which sound plays when: the seven effect cues gated by "Sound Effects", the two music
// tracks gated by "Music". The sound itself goes to the game's audio output; without one
// every call is silent.
#pragma once

#include "audio/game_audio.h"
#include "game/settings.h"

namespace vellara {

inline constexpr int kTitleTrack = 1;  // "title_theme.mp3"
inline constexpr int kMainTrack = 2;   // "main_theme.mp3"

// The effect cues by what they accompany.
inline constexpr int kCueCheck = 1;      // a move gives check (a quiet chime)
inline constexpr int kCueClick = 2;      // an options row or a continue-window button
inline constexpr int kCuePieceMove = 3;  // a piece picked or landed, a move taken back or replayed
inline constexpr int kCueCapture = 4;    // the computer starts a move that captures
inline constexpr int kCuePromotion = 5;  // the promotion piece chosen
inline constexpr int kCueQuietMove = 6;  // the computer starts a move that captures nothing
inline constexpr int kCueCheckmate = 7;  // a move has given checkmate

class CuePlayer {
 public:
  // `audio` may be null: silence. The settings decide what sounds.
  CuePlayer(GameAudio* audio, const GameSettings& settings) : audio_(audio), settings_(settings) {}

  // Plays SoundCue n (1..7) when "Sound Effects" is "Yes".
  void PlayCue(int n);
  // Starts track 1 or 2 from its beginning when "Music" is "Yes", stopping (and waiting
  // for) any music playing first.
  void PlayMusic(int track);
  // Stops music that is playing and waits for it; the window's close does this.
  void StopMusicPlaying();

 private:
  GameAudio* audio_;
  const GameSettings& settings_;
};

// Options row 7: cycles "Music"; switching it to "No" stops music that is playing.
void MusicSwitch(GameSettings& settings, CuePlayer& cues);

}  // namespace vellara
