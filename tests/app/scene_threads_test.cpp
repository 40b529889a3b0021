// The owner of the scene's threads: whatever way the scene is left, the music and the
// engine's analysis are stopped and their threads waited for.
#include "app/scene_threads.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/analysis.h"
#include "game/game_analysis.h"
#include "game/match.h"
#include "gfx/archive_writer.h"
#include "gfx/group_preparation.h"
#include "gfx/image_record.h"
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

class NoTimer final : public Timer1 {
 public:
  void Enable() override {}
  void Disable() override {}
  bool Enabled() const override { return true; }
};

// The program's threads over a game under way, wired as the program wires them.
struct Playing {
  explicit Playing(AudioLog& log) {
    threads.Adopt(std::make_unique<LoggingAudio>(log));
    engine->SetGameBoard(&match.BoardProvider());
  }
  // As the window does: the threads stop before the match whose board they read goes.
  ~Playing() { threads.Stop(); }
  Playing(const Playing&) = delete;
  Playing& operator=(const Playing&) = delete;
  std::unique_ptr<Analysis> engine = std::make_unique<Analysis>();
  EngineGameAnalysis gameAnalysis{*engine};
  SceneThreads threads{*engine};
  NoTimer timer;
  Match match{gameAnalysis, timer, scene};
  Scene scene{match, &threads.Audio(), nullptr, nullptr};
};

// The title music on, then a game with the computer thinking.
void StartPlaying(Playing& playing, const AudioLog& log) {
  playing.scene.SceneReady();
  playing.match.NewGame();
  playing.match.AnalyseForComputer();
  ASSERT_TRUE(playing.engine->AnalysisRunning());
  ASSERT_TRUE(log.playing);
}

TEST(SceneThreads, AnExceptionOutOfTheSceneStopsBothThreads) {
  AudioLog log;
  try {
    // The threads' owner stops both on the way out, before the match and the analysis go.
    Playing playing(log);
    StartPlaying(playing, log);
    throw std::runtime_error("out of the scene's run");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(log.playing);
  EXPECT_EQ(log.stops, 1);
  EXPECT_TRUE(log.destroyed);
}

TEST(SceneThreads, StopIsIdempotentAndSafeFromAnotherThread) {
  AudioLog log;
  Playing playing(log);
  StartPlaying(playing, log);
  std::thread other([&] { playing.threads.Stop(); });
  other.join();
  EXPECT_FALSE(playing.engine->AnalysisRunning());
  EXPECT_TRUE(log.destroyed);
  EXPECT_FALSE(playing.threads.Audio().MusicPlaying());
  playing.threads.Stop();
  EXPECT_EQ(log.stops, 1);
  // The scene plays on silently.
  playing.scene.Cues().PlayMusic(1);
  EXPECT_FALSE(log.playing);
}

// Content that takes a while to read: records of noise, which inflate slowly.
class SlowContent {
 public:
  SlowContent() {
    folder_ = std::filesystem::temp_directory_path() /
              ("vellara_slow_content_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    std::vector<PackEntry> entries;
    std::string group = "<vellara><group name=\"Content\">";
    std::mt19937 random(7);
    for (int i = 0; i < 16; ++i) {
      ImageRecordHead head;
      head.TextureWidth = head.TextureHeight = 256;
      head.TextureCount = 1;
      std::vector<std::uint32_t> texels(256 * 256);
      for (std::uint32_t& t : texels) t = random();
      const std::string key = "noise" + std::to_string(i);
      entries.push_back({key, 1, EncodeImageRecord(head, {texels}), true});
      group += "<image source=\"vellara.dat\" key=\"" + key + "\"/>";
    }
    PackOptions options;
    options.password = "qzvk";
    EXPECT_TRUE(WriteArchiveFile(Dat(), entries, options));
    std::ofstream(Def()) << group << "</group></vellara>";
  }
  ~SlowContent() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string Def() const { return (folder_ / "vellara.def").string(); }
  std::string Dat() const { return (folder_ / "vellara.dat").string(); }

 private:
  std::filesystem::path folder_;
};

// A quit request while the launcher is up, as the content is being read ahead: the way out
// stops that reading too and waits for its thread, from the window's thread or another.
TEST(SceneThreads, AQuitAtTheLauncherStopsTheContentsReadingAhead) {
  const SlowContent content;
  for (const bool fromAnotherThread : {false, true}) {
    SCOPED_TRACE(fromAnotherThread);
    GroupPreparation preparation({content.Def(), "Content"}, content.Dat(), "qzvk");
    const auto analysis = std::make_unique<Analysis>();
    SceneThreads threads(*analysis);
    threads.Watch(&preparation);
    if (fromAnotherThread) {
      std::thread other([&] { threads.Stop(); });
      other.join();
    } else {
      threads.Stop();
    }
    EXPECT_TRUE(preparation.Finished());
    AssetArchive archive;
    archive.SetPassword("qzvk", 4);
    archive.SetOpenMode(opReadOnly);
    archive.SetFileName(content.Dat());
    EXPECT_FALSE(preparation.Take({content.Def(), "Content"}, archive).has_value());
  }
}

}  // namespace
}  // namespace vellara
