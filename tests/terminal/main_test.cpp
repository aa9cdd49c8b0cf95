// The terminal program as a user starts it: its command line, its manual pages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

#include "program/command_line.hpp"
#include "tests/support/pty_session.hpp"

namespace plindor::testing {
namespace {

TEST(TerminalMain, HelpVersionAndAnythingElse) {
  const std::string usage(usage_text());
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out_starts;  // nullptr: nothing on stdout
    std::string err;         // exactly
  } cases[] = {
      {{"--help"}, 0, "Usage: plindor", ""},
      {{"--version"}, 0, "plindor ", ""},
      {{"--bogus"}, 2, nullptr, "plindor: unknown option '--bogus'\n" + usage},
      {{"xx-5x-6"}, 2, nullptr, "plindor: unexpected argument 'xx-5x-6'\n" + usage},
      {{"--help", "--version"}, 2, nullptr, "plindor: '--help' stands alone\n" + usage},
      {{"-tx"}, 2, nullptr, "plindor: '-t' takes no argument\n" + usage},
      {{"-p", "--count", "0"}, 2, nullptr,
       "plindor: '--count' needs a number from 1 to 100\n" + usage},
      {{"--count", "5"}, 2, nullptr, "plindor: '--count' works only with --practice\n" + usage},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> argv{PLINDOR_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const PipedRun run = run_piped(argv, "xx-5x-6\n");
    ASSERT_TRUE(run.status);
    EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == c.status);
    if (c.out_starts) {
      EXPECT_TRUE(run.out.starts_with(c.out_starts)) << run.out;
    } else {
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(run.err, c.err);
  }
}

// The pages are filled in from the build's version: the one the program prints.
TEST(TerminalMain, ManualPagesCarryTheVersionTheProgramPrints) {
  const PipedRun run = run_piped({PLINDOR_BINARY, "--version"}, "");
  ASSERT_TRUE(run.out.starts_with("plindor ") && run.out.ends_with("\n")) << run.out;
  const std::string name_and_version = "\"" + run.out.substr(0, run.out.size() - 1) + "\"";
  for (const char* page : {"plindor.1", "ja/plindor.1"}) {
    SCOPED_TRACE(page);
    std::ifstream file(std::string(PLINDOR_MANUAL_PAGES) + "/" + page);
    std::string title;
    ASSERT_TRUE(std::getline(file, title));
    EXPECT_TRUE(title.starts_with(".TH PLINDOR 1 ")) << title;
    EXPECT_NE(title.find(name_and_version), std::string::npos) << title;
    EXPECT_EQ(title.find('@'), std::string::npos) << title;
  }
}

TEST(TerminalMain, TheSwitchReachesTheDialogue) {
  const struct {
    std::vector<std::string> arguments;
    const char* shows;
  } cases[] = {
      {{}, "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n"},
      {{"--tasukigake"}, "## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n"},
      {{"-t"}, "## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    std::vector<std::string> argv{PLINDOR_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const PipedRun run = run_piped(argv, "2xx+3x+1\n");
    ASSERT_TRUE(run.status);
    EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 0);
    EXPECT_NE(run.out.find(c.shows), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace plindor::testing
