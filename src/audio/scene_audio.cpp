// scene_audio: the game's effects and music; the audio boundary, where failures end.
#include "audio/scene_audio.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "audio/builtin_waves.h"

namespace vellara {

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !exe.has_parent_path()) return {};
  std::string folder = exe.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

SceneAudio::SceneAudio(SoundSystem& system, AudioDecoder& decoder, std::string musicFolder,
                       AudioFailureReport report)
    : musicFolder_(std::move(musicFolder)),
      report_(std::move(report)),
      device_(system),
      waves_(device_),
      input_(decoder),
      output_(system) {
  output_.Input = &input_;
  // Errors of the playback thread end its track; they are reported from there.
  output_.OnThreadException = [this](const std::string& error) { Report(MusicSubject(), error); };
  for (const BuiltinWave& wave : BuiltinWaves()) waves_.Add(wave.name, wave.image);
  Guarded("sound effects", [&] {
    if (!device_.AutoInitialize) return;
    // No device: every effect stays silent.
    if (!device_.Initialize()) throw AudioError("Failed to create sound device");
    waves_.CreateVoices();
  });
}

SceneAudio::~SceneAudio() {
  StopMusic();
  waves_.ReleaseVoices();
}

template <typename Request>
void SceneAudio::Guarded(const std::string& subject, Request&& request) {
  try {
    request();
  } catch (const std::exception& e) {
    Report(subject, e.what());
  } catch (...) {
    Report(subject, "unknown error");
  }
}

void SceneAudio::Report(const std::string& subject, const std::string& error) {
  try {
    const std::string line = AudioFailureLine(subject, error);
    std::lock_guard lock(reportLock_);
    if (!reported_.insert(line).second) return;  // said already
    if (report_) report_(line);
  } catch (...) {
    // Not even the report could be made: the game still goes on.
  }
}

std::string SceneAudio::MusicSubject() const {
  return "music \"" + musicFile_ + "\"";
}

void SceneAudio::PlayEffect(int effect) {
  if (effect < 1 || effect > static_cast<int>(waves_.Count())) return;
  const auto index = static_cast<std::size_t>(effect - 1);
  Guarded("sound effect \"" + waves_.Item(index).name + "\"", [&] { waves_.Play(index, false); });
}

void SceneAudio::PlayMusic(int track) {
  const char* name = track == 1 ? "title_theme.mp3" : track == 2 ? "main_theme.mp3" : nullptr;
  if (!name) return;
  Guarded(MusicSubject(), [&] {
    if (output_.Status() != OutputStatus::osIdle) output_.Stop(false);
  });
  if (output_.Status() != OutputStatus::osIdle) return;
  musicFile_ = musicFolder_ + name;
  Guarded(MusicSubject(), [&] {
    input_.SetLoop(false);
    input_.SetFileName(musicFile_);
    // The same words as the input's own error when it cannot open a file.
    if (!input_.Valid()) throw AudioError("Failed to open file");
    input_.SetLoop(true);
    output_.Run();
  });
}

void SceneAudio::StopMusic() {
  Guarded(MusicSubject(), [&] {
    if (output_.Status() != OutputStatus::osIdle) output_.Stop(false);
  });
}

bool SceneAudio::MusicPlaying() const {
  return output_.Status() == OutputStatus::osPlaying;
}

}  // namespace vellara
