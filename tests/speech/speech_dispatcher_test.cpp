// The speech-dispatcher voice: the library loaded on the first sentence, the sentences handed
// over in order and an interrupting one after a cancel, the caller never kept waiting by a
// slow service, and every failure (no library, no service, a service that stops answering)
// one line, then silence.
#include "platform/speech/speech_dispatcher.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace vellara {
namespace {

constexpr int kPatience = 10000;  // milliseconds: only a broken worker takes this long

// The stand-in library's controls, reached through the same handle the voice loads.
class FakeService {
 public:
  FakeService() : library_(dlopen(VELLARA_FAKE_SPEECHD, RTLD_NOW | RTLD_LOCAL)) {
    if (library_ == nullptr) return;
    reset_ = Find<void(int, int)>("fake_speechd_reset");
    hold_ = Find<void(int)>("fake_speechd_hold_open");
    log_ = Find<void(char*, int)>("fake_speechd_log");
  }
  ~FakeService() {
    if (library_ != nullptr) dlclose(library_);
  }
  FakeService(const FakeService&) = delete;
  FakeService& operator=(const FakeService&) = delete;

  bool Loaded() const { return reset_ != nullptr && hold_ != nullptr && log_ != nullptr; }
  void Reset(bool refuse = false, bool failSay = false) { reset_(refuse, failSay); }
  void HoldOpen(bool hold) { hold_(hold); }
  std::string Log() const {
    std::array<char, 4096> text{};
    log_(text.data(), static_cast<int>(text.size()));
    return text.data();
  }

 private:
  template <typename Function>
  Function* Find(const char* name) {
    void* found = dlsym(library_, name);
    Function* function = nullptr;
    std::memcpy(&function, &found, sizeof(function));
    return function;
  }
  void* library_;
  void (*reset_)(int, int) = nullptr;
  void (*hold_)(int) = nullptr;
  void (*log_)(char*, int) = nullptr;
};

class SpeechDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fake.Loaded()) << dlerror();
    fake.Reset();
  }
  SpeechDispatcherVoice::FailureReport Recorder() {
    return [this](const std::string& line) { reports.push_back(line); };
  }

  FakeService fake;
  std::vector<std::string> reports;
};

TEST_F(SpeechDispatcherTest, SentencesGoOverInOrderAndAnInterruptionCancelsFirst) {
  {
    SpeechDispatcherVoice voice(Recorder(), VELLARA_FAKE_SPEECHD);
    EXPECT_EQ(fake.Log(), "");  // nothing loaded or opened before the first sentence
    voice.Speak("Pawn from e2 to e4", SpeechTurn::kQueued);
    ASSERT_TRUE(voice.WaitUntilIdle(kPatience));
    voice.Speak("Pawn from e7 to e5", SpeechTurn::kQueued);
    ASSERT_TRUE(voice.WaitUntilIdle(kPatience));
    voice.Speak("e4, white pawn", SpeechTurn::kInterrupting);
    ASSERT_TRUE(voice.WaitUntilIdle(kPatience));
    voice.Speak("", SpeechTurn::kQueued);  // nothing to say
    ASSERT_TRUE(voice.WaitUntilIdle(kPatience));
    EXPECT_FALSE(voice.Failed());
  }
  EXPECT_EQ(fake.Log(),
            "open vellara-chess\n"
            "say Pawn from e2 to e4\n"
            "say Pawn from e7 to e5\n"
            "cancel\n"
            "say e4, white pawn\n"
            "close\n");
  EXPECT_TRUE(reports.empty());
}

// A service slow to start (libspeechd may start it and wait) holds up the worker, never the
// caller; an interrupting sentence replaces what waits behind it.
TEST_F(SpeechDispatcherTest, TheCallerNeverWaitsForTheService) {
  fake.HoldOpen(true);
  {
    SpeechDispatcherVoice voice(Recorder(), VELLARA_FAKE_SPEECHD);
    voice.Speak("Speech on", SpeechTurn::kInterrupting);
    voice.Speak("Knight from g1 to f3", SpeechTurn::kQueued);
    voice.Speak("e2, white pawn", SpeechTurn::kInterrupting);
    voice.Speak("e3, empty", SpeechTurn::kInterrupting);
    EXPECT_FALSE(voice.WaitUntilIdle(0));
    EXPECT_EQ(fake.Log(), "");  // still opening
    fake.HoldOpen(false);
    ASSERT_TRUE(voice.WaitUntilIdle(kPatience));
  }
  const std::string log = fake.Log();
  EXPECT_EQ(log.find("Knight"), std::string::npos) << log;
  EXPECT_EQ(log.find("e2, white pawn"), std::string::npos) << log;
  EXPECT_NE(log.find("cancel\nsay e3, empty\n"), std::string::npos) << log;
}

TEST_F(SpeechDispatcherTest, EveryFailureIsOneLineThenSilence) {
  struct Case {
    const char* name;
    const char* library;
    bool refuse;
    bool failSay;
    const char* reportHas;
  };
  const Case cases[] = {
      {"no library", "libvellara-no-such-speechd.so.2", false, false,
       "libvellara-no-such-speechd.so.2"},
      {"not libspeechd", "libc.so.6", false, false, "not the speech-dispatcher library"},
      {"no service", VELLARA_FAKE_SPEECHD, true, false,
       "no speech service (speech-dispatcher) could be reached: Can't connect to unix socket"},
      {"the service stops answering", VELLARA_FAKE_SPEECHD, false, true,
       "the speech service stopped answering"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.Reset(c.refuse, c.failSay);
    reports.clear();
    {
      SpeechDispatcherVoice voice(Recorder(), c.library);
      for (const char* text : {"Speech on", "Pawn from e2 to e4", "Rook from a1 to a8, check"}) {
        voice.Speak(text, SpeechTurn::kQueued);
        ASSERT_TRUE(voice.WaitUntilIdle(kPatience));
      }
      EXPECT_TRUE(voice.Failed());
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(c.reportHas), std::string::npos) << reports[0];
    EXPECT_EQ(reports[0].find('\n'), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].back(), ' ');
  }
}

}  // namespace
}  // namespace vellara
