// The game's command line: --help and --version answer and end the program, no arguments
// start the game, anything else is refused with status 2 and one line on the error stream.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vellara {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out;
  std::string err;
};

Answer Ask(std::vector<std::string_view> args) {
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> status = AnswerCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(CommandLineTest, NoArgumentsStartTheGame) {
  const Answer answer = Ask({});
  EXPECT_FALSE(answer.status.has_value());
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLineTest, HelpShowsUsageKeysAndFiles) {
  for (std::string_view option : {"--help", "-h"}) {
    const Answer answer = Ask({option});
    EXPECT_EQ(answer.status, 0) << option;
    EXPECT_TRUE(answer.out.starts_with("usage: vellara-chess [--help | --version]\n")) << option;
    for (const char* word : {"Esc", "vellara.dat", "vellara.def", "title_theme.mp3", "--version"})
      EXPECT_NE(answer.out.find(word), std::string::npos) << option << " lacks " << word;
    EXPECT_EQ(answer.err, "");
  }
}

TEST(CommandLineTest, VersionIsTheProjectVersionOnOneLine) {
  const Answer answer = Ask({"--version"});
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.out, std::string("vellara-chess ") + VELLARA_VERSION + "\n");
  EXPECT_EQ(answer.err, "");
}

TEST(CommandLineTest, AnythingElseIsRefusedNamingTheWord) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view named;
  } cases[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"game.pgn"}, "game.pgn"},
      {{""}, ""},
      {{"--help", "extra"}, "extra"},
      {{"--version", "--help"}, "--help"},
      {{"-x", "--help"}, "-x"},
  };
  for (const auto& c : cases) {
    const Answer answer = Ask(c.args);
    EXPECT_EQ(answer.status, 2) << c.named;
    EXPECT_EQ(answer.out, "") << c.named;
    EXPECT_EQ(answer.err,
              "vellara-chess: unexpected argument '" + std::string(c.named) + "' (try --help)\n");
  }
}

}  // namespace
}  // namespace vellara
