// vellara-engine's --help and --version, answered before any command is read.
#pragma once

#include <optional>

namespace vellara {

// The exit status when the first argument is --help, -h or --version (the text then went
// to standard output), nullopt otherwise.
std::optional<int> AnswerAboutOption(int argc, const char* const* argv);

// The program's version.
const char* AboutVersion();

}  // namespace vellara
