// The game's audio on the real stack: effects, the two tracks from the music folder,
// missing and broken music files, and no sound device at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_error.h"
#include "audio/scene_audio.h"
#include "audio_device_test_support.h"
#include "platform/audio/mpg123_decoder.h"
#include "platform/audio/sdl_game_audio.h"
#include "platform/audio/sdl_sound_system.h"

namespace vellara {
namespace {

using testing::kFixtures;
using testing::UseAudioDriver;
using testing::WaitFor;

// A fresh music folder for one test, with files copied or written into it.
class MusicFolder {
 public:
  // The folder name joins the test suite's and the test's names, so each test, and each driver of
  // a parameterized test, gets its own folder under the audio output directory.
  MusicFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("vellara_music_") + test->test_suite_name() + "_" + test->name();
    // Parameterized tests carry '/' in their suite and test names (such as
    // "Drivers/SceneAudioOnDriver" and ".../0"), which would otherwise make nested folders.
    for (char& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::path(VELLARA_AUDIO_OUTPUT) / name;
    // Clears whatever an earlier, interrupted run left there, so the test sees only the files it
    // puts in.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~MusicFolder() { std::filesystem::remove_all(path_); }
  // Ends in '/', because the expected paths below are built as Path() plus a bare file name.
  std::string Path() const { return path_.string() + "/"; }
  void Copy(const std::string& fixture, const std::string& as) const {
    // With the default copy options, std::filesystem::copy_file throws if the target already
    // exists, so each name is copied at most once per folder.
    std::filesystem::copy_file(kFixtures + "/" + fixture, path_ / as);
  }
  void Write(const std::string& as, const std::string& bytes) const {
    // The stream truncates, so a second Write to the same name replaces the file; an empty string
    // leaves an empty file.
    std::ofstream(path_ / as, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

// Collects the failure lines a SceneAudio reports, from any thread.
class Lines {
 public:
  // The callback keeps a pointer to this object, so the Lines must outlive the SceneAudio given
  // it; the tests declare it first for that reason.
  AudioFailureReport Report() {
    return [this](const std::string& line) {
      std::lock_guard guard(lock_);
      lines_.push_back(line);
    };
  }
  // Hands back everything collected so far and empties the list, under the same lock the reporting
  // thread takes.
  std::vector<std::string> Taken() {
    std::lock_guard guard(lock_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex lock_;
  std::vector<std::string> lines_;
};

// The parameter is the name of the SDL audio driver; the instantiation below runs each test once
// on "disk" and once on "dummy".
class SceneAudioOnDriver : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneAudioOnDriver, PlaysEffectsAndSwitchesTracks) {
  // Chosen before the sound system is built, since the driver is picked when the device opens.
  UseAudioDriver(GetParam());
  MusicFolder folder;
  folder.Copy("tone.mp3", "title_theme.mp3");
  SdlSoundSystem system;
  Mpg123Decoder decoder;
  SceneAudio audio(system, decoder, folder.Path());
  ASSERT_TRUE(audio.Device().Initialized());
  // Effect numbers 1 to 7 map to wave items 0 to 6, so each of them played once leaves one extra
  // voice, and effect 3 played again leaves two on item 2.
  ASSERT_EQ(audio.Waves().Count(), 7u);
  for (int effect = 0; effect <= 8; ++effect) audio.PlayEffect(effect);  // 0 and 8 are ignored
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(audio.Waves().Item(i).ExtraVoices().size(), 1u);
  audio.PlayEffect(3);
  EXPECT_EQ(audio.Waves().Item(2).ExtraVoices().size(), 2u);

  audio.PlayMusic(1);
  EXPECT_TRUE(audio.MusicPlaying());
  // The music input is set to loop.
  EXPECT_TRUE(audio.Input().Loop());
  audio.PlayMusic(1);  // starts again from the beginning
  EXPECT_TRUE(audio.MusicPlaying());
  // No "main_theme.mp3": the title track stops and nothing plays.
  audio.PlayMusic(2);
  EXPECT_FALSE(audio.MusicPlaying());
  audio.PlayMusic(1);
  EXPECT_TRUE(audio.MusicPlaying());
  audio.StopMusic();
  EXPECT_FALSE(audio.MusicPlaying());
  // After StopMusic the output is idle, not merely silent.
  EXPECT_EQ(audio.Output().Status(), OutputStatus::osIdle);
  audio.PlayMusic(3);  // no such track
  EXPECT_FALSE(audio.MusicPlaying());
  // Left playing on purpose, so leaving the test goes through the destructor's stop.
  audio.PlayMusic(1);  // the destructor stops it
}

// An empty file, a WAV under an ".mp3" name, and later bytes that begin "ID3" but hold no frames
// all fail to open; main_theme fails twice yet is reported once.
TEST_P(SceneAudioOnDriver, BrokenMusicFilesLeaveItSilentAndSayWhichFile) {
  UseAudioDriver(GetParam());
  MusicFolder folder;
  folder.Write("title_theme.mp3", "");
  folder.Copy("tone.wav", "main_theme.mp3");
  SdlSoundSystem system;
  Mpg123Decoder decoder;
  Lines lines;
  SceneAudio audio(system, decoder, folder.Path(), lines.Report());
  audio.PlayMusic(1);
  EXPECT_FALSE(audio.MusicPlaying());
  audio.PlayMusic(2);
  EXPECT_FALSE(audio.MusicPlaying());
  folder.Write("main_theme.mp3", "ID3 and then nothing that decodes");
  audio.PlayMusic(2);
  EXPECT_FALSE(audio.MusicPlaying());
  audio.StopMusic();
  // Failed music does not disturb effects: effect 2 still gets its voice on item 1.
  audio.PlayEffect(2);
  EXPECT_EQ(audio.Waves().Item(1).ExtraVoices().size(), 1u);
  // One line for each file, however often it failed.
  EXPECT_EQ(
      lines.Taken(),
      (std::vector<std::string>{
          "vellara-chess: music \"" + folder.Path() + "title_theme.mp3\": Failed to open file",
          "vellara-chess: music \"" + folder.Path() + "main_theme.mp3\": Failed to open file",
      }));
}

INSTANTIATE_TEST_SUITE_P(Drivers, SceneAudioOnDriver, ::testing::Values("disk", "dummy"));

// With a driver that does not exist, the effect device never initializes, and music fails only
// once its playback thread tries to open the device.
TEST(SceneAudio, WithoutASoundDeviceEveryCallReturnsAndNothingSounds) {
  UseAudioDriver("no_such_driver");
  MusicFolder folder;
  folder.Copy("tone.mp3", "title_theme.mp3");
  folder.Copy("tone.mp3", "main_theme.mp3");
  SdlSoundSystem system;
  Mpg123Decoder decoder;
  Lines lines;
  SceneAudio audio(system, decoder, folder.Path(), lines.Report());
  EXPECT_FALSE(audio.Device().Initialized());
  for (int effect = 1; effect <= 7; ++effect) audio.PlayEffect(effect);
  EXPECT_TRUE(audio.Waves().Item(0).ExtraVoices().empty());
  audio.PlayMusic(1);
  // The failure comes from the playback thread, so the test polls until playing stops instead of
  // checking at once.
  ASSERT_TRUE(WaitFor([&] { return !audio.MusicPlaying(); }));
  EXPECT_EQ(audio.Output().LastError(), "Invalid device number");
  audio.PlayMusic(2);
  ASSERT_TRUE(WaitFor([&] { return !audio.MusicPlaying(); }));
  audio.StopMusic();
  EXPECT_FALSE(audio.MusicPlaying());
  // The playback thread's errors are told too, with the track they ended.
  EXPECT_EQ(
      lines.Taken(),
      (std::vector<std::string>{
          "vellara-chess: sound effects: Failed to create sound device",
          "vellara-chess: music \"" + folder.Path() + "title_theme.mp3\": Invalid device number",
          "vellara-chess: music \"" + folder.Path() + "main_theme.mp3\": Invalid device number",
      }));
}

// A device whose voices fail to start, as a broken driver's would.
class FailingVoice final : public SoundBuffer {
 public:
  // A voice whose Play always throws AudioError; Duplicate makes another voice of the same kind,
  // so extra voices fail as well.
  explicit FailingVoice(PcmFormat format) : format_(format) {}
  PcmFormat Format() const override { return format_; }
  std::size_t Size() const override { return 4; }
  void Write(std::size_t, std::span<const std::uint8_t>) override {}
  void Play(bool) override { throw AudioError("Audio output error"); }
  void Stop() override {}
  void Rewind() override {}
  bool Playing() const override { return false; }
  std::uint64_t PlayedBytes() const override { return 0; }
  void SetVolume(float) override {}
  void SetPan(float) override {}
  void SetFrequency(int) override {}
  std::unique_ptr<SoundBuffer> Duplicate() const override {
    return std::make_unique<FailingVoice>(format_);
  }

 private:
  PcmFormat format_;
};

// A single object serves as both the system and its one device.
class FailingVoices final : public SoundSystem, public SoundOutput {
 public:
  int DeviceCount() override { return 1; }
  std::shared_ptr<SoundOutput> OpenDevice(int) override {
    // The shared pointer's deleter does nothing, so the device never deletes this stack object;
    // the object must therefore outlive the SceneAudio.
    return std::shared_ptr<SoundOutput>(this, [](SoundOutput*) {});
  }
  PcmFormat Format() const override { return {2, 44100, 16}; }
  std::unique_ptr<SoundBuffer> CreateBuffer(const PcmFormat& format, std::size_t,
                                            std::uint32_t*) override {
    return std::make_unique<FailingVoice>(format);
  }
};

TEST(SceneAudio, ErrorsOfAnEffectAreReportedOnceForEachEffect) {
  FailingVoices system;
  Mpg123Decoder decoder;
  Lines lines;
  // The music folder is never read here, because only effects are played.
  SceneAudio audio(system, decoder, "/nonexistent/", lines.Report());
  ASSERT_TRUE(audio.Device().Initialized());
  // Effect 5 fails twice but yields one line; effect 1 then adds its own line, named "sound_1".
  audio.PlayEffect(5);
  audio.PlayEffect(5);
  audio.PlayEffect(1);
  EXPECT_EQ(lines.Taken(), (std::vector<std::string>{
                               "vellara-chess: sound effect \"sound_5\": Audio output error",
                               "vellara-chess: sound effect \"sound_1\": Audio output error",
                           }));
}

TEST(SceneAudio, FindsTheExecutablesFolder) {
  // The folder must be non-empty, end in '/', and exist, because music file names are appended to
  // it directly.
  const std::string folder = ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace vellara

namespace vellara {
namespace {

// SdlGameAudio builds its scene audio on the dummy driver with the executable's folder as the
// music folder; before any music, no file name is set.
TEST(SdlGameAudio, PlaysEffectsAndLooksForMusicBesideTheExecutable) {
  testing::UseAudioDriver("dummy");
  SdlGameAudio audio;
  GameAudio& game = audio;
  game.PlayEffect(3);
  EXPECT_EQ(audio.Scene().Waves().Item(2).ExtraVoices().size(), 1u);
  EXPECT_EQ(audio.Scene().Input().FileName(), "");
  // After PlayMusic(1), the input's file name is the executable folder joined with
  // "title_theme.mp3", even though that file is absent.
  game.PlayMusic(1);  // the test folder has no "title_theme.mp3": silence
  EXPECT_EQ(audio.Scene().Input().FileName(), ExecutableFolder() + "title_theme.mp3");
  EXPECT_FALSE(game.MusicPlaying());
  game.StopMusic();
}

}  // namespace
}  // namespace vellara
