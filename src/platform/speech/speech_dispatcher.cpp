#include "platform/speech/speech_dispatcher.h"

#include <dlfcn.h>
#include <libspeechd.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <type_traits>
#include <utility>

namespace vellara {
namespace {

// Sentences waiting beyond this are old news by the time they would be spoken.
constexpr std::size_t kMaxWaiting = 16;
// How long the program's end waits for a worker inside a call to the service.
constexpr auto kStopWait = std::chrono::seconds(2);

// A symbol of the loaded library as a function of the type its declaration gives.
template <typename Function>
Function* Symbol(void* library, const char* name) {
  void* found = dlsym(library, name);
  Function* function = nullptr;
  static_assert(sizeof(function) == sizeof(found));
  std::memcpy(&function, &found, sizeof(function));
  return function;
}

}  // namespace

struct SpeechDispatcherVoice::State {
  FailureReport report;
  std::string libraryName;

  // Shared between the game's thread and the worker.
  mutable std::mutex lock;
  mutable std::condition_variable changed;
  std::deque<std::string> waiting;
  bool cancelFirst = false;  // what is being spoken stops before the next text
  bool stopping = false;
  bool failed = false;
  bool busy = false;      // the worker holds texts it has not handed over yet
  bool finished = false;  // the worker has returned

  // The worker's own.
  void* library = nullptr;
  SPDConnection* connection = nullptr;
  decltype(&spd_open2) open = nullptr;
  decltype(&spd_say) say = nullptr;
  decltype(&spd_cancel) cancel = nullptr;
  decltype(&spd_close) close = nullptr;

  void Fail(const std::string& why) {
    {
      const std::lock_guard<std::mutex> hold(lock);
      if (failed) return;
      failed = true;
      waiting.clear();
    }
    if (report) report(why);
  }

  bool Connect() {
    library = dlopen(libraryName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* error = dlerror();
      Fail(error != nullptr ? error : libraryName + ": cannot be loaded");
      return false;
    }
    open = Symbol<std::remove_pointer_t<decltype(open)>>(library, "spd_open2");
    say = Symbol<std::remove_pointer_t<decltype(say)>>(library, "spd_say");
    cancel = Symbol<std::remove_pointer_t<decltype(cancel)>>(library, "spd_cancel");
    close = Symbol<std::remove_pointer_t<decltype(close)>>(library, "spd_close");
    if (open == nullptr || say == nullptr || cancel == nullptr || close == nullptr) {
      Fail(libraryName + ": not the speech-dispatcher library it should be");
      return false;
    }
    // The default address: $SPEECHD_ADDRESS, else the user's socket, starting the service
    // there when it is not running.
    char* error = nullptr;
    connection = open("vellara-chess", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection == nullptr) {
      std::string why = "no speech service (speech-dispatcher) could be reached";
      if (error != nullptr) why += std::string(": ") + error;
      std::free(error);
      // The service's words may run over several lines; the report is one.
      for (char& c : why) {
        if (c == '\n' || c == '\r') c = ' ';
      }
      while (!why.empty() && why.back() == ' ') why.pop_back();
      Fail(why);
      return false;
    }
    std::free(error);
    return true;
  }

  // Only this thread sets `failed`, so it reads it without the lock.
  void Hand(const std::deque<std::string>& texts, bool cancelling) {
    if (failed || (connection == nullptr && !Connect())) return;
    if (cancelling && cancel(connection) < 0) return Lost();
    for (const std::string& text : texts) {
      if (say(connection, SPD_TEXT, text.c_str()) < 0) return Lost();
    }
  }

  void Lost() {
    close(connection);
    connection = nullptr;
    Fail("the speech service stopped answering");
  }

  void Run() {
    // A service that goes away leaves a socket that raises SIGPIPE when written to, which
    // would end the whole program; blocked on this thread, the write fails instead.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      changed.wait(hold, [this] { return stopping || !waiting.empty(); });
      if (stopping) break;
      std::deque<std::string> texts = std::exchange(waiting, {});
      const bool cancelling = std::exchange(cancelFirst, false);
      busy = true;
      hold.unlock();
      Hand(texts, cancelling);
      hold.lock();
      busy = false;
      changed.notify_all();
    }
    hold.unlock();
    if (connection != nullptr) close(connection);
    connection = nullptr;
    if (library != nullptr) dlclose(library);
    library = nullptr;
    hold.lock();
    finished = true;
    changed.notify_all();
  }
};

SpeechDispatcherVoice::SpeechDispatcherVoice(FailureReport report, std::string library)
    : state_(std::make_shared<State>()) {
  state_->report = std::move(report);
  state_->libraryName = std::move(library);
}

SpeechDispatcherVoice::~SpeechDispatcherVoice() {
  if (!worker_.joinable()) return;
  std::unique_lock<std::mutex> hold(state_->lock);
  state_->stopping = true;
  state_->changed.notify_all();
  const bool ended = state_->changed.wait_for(hold, kStopWait, [this] { return state_->finished; });
  hold.unlock();
  if (ended) {
    worker_.join();
  } else {
    worker_.detach();  // it owns its share of the state and ends when its call returns
  }
}

void SpeechDispatcherVoice::Speak(std::string_view text, SpeechTurn turn) {
  if (text.empty()) return;
  {
    const std::lock_guard<std::mutex> hold(state_->lock);
    if (state_->failed || state_->stopping) return;
    if (turn == SpeechTurn::kInterrupting) {
      state_->waiting.clear();
      state_->cancelFirst = true;
    }
    if (state_->waiting.size() >= kMaxWaiting) state_->waiting.pop_front();
    state_->waiting.emplace_back(text);
    state_->changed.notify_all();
  }
  // The first sentence starts the worker, and with it the loading and the connection.
  if (!worker_.joinable()) worker_ = std::thread([state = state_] { state->Run(); });
}

bool SpeechDispatcherVoice::Failed() const {
  const std::lock_guard<std::mutex> hold(state_->lock);
  return state_->failed;
}

bool SpeechDispatcherVoice::WaitUntilIdle(int milliseconds) const {
  std::unique_lock<std::mutex> hold(state_->lock);
  return state_->changed.wait_for(hold, std::chrono::milliseconds(milliseconds),
                                  [this] { return state_->waiting.empty() && !state_->busy; });
}

}  // namespace vellara
