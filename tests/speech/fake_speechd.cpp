// A stand-in for libspeechd.so.2 that speaks to no service: it records the calls the voice
// makes, and a test can make it refuse the connection, fail a sentence, or hold the
// connection's opening as a service that is slow to start would.
#include <libspeechd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

namespace {

struct Fake {
  std::mutex lock;
  std::condition_variable released;
  std::string log;
  bool refuse = false;
  bool failSay = false;
  bool holdOpen = false;
  SPDConnection connection{};
};

Fake& TheFake() {
  static Fake fake;
  return fake;
}

void Record(Fake& fake, const std::string& line) {
  fake.log += line;
  fake.log += '\n';
}

}  // namespace

extern "C" {

SPDConnection* spd_open2(const char* client_name, const char*, const char*, SPDConnectionMode,
                         const SPDConnectionAddress*, int, char** error_result) {
  Fake& fake = TheFake();
  std::unique_lock<std::mutex> hold(fake.lock);
  fake.released.wait(hold, [&] { return !fake.holdOpen; });
  if (fake.refuse) {
    *error_result = strdup(
        "Can't connect to unix socket /run/user/1/speech-dispatcher/speechd.sock:\nNo such file or "
        "directory.\n");
    Record(fake, "refused");
    return nullptr;
  }
  Record(fake, std::string("open ") + client_name);
  return &fake.connection;
}

int spd_say(SPDConnection*, SPDPriority priority, const char* text) {
  Fake& fake = TheFake();
  const std::lock_guard<std::mutex> hold(fake.lock);
  if (fake.failSay) return -1;
  Record(fake, std::string(priority == SPD_TEXT ? "say " : "say (not text) ") + text);
  return 1;
}

int spd_cancel(SPDConnection*) {
  Fake& fake = TheFake();
  const std::lock_guard<std::mutex> hold(fake.lock);
  Record(fake, "cancel");
  return 0;
}

void spd_close(SPDConnection*) {
  Fake& fake = TheFake();
  const std::lock_guard<std::mutex> hold(fake.lock);
  Record(fake, "close");
}

// The test's controls.
void fake_speechd_reset(int refuse, int failSay) {
  Fake& fake = TheFake();
  const std::lock_guard<std::mutex> hold(fake.lock);
  fake.log.clear();
  fake.refuse = refuse != 0;
  fake.failSay = failSay != 0;
}

void fake_speechd_hold_open(int hold) {
  Fake& fake = TheFake();
  {
    const std::lock_guard<std::mutex> guard(fake.lock);
    fake.holdOpen = hold != 0;
  }
  fake.released.notify_all();
}

// The calls so far, one a line, copied into `out` (cut at `size` - 1 characters).
void fake_speechd_log(char* out, int size) {
  Fake& fake = TheFake();
  const std::lock_guard<std::mutex> hold(fake.lock);
  std::strncpy(out, fake.log.c_str(), static_cast<std::size_t>(size) - 1);
  out[size - 1] = '\0';
}
}
