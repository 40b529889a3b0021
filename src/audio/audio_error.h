// The error the audio components raise; what() is one of their fixed texts. Failures end
// at the game's audio boundary (scene_audio.h), which reports each on standard error.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace vellara {

class AudioError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Receives one line about an audio failure, without its line end.
using AudioFailureReport = std::function<void(const std::string& line)>;

// "vellara-chess: SUBJECT: ERROR", the one wording of every such line.
std::string AudioFailureLine(const std::string& subject, const std::string& error);

// Writes the line and a line end to standard error in one piece (safe from any thread).
void WriteToStandardError(const std::string& line);

}  // namespace vellara
