// The game's command line, answered before anything opens: --help and --version print
// their text and end the program; any other argument is refused. With no arguments the
// game starts as usual.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace vellara {

// The exit status when the command line has been answered, nullopt when the game should
// start. `args` excludes the program name.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err);
// The same for main's arguments, on standard output and standard error.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

}  // namespace vellara
