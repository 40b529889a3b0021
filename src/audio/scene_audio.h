// scene_audio: the game's sound output on the real components: the seven built-in effects
// on a SoundDevice through a WaveList, and the two looping music tracks from the
// executable's folder through a MusicInput and a MusicOutput. This is the audio boundary:
// every component error, the playback thread's included, is caught here and reported as
// one line (once for each distinct line), so a missing device or music file leaves the
// game silent and running, and says why.
#pragma once

#include <mutex>
#include <set>
#include <string>

#include "audio/audio_decoder.h"
#include "audio/audio_error.h"
#include "audio/game_audio.h"
#include "audio/music_input.h"
#include "audio/music_output.h"
#include "audio/sound_backend.h"
#include "audio/sound_device.h"
#include "audio/wave_list.h"

namespace vellara {

// The folder of the running executable with its trailing '/', or "" when unknown.
std::string ExecutableFolder();

class SceneAudio final : public GameAudio {
 public:
  // musicFolder is put directly before the track file names. `report` hears the failure
  // lines; it may be called on the playback thread.
  SceneAudio(SoundSystem& system, AudioDecoder& decoder, std::string musicFolder,
             AudioFailureReport report = WriteToStandardError);
  ~SceneAudio() override;

  // None of these throws.
  void PlayEffect(int effect) override;
  void PlayMusic(int track) override;
  void StopMusic() override;
  bool MusicPlaying() const override;

  SoundDevice& Device() { return device_; }
  WaveList& Waves() { return waves_; }
  MusicInput& Input() { return input_; }
  MusicOutput& Output() { return output_; }

 private:
  // Runs a request on the components; an error it raises is reported and ends there.
  template <typename Request>
  void Guarded(const std::string& subject, Request&& request);
  void Report(const std::string& subject, const std::string& error);
  std::string MusicSubject() const;

  std::string musicFolder_;
  AudioFailureReport report_;
  std::mutex reportLock_;
  std::set<std::string> reported_;  // under reportLock_
  // The track the output plays or last played; written only while the output is idle.
  std::string musicFile_;
  SoundDevice device_;
  WaveList waves_;
  MusicInput input_;
  MusicOutput output_;
};

}  // namespace vellara
