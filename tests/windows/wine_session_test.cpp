// The Windows program under wine: on pipes, byte for byte as the POSIX program, and on wine's
// console over a pseudo-terminal, which serves the program's console calls.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/command_line.hpp"
#include "drill/drill.hpp"
#include "tests/support/golden_sessions.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor::testing {
namespace {

constexpr std::string_view kPromptText = "式を入力しなさい。?";
constexpr std::string_view kExpression = "xx-5x-6";
// What Windows gives a console program ended by Ctrl-C, STATUS_CONTROL_C_EXIT; wine hands its
// low byte on as the exit status.
constexpr int kCtrlCStatus = 0xC000013A & 0xFF;

EnvChanges wine_env(const EnvChanges& changes = {}) {
  EnvChanges env = {
      {"WINEPREFIX", PLINDOR_WINEPREFIX}, {"WINEDEBUG", "-all"}, {"DISPLAY", std::nullopt},
      {"WAYLAND_DISPLAY", std::nullopt},  {"TERM", "xterm"},     {"NO_COLOR", std::nullopt}};
  for (const auto& [name, value] : changes) env[name] = value;
  return env;
}

std::vector<std::string> plindor(const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> argv{PLINDOR_WINE, PLINDOR_WINDOWS_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

bool exited_with(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

// ---------------------------------------------------------------- pipes

TEST(WinePipe, GoldenSessionsByteForByte) {
  const auto sessions = golden_sessions(PLINDOR_TRANSCRIPTS);
  ASSERT_FALSE(sessions.empty());
  for (const auto& session : sessions) {
    SCOPED_TRACE(session.name);
    const PipedRun run =
        run_piped(plindor(session.arguments), file_text(session.typed_file), wine_env());
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, session.screen);
    EXPECT_EQ(run.err, "");
  }
}

TEST(WinePipe, CrLfLinesAndAnOverLongLineReadAsOnTheTerminal) {
  const std::string too_long(kLongestLine + 1000, 'x');
  const std::string input = "xx-5x-6\r\n" + too_long + "\r\n2xx-8\n";
  const std::string expected =
      run_dialogue({"xx-5x-6", std::string(kLongestLine + 1, 'x'), "2xx-8"});
  const PipedRun run = run_piped(plindor(), input, wine_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_TRUE(run.out == expected) << "the screen differs from the one in memory";
  EXPECT_EQ(run.out.find('\r'), std::string::npos);
}

TEST(WinePipe, HelpVersionAndAnythingElse) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out;  // exactly, or nullptr for the usage
    const char* err;  // exactly, or the line before the usage
  } cases[] = {
      {{"--help"}, 0, nullptr, ""},
      {{"--version"}, 0, "plindor " PLINDOR_VERSION "\n", ""},
      {{"--bogus"}, 2, "", "plindor: unknown option '--bogus'\n"},
      {{"xx-5x-6"}, 2, "", "plindor: unexpected argument 'xx-5x-6'\n"},
      {{"-t=1"}, 2, "", "plindor: '-t' takes no argument\n"},
      {{"-p", "--count", "101"}, 2, "", "plindor: '--count' needs a number from 1 to 100\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const PipedRun run = run_piped(plindor(c.arguments), "xx-5x-6\n", wine_env());
    EXPECT_TRUE(exited_with(run.status, c.status));
    EXPECT_EQ(run.out, c.out ? std::string(c.out) : std::string(usage_text()));
    EXPECT_EQ(run.err, c.status == 2 ? c.err + std::string(usage_text()) : std::string(c.err));
  }
}

// The file is read and checked whole before the first problem, as on every platform.
TEST(WinePipe, ATeachersFileIsCheckedBeforeAnythingIsSet) {
  const std::filesystem::path refused = std::filesystem::temp_directory_path() /
                                        ("plindor-wine-problems-" + std::to_string(::getpid()));
  std::ofstream(refused, std::ios::binary) << "\xEF\xBB\xBFxx-4\r\n2xx+3x+1\r\n";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"-p", "--problems", "no-such-problems.txt"},
       "plindor: no-such-problems.txt: cannot be read\n"},
      {{"-p", "--problems", refused.string()},
       "plindor: " + refused.string() + ":2: 2xx+3x+1 factorises only with --tasukigake\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const PipedRun run = run_piped(plindor(c.arguments), "\n", wine_env());
    EXPECT_TRUE(exited_with(run.status, 2));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  const PipedRun set =
      run_piped(plindor({"-p", "--problems", refused.string(), "-t"}), "", wine_env());
  EXPECT_TRUE(exited_with(set.status, 0));
  EXPECT_NE(set.out.find("問題 1 / 2　xx-4\n答え? \n"), std::string::npos) << set.out;
  std::filesystem::remove(refused);
}

// ---------------------------------------------------------------- wine's console

// The pause messages of one pass, in order, from the dialogue run in memory.
class PauseRecorder final : public Screen {
 public:
  explicit PauseRecorder(std::vector<std::string> typed) : memory_(std::move(typed)) {}
  void clear() override { memory_.clear(); }
  void set_colour(Colour colour) override { memory_.set_colour(colour); }
  void print(std::string_view text, LineEnd end) override { memory_.print(text, end); }
  std::string input_line(std::string_view prompt) override { return memory_.input_line(prompt); }
  std::string pause(std::string_view message, LineEnd end) override {
    messages.emplace_back(message);
    return memory_.pause(message, end);
  }
  std::vector<std::string> messages;

 private:
  MemoryScreen memory_;
};

std::vector<std::string> pause_messages(std::string_view typed) {
  PauseRecorder screen({std::string(typed)});
  WorkingState state;
  run_drill(state, screen);
  return screen.messages;
}

// True once nothing new has come for `span`: the program waits, or has gone quiet for good.
bool quiet_for(PtySession& session, std::chrono::milliseconds span) {
  std::size_t size = session.output().size();
  auto since = Clock::now();
  return session.wait_until([&] {
    if (session.output().size() != size) {
      size = session.output().size();
      since = Clock::now();
    }
    return Clock::now() - since >= span;
  });
}

constexpr auto kQuiet = std::chrono::milliseconds(500);

// The answer line a pass ends with, from the dialogue run in memory.
std::string answer_line(std::string_view typed) {
  const std::string screen = run_dialogue({std::string(typed)});
  constexpr std::string_view heading = "## 答え ##\n";
  const std::size_t at = screen.find(heading);
  if (at == std::string::npos) return {};
  const std::size_t begin = at + heading.size();
  return screen.substr(begin, screen.find('\n', begin) - begin);
}

// Starts the program on wine's console and types the expression at the first prompt.
void reach_first_pause(PtySession& session, std::string_view typed, std::string_view message) {
  ASSERT_TRUE(session.wait_for_text(kPromptText)) << session.output();
  ASSERT_TRUE(quiet_for(session, kQuiet));
  const std::size_t mark = session.output().size();
  session.type(std::string(typed) + "\r");
  ASSERT_TRUE(session.wait_for_text(message, mark)) << session.output();
}

// Each pause shows its message and waits; only its key brings the next step. The keys differ
// in kind; the last is a letter, which the next line would show if any of it got there: then
// Enter at the prompt would not end the program. Full-width typing reads as on the terminal.
TEST(WineConsole, PassThroughItsPausesEachWaitingForItsKey) {
  const char* const keys[] = {"\r", " ", "あ", "\x1b[A"};
  for (const std::string_view typed : {kExpression, std::string_view("ｘｘ－５ｘ－６")}) {
    SCOPED_TRACE(std::string(typed));
    const std::vector<std::string> messages = pause_messages(typed);
    ASSERT_GE(messages.size(), 2u);
    const std::string answer = answer_line(typed);
    ASSERT_FALSE(answer.empty());
    PtySession session(plindor(), wine_env());
    ASSERT_NO_FATAL_FAILURE(reach_first_pause(session, typed, messages[0]));
    std::size_t from = 0;
    for (std::size_t i = 0; i < messages.size(); ++i) {
      SCOPED_TRACE("pause " + std::to_string(i + 1) + ": " + messages[i]);
      ASSERT_TRUE(session.wait_for_text(messages[i], from)) << session.output().substr(from);
      from = session.output().find(messages[i], from) + messages[i].size();
      ASSERT_TRUE(quiet_for(session, kQuiet));
      const std::string_view next = i + 1 < messages.size() ? messages[i + 1] : answer;
      EXPECT_EQ(session.output().find(next, from), std::string::npos) << "went on without a key";
      const bool last = i + 1 == messages.size();
      session.type(last ? "q" : keys[i % std::size(keys)]);
    }
    ASSERT_TRUE(session.wait_for_text(answer, from)) << session.output().substr(from);
    const std::size_t at = session.output().find(answer, from);
    ASSERT_TRUE(session.wait_for_text(kPromptText, at)) << session.output().substr(at);
    ASSERT_TRUE(quiet_for(session, kQuiet));
    session.type("\r");
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output().substr(at);
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

// Enter alone, and Ctrl-Z with Enter, the console's end of input.
TEST(WineConsole, EmptyLineOrEndOfInputEndsWithTheConsoleAsFound) {
  for (const char* keys : {"\r", "\x1a\r"}) {
    SCOPED_TRACE(keys[0] == '\r' ? "Enter" : "Ctrl-Z");
    PtySession session(plindor(), wine_env());
    ASSERT_TRUE(session.wait_for_text(kPromptText)) << session.output();
    ASSERT_TRUE(quiet_for(session, kQuiet));
    session.type(keys);
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

// The practice on wine's console: answers judged, the pause before the steps waiting for its
// key, and the score at the end. (Wine's console drops a typed Ctrl-Z, so Ctrl-Z with Enter
// reads there as an empty line and cannot end the set early.)
TEST(WineConsole, PracticeJudgesWaitsAtThePauseAndScores) {
  constexpr std::string_view kAnswer = "答え?";
  PtySession session(plindor({"-p", "--seed", "4711", "--count", "3"}), wine_env());
  ASSERT_TRUE(session.wait_for_text(kAnswer)) << session.output();
  ASSERT_TRUE(quiet_for(session, kQuiet));
  std::size_t mark = session.output().size();
  session.type("x(3x+8)\r");
  ASSERT_TRUE(session.wait_for_text("    正解です。", mark)) << session.output().substr(mark);
  ASSERT_TRUE(session.wait_for_text("問題 2 / 3", mark)) << session.output().substr(mark);
  ASSERT_TRUE(session.wait_for_text(kAnswer, session.output().find("問題 2 / 3", mark)));
  ASSERT_TRUE(quiet_for(session, kQuiet));
  mark = session.output().size();
  session.type("\r");
  ASSERT_TRUE(session.wait_for_text("解き方を見ます。", mark)) << session.output().substr(mark);
  ASSERT_TRUE(quiet_for(session, kQuiet));
  EXPECT_EQ(session.output().find("数の共通因数を調べます。", mark), std::string::npos)
      << "went on without a key";
  session.type("q");
  ASSERT_TRUE(session.wait_for_text("数の共通因数を調べます。", mark))
      << session.output().substr(mark);
  // Each of the steps' pauses takes its key, up to the answer and the next problem's prompt.
  for (int keys = 0; keys < 20; ++keys) {
    ASSERT_TRUE(quiet_for(session, kQuiet));
    if (session.output().find("問題 3 / 3", mark) != std::string::npos) break;
    session.type("\r");
  }
  ASSERT_TRUE(session.wait_for_text(kAnswer, session.output().find("問題 3 / 3", mark)));
  ASSERT_TRUE(quiet_for(session, kQuiet));
  session.type("ｘ（ｘ＋１）\r");
  ASSERT_TRUE(session.wait_for_text("展開すると xx+x になり，問題の式と違います。", mark))
      << session.output().substr(mark);
  ASSERT_TRUE(quiet_for(session, kQuiet));
  session.type("できない\r");
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output().substr(mark);
  for (const char* line : {"3 問中 2 問正解でした。", "もう一度：xx+x-12"}) {
    EXPECT_NE(session.output().find(line, mark), std::string::npos) << line;
  }
  EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
}

TEST(WineConsole, ColoursBySequencesUnlessNoColour) {
  for (const bool no_colour : {false, true}) {
    SCOPED_TRACE(no_colour ? "NO_COLOR=1" : "colours");
    PtySession session(
        plindor(),
        wine_env({{"NO_COLOR", no_colour ? std::optional<std::string>("1") : std::nullopt}}));
    ASSERT_TRUE(session.wait_for_text(kPromptText)) << session.output();
    ASSERT_TRUE(quiet_for(session, kQuiet));
    session.type("\r");
    EXPECT_TRUE(exited_with(session.wait_status(), 0));
    const bool separator_coloured = session.output().find("\x1b[36m") != std::string::npos;
    EXPECT_EQ(separator_coloured, !no_colour) << session.output();
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

TEST(WineConsole, CtrlCEndsWithTheConsoleAsFound) {
  const std::vector<std::string> messages = pause_messages(kExpression);
  ASSERT_FALSE(messages.empty());
  for (const bool in_pause : {true, false}) {
    SCOPED_TRACE(in_pause ? "in a pause" : "at the prompt");
    PtySession session(plindor(), wine_env());
    if (in_pause) {
      ASSERT_NO_FATAL_FAILURE(reach_first_pause(session, kExpression, messages[0]));
    } else {
      ASSERT_TRUE(session.wait_for_text(kPromptText)) << session.output();
    }
    ASSERT_TRUE(quiet_for(session, kQuiet));
    const std::size_t mark = session.output().size();
    session.type("\x03");
    EXPECT_TRUE(exited_with(session.wait_status(), kCtrlCStatus)) << session.output();
    // The colour is put back on the way out.
    EXPECT_NE(session.output().find("\x1b[0m", mark), std::string::npos)
        << session.output().substr(mark);
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

}  // namespace
}  // namespace plindor::testing
