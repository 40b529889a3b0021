// The one wording of the audio failure lines.
#include "audio/audio_error.h"

#include <cstdio>

namespace vellara {

std::string AudioFailureLine(const std::string& subject, const std::string& error) {
  return "vellara-chess: " + subject + ": " + error;
}

void WriteToStandardError(const std::string& line) {
  const std::string whole = line + "\n";
  std::fwrite(whole.data(), 1, whole.size(), stderr);
  std::fflush(stderr);
}

}  // namespace vellara
