// The desktop's speech service, speech-dispatcher, as the scene's voice (ui/speech.h).
//   - libspeechd.so.2 is loaded with dlopen on the first sentence, never linked: a player who
//     leaves speech off needs neither the library nor the service;
//   - one worker thread owns the connection and makes every libspeechd call, because each
//     waits for the service's answer and opening one may first start the service (its
//     autospawn): the game's frame loop only hands over the text;
//   - no library, no service, or a service that stops answering: the game stays silent and
//     one line says why on standard error (through `report`).
// Only the .cpp includes libspeechd.h and dlfcn.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "ui/speech.h"

namespace vellara {

inline constexpr const char* kSpeechLibrary = "libspeechd.so.2";

class SpeechDispatcherVoice final : public SpeechOutput {
 public:
  // Receives why speech failed, in one line without its line end.
  using FailureReport = std::function<void(const std::string& line)>;

  // Nothing is loaded or started until the first Speak. `library` is the file dlopen looks
  // for (tests name a missing one).
  explicit SpeechDispatcherVoice(FailureReport report, std::string library = kSpeechLibrary);
  // Closes the connection and ends the worker. A worker held up by a service that does not
  // answer is left behind after a short wait rather than holding up the program's end.
  ~SpeechDispatcherVoice() override;
  SpeechDispatcherVoice(const SpeechDispatcherVoice&) = delete;
  SpeechDispatcherVoice& operator=(const SpeechDispatcherVoice&) = delete;

  // Never waits for the service: the text is queued for the worker. Dropped once the
  // service has failed.
  void Speak(std::string_view text, SpeechTurn turn) override;

  // For tests: true once a failure has been reported.
  bool Failed() const;
  // For tests: waits until the worker has handed every queued text to the service (or
  // dropped it), at most `milliseconds`; true when it has.
  bool WaitUntilIdle(int milliseconds) const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the worker, which may outlive this
  std::thread worker_;
};

}  // namespace vellara
