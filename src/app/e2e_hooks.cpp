/*
 * Test hooks that act only through environment variables and keys on the game screen. Message text
 * and trace lines go to the files named by VELLARA_MESSAGE_LOG and VELLARA_TRACE_LOG. Each write
 * opens the file for appending, writes one line and closes it again. Key hooks rebuild the match
 * from a hand-placed board through SetUpGame, and trace times count from a clock reading taken
 * during static initialisation.
 */
#include "app/e2e_hooks.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "game/match.h"
#include "ui/scene.h"

namespace vellara {

namespace {

using TraceClock = std::chrono::steady_clock;
// Taken while the program's statics are made, just after it was loaded.
const TraceClock::time_point kProgramStart = TraceClock::now();

// Whole milliseconds since kProgramStart, truncated by duration_cast; the clock is steady_clock,
// so changes to the wall clock do not move it.
long long MillisecondsSinceStart() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(TraceClock::now() - kProgramStart)
      .count();
}

// Does nothing when the variable is unset or empty or the file cannot be opened, so tracing never
// stops the program.
void AppendTrace(const std::string& line) {
  const char* path = std::getenv("VELLARA_TRACE_LOG");
  if (path == nullptr || *path == 0) return;
  if (std::FILE* f = std::fopen(path, "a")) {
    std::fputs(line.c_str(), f);
    std::fputc('\n', f);
    std::fclose(f);
  }
}

struct Placed {
  const char* square;
  int code;
};

// Numbers squares from 1 at a8 to 64 at h1, across each rank from file a: "e1" gives (8 - 1) * 8 +
// 4 + 1 = 61. Expects a lowercase file letter followed by a rank digit.
int SquareNumber(const char* name) {
  return (8 - (name[1] - '0')) * 8 + (name[0] - 'a') + 1;
}

// A fresh game whose board is replaced, the player (the Blondes) to move.
void SetUpGame(Match& match, std::initializer_list<Placed> pieces) {
  // Squares not listed stay 0; each piece goes at its square number minus one.
  BoardSnapshot squares{};
  for (const Placed& p : pieces)
    squares[static_cast<std::size_t>(SquareNumber(p.square) - 1)] =
        static_cast<std::int8_t>(p.code);
  match.StartGameFrom(squares, kBlondes);
}

}  // namespace

bool RecordMessage(const std::string& text) {
  const char* log = std::getenv("VELLARA_MESSAGE_LOG");
  // A false return sends the caller on to show a real message box; so does a file that cannot be
  // opened.
  if (!log || !*log) return false;
  std::FILE* f = std::fopen(log, "a");
  if (!f) return false;
  std::fprintf(f, "%s\n", text.c_str());
  std::fclose(f);
  return true;
}

bool HookKey(Scene& scene, char key) {
  // Keys are compared exactly, so only these uppercase letters act, and only on the game screen;
  // every other key returns false and reaches the game.
  if (scene.View().screenMode != ScreenMode::Game) return false;
  if (key == 'X') throw std::runtime_error("an error out of the scene's run (test hook)");
  if (key == 'P') {
    SetUpGame(scene.Game(), {{"e1", 6}, {"g7", 1}, {"b6", -6}, {"a7", -1}});
    return true;
  }
  if (key == 'C') {
    SetUpGame(scene.Game(), {{"g1", 6}, {"a1", 4}, {"e8", -6}, {"h7", -1}});
    return true;
  }
  if (key == 'M') {
    SetUpGame(scene.Game(), {{"g1", 6},
                             {"a1", 4},
                             {"f2", 1},
                             {"g2", 1},
                             {"h2", 1},
                             {"h8", -6},
                             {"g7", -1},
                             {"h7", -1}});
    return true;
  }
  return false;
}

void TraceStage(const char* name) {
  AppendTrace("stage " + std::string(name) + " " + std::to_string(MillisecondsSinceStart()));
}

void TraceFrames(std::uint64_t drawn, std::uint64_t repeated, std::size_t drawCalls) {
  // Starts at -1, so the first call always writes. Later calls in the same whole second since
  // start return early: calls at 1200 ms and 1900 ms write once.
  static long long lastSecond = -1;
  const long long second = MillisecondsSinceStart() / 1000;
  if (second == lastSecond) return;
  lastSecond = second;
  AppendTrace("frames " + std::to_string(MillisecondsSinceStart()) + " " + std::to_string(drawn) +
              " " + std::to_string(repeated) + " " + std::to_string(drawCalls));
}

}  // namespace vellara
