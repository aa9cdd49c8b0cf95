// The practice mode of the real binary: on a co-process's pipes, on a pseudo-terminal, and the
// teacher's file refused before anything is set.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/golden_sessions.hpp"
#include "tests/support/pipe_session.hpp"
#include "tests/support/pty_session.hpp"

namespace plindor::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAnswerPrompt = "答え? ";

EnvChanges practice_env() {
  return {{"LC_ALL", "C.UTF-8"}, {"INPUTRC", "/dev/null"}, {"TERM", "xterm"}};
}

std::vector<std::string> plindor(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{PLINDOR_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

// A co-process sends each answer only after it has read its prompt, and the screen is the
// golden one, for every session of the practice mode.
TEST(PracticePipe, CoProcessAnswersEachPromptAfterReadingIt) {
  int sessions = 0;
  for (const auto& session : golden_sessions(PLINDOR_TRANSCRIPTS)) {
    if (!session.practice()) continue;
    SCOPED_TRACE(session.name);
    ++sessions;
    PipeSession run(plindor(session.arguments), practice_env());
    std::size_t from = 0;
    for (const std::string& line : session.typed_lines) {
      SCOPED_TRACE(line);
      ASSERT_TRUE(run.read_until(kAnswerPrompt, from)) << run.output().substr(from);
      EXPECT_TRUE(run.quiet_for(50));
      EXPECT_TRUE(run.output().ends_with(kAnswerPrompt));
      from = run.output().size();
      ASSERT_TRUE(run.send(line + "\n"));
    }
    EXPECT_TRUE(exited_with(run.wait_status(), 0));
    EXPECT_EQ(run.output(), session.screen);
  }
  EXPECT_GE(sessions, 2);
}

// Without --seed the number is drawn and shown, and that number sets the same problems again.
TEST(PracticePipe, TheDrawnNumberIsShownAndSetsTheSameProblems) {
  const PipedRun drawn = run_piped(plindor({"-p", "--count", "3"}), "", practice_env());
  ASSERT_TRUE(exited_with(drawn.status, 0));
  constexpr std::string_view before = "問題の番号は ", after = " です。\n";
  const auto at = drawn.out.find(before);
  ASSERT_NE(at, std::string::npos) << drawn.out;
  const auto start = at + before.size();
  const auto end = drawn.out.find(after, start);
  ASSERT_NE(end, std::string::npos);
  const std::string number = drawn.out.substr(start, end - start);
  ASSERT_FALSE(number.empty());
  EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
  EXPECT_LE(std::stoul(number), 999999u);
  const PipedRun again =
      run_piped(plindor({"-p", "--count", "3", "--seed", number}), "", practice_env());
  EXPECT_EQ(again.out, drawn.out);
}

class PracticeFile : public ::testing::Test {
 protected:
  void TearDown() override { fs::remove(path_); }

  std::string write(std::string_view contents) {
    std::ofstream(path_, std::ios::binary) << contents;
    return path_.string();
  }

  fs::path path_ = fs::temp_directory_path() / ("plindor-problems-" + std::to_string(::getpid()));
};

// A file that cannot be set stops the program before the banner, with its reason.
TEST_F(PracticeFile, RefusedBeforeAnythingIsSet) {
  const struct {
    const char* name;
    std::optional<std::string> contents;  // none: no such file
    std::vector<std::string> switches;
    std::string reason;
  } cases[] = {
      {"missing", std::nullopt, {}, ": cannot be read: No such file or directory"},
      {"empty", "", {}, ": no problems in the file"},
      {"a line that does not read",
       "xx-1\nxx+y\n",
       {},
       ":2: xx+y has letters other than x: practice problems in them take --letters"},
      {"the cross method", "2xx+3x+1\n", {}, ":1: 2xx+3x+1 factorises only with --tasukigake"},
      {"every line refused, each on a line of its own",
       "xx+y\nxx-1\n\n2xx+3x+1\n",
       {},
       ":1: xx+y has letters other than x: practice problems in them take --letters\nplindor: " +
           path_.string() + ":4: 2xx+3x+1 factorises only with --tasukigake"},
      {"a 64 MiB line",
       std::string(std::size_t{64} << 20, '9') + "\n",
       {},
       ":1: the line is longer than 4 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    if (c.contents) write(*c.contents);
    std::vector<std::string> arguments{"--practice", "--problems", path_.string()};
    arguments.insert(arguments.end(), c.switches.begin(), c.switches.end());
    const PipedRun run = run_piped(plindor(arguments), "\n", practice_env());
    EXPECT_TRUE(exited_with(run.status, 2));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "plindor: " + path_.string() + c.reason + "\n");
  }
}

// A sheet and its key: the problems and the drill's answers, a tab between, nothing else.
TEST_F(PracticeFile, TheListIsPrintedOnStandardOutput) {
  write("# 二年一組\nxx+14x+49\nxx+x+1\n\n2xx+3x+1\n-xx+x+6\n");
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"-p", "--list", "--problems", path_.string(), "-t"},
       "xx+14x+49\t(x+ 7)^2\nxx+x+1\t因数分解はできません。\n2xx+3x+1\t(x+ 1)( 2x+ 1)\n"
       "-xx+x+6\t-(x+ 2)(x-3)\n"},
      {{"--practice", "--seed", "4711", "--count", "3", "--list"},
       "5xx+5x-150\t 5(x+ 6)(x-5)\nxx-8x-2\t因数分解はできません。\nxx-10x+25\t(x-5)^2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const PipedRun run = run_piped(plindor(c.arguments), "", practice_env());
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(PracticeFile, ByteOrderMarkAndCrLfAreRead) {
  write("\xEF\xBB\xBF# 練習\r\nxx-4\r\n\r\n2xx+3x+1\r\n");
  const PipedRun run =
      run_piped(plindor({"-p", "--problems", path_.string(), "-t"}), "\n\n", practice_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_NE(run.out.find("問題 1 / 2　xx-4\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("2 問中 0 問正解でした。\nもう一度：xx-4，2xx+3x+1\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
  EXPECT_EQ(run.err, "");
}

// On a terminal the pause before the steps waits for a key, and Ctrl-D at the prompt ends the
// set with its score.
TEST(PracticePty, ThePauseBeforeTheStepsWaitsForAKey) {
  PtySession session(plindor({"-p", "--seed", "4711", "--count", "2"}), practice_env());
  ASSERT_TRUE(session.wait_for_text(kAnswerPrompt)) << session.output();
  session.type("\r");
  constexpr std::string_view pause = "解き方を見ます。";
  ASSERT_TRUE(session.wait_for_text(pause)) << session.output();
  const std::size_t after_pause = session.output().find(pause) + pause.size();
  // Nothing comes until a key does.
  ::usleep(300 * 1000);
  session.drain();
  EXPECT_EQ(session.output().find("数の共通因数を調べます。", after_pause), std::string::npos)
      << session.output().substr(after_pause);
  const termios mode = session.mode();
  EXPECT_EQ(mode.c_lflag & (ECHO | ICANON), 0u);
  session.type("q");
  ASSERT_TRUE(session.wait_for_text("数の共通因数を調べます。", after_pause)) << session.output();
  // The steps pause too; Enter answers each, and the next comes, up to the next problem.
  for (int keys = 0; keys < 100 && session.output().find("問題 2 / 2") == std::string::npos;
       ++keys) {
    const std::size_t mark = session.output().size();
    session.type("\r");
    ASSERT_TRUE(session.wait_until([&] { return session.output().size() > mark; }));
    // A key typed before the next problem is all shown would answer its prompt.
    session.settle();
  }
  ASSERT_TRUE(session.wait_for_text(kAnswerPrompt, session.output().find("問題 2 / 2")));
  session.type("\x04");
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
  EXPECT_NE(session.output().find("2 問中 0 問正解でした。"), std::string::npos)
      << session.output();
  EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
}

}  // namespace
}  // namespace plindor::testing
