// The desktop's speech service as the scene uses it: one sentence to speak, after what is
// being spoken or in its place. The program hands the scene the platform's voice through
// this interface; tests hand in a recorder. A voice never blocks and never throws: a
// missing or failing service leaves the game silent (the implementation says why on
// standard error).
#pragma once

#include <string_view>

namespace vellara {

enum class SpeechTurn {
  kQueued,       // after what is being spoken: the moves, one after the other
  kInterrupting  // in place of what is being spoken and waiting: the cursor, a question
};

class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  virtual void Speak(std::string_view text, SpeechTurn turn) = 0;
};

}  // namespace vellara
