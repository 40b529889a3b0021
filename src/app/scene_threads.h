// The owner of the scene's two background threads: the engine's analysis thread and the
// music's playback thread, inside the game's audio, which it owns and hands to the scene
// through a port. However the scene is left (its close, a quit request, an exception out of
// its start-up or its run, the display going away), Stop ends the music and the analysis
// and waits for both threads, before the engine's records, the game board and the sound
// device go away. It also stops the content's reading ahead (a third thread, while the
// launcher is up), whichever of those ways is taken before the content is used.
#pragma once

#include <memory>
#include <mutex>

#include "audio/game_audio.h"
#include "engine/analysis.h"
#include "gfx/group_preparation.h"

namespace vellara {

class SceneThreads {
 public:
  explicit SceneThreads(Analysis& analysis) : analysis_(analysis) {}
  ~SceneThreads();  // Stop
  SceneThreads(const SceneThreads&) = delete;
  SceneThreads& operator=(const SceneThreads&) = delete;

  // Takes the game's audio (null: the game is silent).
  void Adopt(std::unique_ptr<GameAudio> audio);
  // The game's audio as the scene plays it: the adopted one until Stop, then silence.
  GameAudio& Audio() { return port_; }
  // The content's reading ahead, stopped first by Stop (null: none). It must outlive this.
  void Watch(GroupPreparation* preparation);

  // Stops the music and the analysis, waits for the analysis thread, then takes the audio
  // from the scene and destroys it, which ends its playback thread and waits for it. Safe
  // to call again, and from another thread while the window's thread is stuck.
  void Stop();

 private:
  // Forwards to the adopted audio while there is one.
  class AudioPort final : public GameAudio {
   public:
    void Attach(GameAudio* audio);
    void PlayEffect(int effect) override;
    void PlayMusic(int track) override;
    void StopMusic() override;
    bool MusicPlaying() const override;

   private:
    mutable std::mutex lock_;
    GameAudio* audio_ = nullptr;
  };

  Analysis& analysis_;
  std::mutex stopping_;
  std::unique_ptr<GameAudio> audio_;
  AudioPort port_;
  GroupPreparation* preparation_ = nullptr;
};

}  // namespace vellara
