// The owner of the scene's threads: whatever way the scene is left, the music and the
// engine's analysis are stopped and their threads waited for.
#include "app/scene_threads.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/analysis.h"
#include "game/board.h"
#include "game/turn.h"
#include "ui/audio_cues.h"
#include "ui/scene.h"

namespace vellara {
namespace {

struct AudioLog {
  bool playing = false;
  int stops = 0;
  bool destroyed = false;
};

// Music that "plays" until stopped, and tells when it is gone.
class LoggingAudio final : public GameAudio {
 public:
  explicit LoggingAudio(AudioLog& log) : log_(log) {}
  ~LoggingAudio() override { log_.destroyed = true; }
  void PlayEffect(int) override {}
  void PlayMusic(int) override { log_.playing = true; }
  void StopMusic() override {
    log_.playing = false;
    ++log_.stops;
  }
  bool MusicPlaying() const override { return log_.playing; }

 private:
  AudioLog& log_;
};

// A game under way: the board set up, the title music on, the computer thinking.
void StartPlaying(SceneThreads& threads, AudioLog& log) {
  SceneCreate();
  threads.Adopt(std::make_unique<LoggingAudio>(log));
  SceneReady();
  NewGame();
  AnalyseForComputer();
  ASSERT_TRUE(Analysis::Instance().AnalysisRunning());
  ASSERT_TRUE(log.playing);
}

TEST(SceneThreads, AnExceptionOutOfTheSceneStopsBothThreads) {
  AudioLog log;
  try {
    SceneThreads threads;
    StartPlaying(threads, log);
    throw std::runtime_error("out of the scene's run");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(Analysis::Instance().AnalysisRunning());
  EXPECT_FALSE(log.playing);
  EXPECT_EQ(log.stops, 1);
  EXPECT_TRUE(log.destroyed);
}

TEST(SceneThreads, StopIsIdempotentAndSafeFromAnotherThread) {
  AudioLog log;
  SceneThreads threads;
  StartPlaying(threads, log);
  std::thread other([&] { threads.Stop(); });
  other.join();
  EXPECT_FALSE(Analysis::Instance().AnalysisRunning());
  EXPECT_TRUE(log.destroyed);
  EXPECT_EQ(threads.Audio(), nullptr);
  threads.Stop();
  EXPECT_EQ(log.stops, 1);
}

}  // namespace
}  // namespace vellara
