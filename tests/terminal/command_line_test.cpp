/*
 * Starts the built program with a row of arguments and checks its exit status and how its output
 * begins, requiring silence on the stream the row marks with nullptr.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/support/pty_session.hpp"

namespace plindor::testing {
namespace {

TEST(CommandLine, HelpVersionAndAnythingElse) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out_starts;  // nullptr: nothing on stdout
    const char* err_starts;  // nullptr: nothing on stderr
  } cases[] = {
      {{"--help"}, 0, "Usage: plindor", nullptr},
      {{"--version"}, 0, "plindor ", nullptr},
      {{"--bogus"}, 2, nullptr, "Usage: plindor"},
      {{"xx-5x-6"}, 2, nullptr, "Usage: plindor"},
      {{"--help", "--version"}, 2, nullptr, "Usage: plindor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> argv{PLINDOR_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const PipedRun run = run_piped(argv, "xx-5x-6\n");
    // Stops the test here when there is no status, since the next line dereferences it.
    ASSERT_TRUE(run.status);
    // WEXITSTATUS has a meaning only after a normal exit, so a run ended by a signal fails here
    // whatever its number.
    EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == c.status);
    if (c.out_starts) {
      EXPECT_TRUE(run.out.starts_with(c.out_starts)) << run.out;
    } else {
      EXPECT_EQ(run.out, "");
    }
    if (c.err_starts) {
      EXPECT_TRUE(run.err.starts_with(c.err_starts)) << run.err;
    } else {
      EXPECT_EQ(run.err, "");
    }
  }
}

}  // namespace
}  // namespace plindor::testing
