// The Windows program under wine: on pipes, byte for byte as the POSIX program, and on wine's
// console over a pseudo-terminal, which serves the program's console calls.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "program/command_line.hpp"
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

// The wine prefix of the running test, its own so that the tests run side by side: a copy of
// the one the fixture started, its files linked rather than copied (it is 700 MB), but for the
// registry, which wine writes.
const std::string& wine_prefix() {
  static const std::string prefix = [] {
    namespace fs = std::filesystem;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path started(PLINDOR_WINEPREFIX);
    const fs::path own = started.parent_path() / "wineprefixes" /
                         (std::string(test->test_suite_name()) + "." + test->name());
    fs::remove_all(own);
    fs::create_directories(own.parent_path());
    fs::copy(started, own,
             fs::copy_options::recursive | fs::copy_options::create_hard_links |
                 fs::copy_options::copy_symlinks);
    for (const auto& entry : fs::directory_iterator(own)) {
      if (entry.path().extension() != ".reg") continue;
      fs::remove(entry.path());
      fs::copy_file(started / entry.path().filename(), entry.path());
    }
    return own.string();
  }();
  return prefix;
}

// In the locale the tests are run in (CI's): wine's console in UTF-8, and its user interface
// language English.
EnvChanges wine_env(const EnvChanges& changes = {}) {
  EnvChanges env = {{"WINEPREFIX", wine_prefix()},
                    {"WINEDEBUG", "-all"},
                    {"DISPLAY", std::nullopt},
                    {"WAYLAND_DISPLAY", std::nullopt},
                    {"TERM", "xterm"},
                    {"NO_COLOR", std::nullopt},
                    {"LC_ALL", std::nullopt},
                    {"LC_MESSAGES", std::nullopt},
                    {"LANG", "C.UTF-8"}};
  for (const auto& [name, value] : changes) env[name] = value;
  return env;
}

std::vector<std::string> plindor(const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> argv{PLINDOR_WINE, PLINDOR_WINDOWS_PROGRAM};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

// Where wine's drive Z: shows a path of this system.
std::string windows_path(std::string_view path) {
  std::string windows = "Z:" + std::string(path);
  std::replace(windows.begin(), windows.end(), '/', '\\');
  return windows;
}

// The answer line a pass ends with, from the dialogue run in memory.
std::string answer_line(std::string_view typed) {
  const std::string screen = run_dialogue({std::string(typed)});
  constexpr std::string_view heading = "## 答え ##\n";
  const std::size_t at = screen.find(heading);
  if (at == std::string::npos) return {};
  const std::size_t begin = at + heading.size();
  return screen.substr(begin, screen.find('\n', begin) - begin);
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

// Redirected input saved as UTF-16 (PowerShell 5.1's ">", Notepad's "UTF-16 LE") reads as
// the same lines in UTF-8.
TEST(WinePipe, Utf16InputWithItsMarkIsRead) {
  const std::vector<std::string> typed = {"xx-5x-6", "2xx-8"};
  std::string input = "\xFF\xFE";
  for (const std::string& line : typed) {
    for (const char c : line + "\r\n") input += std::string{c, '\0'};
  }
  const PipedRun run = run_piped(plindor(), input, wine_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_EQ(run.out, run_dialogue(typed));
}

TEST(WinePipe, HelpVersionAndAnythingElse) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out;  // exactly, or nullptr for the usage
    const char* err;  // exactly, or the line before the usage
  } cases[] = {
      {{"--help"}, 0, nullptr, ""},
      {{"/?"}, 0, nullptr, ""},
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
       "plindor: no-such-problems.txt: cannot be read: No such file or directory\n"},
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

TEST(WinePipe, HelpAndVersionThatCannotBeWrittenFail) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$1\" \"$2\" > /dev/full"};
    for (const std::string& part : plindor({option})) argv.push_back(part);
    const PipedRun run = run_piped(argv, "", wine_env());
    EXPECT_TRUE(exited_with(run.status, 1));
    EXPECT_EQ(run.err, "plindor: cannot write standard output: No space left on device\n");
  }
}

// ---------------------------------------------------------------- pipes in a Japanese locale

// Wine in a Japanese locale, as on a Japanese Windows: code page 932 is the ANSI code page,
// which redirected input that is not UTF-8 is read in. The locale is made in a folder of the
// test's own.
class WineJapanese : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char folder_template[] = "/tmp/plindor-wine-locale-XXXXXX";
    if (::mkdtemp(folder_template) == nullptr) return;
    folder_ = folder_template;
    const PipedRun run =
        run_piped({"/bin/sh", "-c", "exec localedef --no-warnings=ascii -f UTF-8 -i ja_JP \"$0\"",
                   folder_ + "/ja_JP.UTF-8"},
                  "");
    made_ = exited_with(run.status, 0);
    if (!made_) made_error_ = run.err;
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // Where every group must run (CI), a machine that cannot make the locale fails.
  void SetUp() override {
    if (made_) return;
    const char* required = std::getenv("PLINDOR_REQUIRE_ALL");
    if (required != nullptr && std::string_view(required) == "1") {
      FAIL() << "localedef failed: " << made_error_;
    }
    GTEST_SKIP() << "localedef failed: " << made_error_;
  }

  static EnvChanges env() { return wine_env({{"LOCPATH", folder_}, {"LC_ALL", "ja_JP.UTF-8"}}); }

  static PipedRun run(const std::string& typed) { return run_piped(plindor(), typed, env()); }

  // The text in code page 932, or nothing when a character of it has no place there.
  static std::optional<std::string> in_cp932(const std::string& utf8) {
    const PipedRun run = run_piped({"/usr/bin/iconv", "-f", "UTF-8", "-t", "CP932"}, utf8);
    if (!exited_with(run.status, 0)) return std::nullopt;
    return run.out;
  }

  static std::string cp932(const std::string& utf8) {
    const auto text = in_cp932(utf8);
    EXPECT_TRUE(text.has_value()) << utf8;
    return text.value_or(std::string());
  }

  static inline std::string folder_;
  static inline bool made_ = false;
  static inline std::string made_error_;
};

// The golden sessions and full-width lines, typed in code page 932 or in UTF-8 with a
// byte-order mark, give the screen the UTF-8 lines give; CR LF ends as LF does.
TEST_F(WineJapanese, Cp932AndUtf8InputGiveTheSameScreens) {
  const std::vector<std::string> full_width = {"ｘｘ－５ｘ－６", "２ｘｘ　＋　３ｘ　＋　１"};
  const auto typed_text = [](const std::vector<std::string>& lines, std::string_view end) {
    std::string typed;
    for (const auto& line : lines) typed.append(line).append(end);
    return typed;
  };
  struct Case {
    std::string name;
    std::vector<std::string> arguments;
    std::string input;
    std::string screen;
  };
  std::vector<Case> cases = {
      {"full-width, CP932 with CR LF",
       {},
       cp932(typed_text(full_width, "\r\n")),
       run_dialogue(full_width)},
      {"full-width, UTF-8 with a byte-order mark and CR LF",
       {},
       "\xEF\xBB\xBF" + typed_text(full_width, "\r\n"),
       run_dialogue(full_width)},
  };
  for (const auto& session : golden_sessions(PLINDOR_TRANSCRIPTS)) {
    const std::string typed = typed_text(session.typed_lines, "\n");
    // A session that types "²", which code page 932 lacks, is sent in UTF-8 only.
    if (const auto typed_932 = in_cp932(typed)) {
      cases.push_back({session.name + ", CP932", session.arguments, *typed_932, session.screen});
    }
    cases.push_back({session.name + ", UTF-8 with a byte-order mark", session.arguments,
                     "\xEF\xBB\xBF" + typed, session.screen});
  }
  ASSERT_GT(cases.size(), 2u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PipedRun piped = run_piped(plindor(c.arguments), c.input, env());
    EXPECT_TRUE(exited_with(piped.status, 0));
    EXPECT_EQ(piped.out, c.screen);
    EXPECT_EQ(piped.err, "");
  }
}

// A teacher's file that Notepad saved as "ANSI" (code page 932 here) is set as its UTF-8
// twin is: the same problems, the same screen.
TEST_F(WineJapanese, ProblemsFileInTheAnsiCodePageIsSet) {
  const std::string problems = "# 練習　その１\r\nｘｘ－４\r\n\r\n　２ｘｘ＋４ｘ－６\r\n";
  const std::string typed = "（ｘ＋２）（ｘ－２）\n\n";
  const std::string base =
      std::filesystem::temp_directory_path() / ("plindor-wine-ansi-" + std::to_string(::getpid()));
  const std::string utf8_file = base + "-utf8.txt";
  const std::string ansi_file = base + "-ansi.txt";
  std::ofstream(utf8_file, std::ios::binary) << problems;
  std::ofstream(ansi_file, std::ios::binary) << cp932(problems);
  const PipedRun utf8 = run_piped(plindor({"-p", "--problems", utf8_file}), typed, env());
  const PipedRun ansi = run_piped(plindor({"-p", "--problems", ansi_file}), typed, env());
  std::filesystem::remove(utf8_file);
  std::filesystem::remove(ansi_file);
  EXPECT_TRUE(exited_with(utf8.status, 0)) << utf8.err;
  EXPECT_NE(utf8.out.find("問題 1 / 2　ｘｘ－４\n答え? （ｘ＋２）（ｘ－２）\n    正解です。\n"),
            std::string::npos)
      << utf8.out;
  EXPECT_NE(utf8.out.find("問題 2 / 2　２ｘｘ＋４ｘ－６\n"), std::string::npos) << utf8.out;
  EXPECT_TRUE(exited_with(ansi.status, 0)) << ansi.err;
  EXPECT_EQ(ansi.err, "");
  EXPECT_EQ(ansi.out, utf8.out);
}

// As a learner would try it in cmd, whose echo writes in the console's code page.
TEST_F(WineJapanese, EchoFromCmdIsRead) {
  const std::string typed = "ｘｘ－５ｘ－６";
  const std::string command = "echo " + typed + "| " + windows_path(PLINDOR_WINDOWS_PROGRAM);
  const PipedRun piped = run_piped({PLINDOR_WINE, "cmd", "/c", command}, "", env());
  EXPECT_TRUE(exited_with(piped.status, 0));
  EXPECT_EQ(piped.out, run_dialogue({typed}));
}

// Lines valid in neither encoding reach the dialogue as they are, which shows their bytes as
// "?"; random bytes never bring the program down.
TEST_F(WineJapanese, HostileBytesAsBeforeAndNoCrash) {
  const std::vector<std::string> neither = {"xx\x82", "\x85\x40\x85\x40", "\x82 xx", "xx-5x-6\x81",
                                            "\x82\xFF\x82"};
  std::string typed;
  for (const auto& line : neither) typed += line + "\n";
  const PipedRun piped = run(typed);
  EXPECT_TRUE(exited_with(piped.status, 0));
  EXPECT_EQ(piped.out, run_dialogue(neither));

  std::mt19937 random(17);
  std::string noise;
  for (int i = 0; i < (1 << 16); ++i) noise += static_cast<char>(random() & 0xFF);
  const PipedRun noisy = run(noise);
  EXPECT_TRUE(exited_with(noisy.status, 0));
  EXPECT_EQ(noisy.err, "");
}

// The longest line is counted in the bytes as typed: a line of ideographic blanks grows by
// half in UTF-8 and is still read up to the longest line, and a line of unassigned pairs,
// which decodes in nothing, is refused past it.
TEST_F(WineJapanese, LongestLineIsCountedInTheBytesAsTyped) {
  const std::string typed_blank = cp932("　");
  ASSERT_EQ(typed_blank, "\x81\x40");
  const auto blanks_to = [&](std::size_t bytes) {
    std::string line = "xx-1";
    while (line.size() + 2 <= bytes) line += typed_blank;
    return line;
  };
  std::string unassigned;
  while (unassigned.size() < (std::size_t{5} << 20)) unassigned += "\x85\x40";
  const struct {
    const char* name;
    std::string line;  // as typed
    bool refused;
  } cases[] = {
      {"5 MiB of unassigned pairs", "xx" + unassigned, true},
      {"3 MiB of blanks", blanks_to(std::size_t{3} << 20), false},
      {"blanks to the longest line", blanks_to(kLongestLine), false},
      {"blanks to one byte more", blanks_to(kLongestLine) + " ", true},
      {"blanks to one pair more", blanks_to(kLongestLine) + typed_blank, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PipedRun piped = run(c.line + "\r\n");
    EXPECT_TRUE(exited_with(piped.status, 0));
    EXPECT_EQ(piped.out.find("\nerror 式が長すぎる。\n") != std::string::npos, c.refused);
    EXPECT_EQ(piped.out.find("## 答え ##\n") != std::string::npos, !c.refused);
  }
}

// ---------------------------------------------------------------- launchers

// A folder of the zip's layout, in a path with blanks and Japanese characters.
class WineLaunchers : public ::testing::Test {
 protected:
  void SetUp() override {
    char top_template[] = "/tmp/plindor-launchers-XXXXXX";
    ASSERT_NE(::mkdtemp(top_template), nullptr);
    top_ = top_template;
    folder_ = top_ / "因数分解 Plindor" / "練習 用";
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(PLINDOR_WINDOWS_PROGRAM, folder_ / "plindor.exe");
    for (const char* launcher :
         {"plindor-tasukigake.cmd", "plindor-practice.cmd", "plindor-letters.cmd"}) {
      std::filesystem::copy_file(std::filesystem::path(PLINDOR_LAUNCHERS) / launcher,
                                 folder_ / launcher);
    }
  }
  void TearDown() override {
    if (!top_.empty()) std::filesystem::remove_all(top_);
  }

  // Started as a double-click starts it, by cmd /c, from another folder; `arguments` go after
  // the launcher's name, as from a prompt.
  PipedRun launch(const char* launcher, const std::string& typed,
                  const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> argv = {PLINDOR_WINE, "cmd", "/c",
                                     windows_path((folder_ / launcher).string())};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return run_piped(argv, typed, wine_env());
  }

  std::filesystem::path top_;
  std::filesystem::path folder_;
};

// The letters launcher turns the cross method on too: with both, an expression in x alone gives
// the cross method's screen, as the letters switch changes no byte of one.
TEST_F(WineLaunchers, TasukigakeLauncherRunsTheCrossMethodSession) {
  const auto sessions = golden_sessions(PLINDOR_TRANSCRIPTS);
  const auto session = std::find_if(sessions.begin(), sessions.end(), [](const auto& found) {
    return found.arguments == std::vector<std::string>{"--tasukigake"};
  });
  ASSERT_NE(session, sessions.end());
  for (const char* launcher : {"plindor-tasukigake.cmd", "plindor-letters.cmd"}) {
    SCOPED_TRACE(launcher);
    const PipedRun run = launch(launcher, file_text(session->typed_file));
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, session->screen);
    EXPECT_EQ(run.err, "");
  }
}

// The launcher puts --practice before the arguments it is given: with the rest of the
// generated practice session's options it shows that session's screen.
TEST_F(WineLaunchers, PracticeLauncherPassesItsOption) {
  const auto sessions = golden_sessions(PLINDOR_TRANSCRIPTS);
  const auto session = std::find_if(sessions.begin(), sessions.end(), [](const auto& found) {
    return !found.arguments.empty() && found.arguments.front() == "--practice" &&
           found.arguments.size() > 1 && found.arguments[1] == "--seed";
  });
  ASSERT_NE(session, sessions.end());
  const std::vector<std::string> rest(session->arguments.begin() + 1, session->arguments.end());
  const PipedRun run = launch("plindor-practice.cmd", file_text(session->typed_file), rest);
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_EQ(run.out, session->screen);
  EXPECT_EQ(run.err, "");
}

// ---------------------------------------------------------------- wine's console

// The pause messages of one pass, in order, from the dialogue run in memory.
class PauseRecorder final : public Screen {
 public:
  explicit PauseRecorder(std::vector<std::string> typed) : memory_(std::move(typed)) {}
  void clear() override { memory_.clear(); }
  void set_colour(Colour colour) override { memory_.set_colour(colour); }
  void print(std::string_view text, LineEnd end) override { memory_.print(text, end); }
  TypedLine input_line(std::string_view prompt) override { return memory_.input_line(prompt); }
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

constexpr std::string_view kClosingMessage = "何かキーを押すと終わります。";

bool still_running(PtySession& session) {
  int status = 0;
  return ::waitpid(session.pid(), &status, WNOHANG) == 0;
}

// Started from a terminal of this system, the program is the only Windows process on wine's
// console, as after a double-click on Windows: after its last line it shows that it waits,
// and only a key ends it.
void close_alone(PtySession& session, std::size_t from) {
  ASSERT_TRUE(session.wait_for_text(kClosingMessage, from)) << session.output().substr(from);
  ASSERT_TRUE(quiet_for(session, kQuiet));
  ASSERT_TRUE(still_running(session)) << "ended without a key";
  session.type("x");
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
    const std::size_t last_prompt = session.output().size();
    session.type("\r");
    ASSERT_NO_FATAL_FAILURE(close_alone(session, last_prompt));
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
    const std::size_t mark = session.output().size();
    session.type(keys);
    ASSERT_NO_FATAL_FAILURE(close_alone(session, mark));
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
  session.type("5(x+6)(x-5)\r");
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
  session.type("ｘ（ｘ＋１０）\r");
  ASSERT_TRUE(session.wait_for_text("展開すると xx+10x になり，問題の式と違います。", mark))
      << session.output().substr(mark);
  ASSERT_TRUE(quiet_for(session, kQuiet));
  session.type("(x-5)^2\r");
  close_alone(session, mark);
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output().substr(mark);
  for (const char* line : {"3 問中 2 問正解でした。", "もう一度：xx-8x-2"}) {
    EXPECT_NE(session.output().find(line, mark), std::string::npos) << line;
  }
  EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
}

// Started from cmd, the program shares cmd's console, which stays open; redirected, nobody
// reads the window. Either way the program ends at once, without the closing message.
TEST(WineConsole, FromAShellOrRedirectedEndsWithoutWaiting) {
  const std::string wine_program = std::string(PLINDOR_WINE) + " \"$0\"";
  const struct {
    const char* name;
    std::vector<std::string> argv;
    bool prompt_shown;  // else Enter is typed once wine's console has taken the terminal
  } cases[] = {
      {"from cmd", {PLINDOR_WINE, "cmd", "/c", windows_path(PLINDOR_WINDOWS_PROGRAM)}, true},
      {"output redirected",
       {"/bin/sh", "-c", "exec " + wine_program + " >/dev/null", PLINDOR_WINDOWS_PROGRAM},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession session(c.argv, wine_env());
    if (c.prompt_shown) {
      ASSERT_TRUE(session.wait_for_text(kPromptText)) << session.output();
    } else {
      ASSERT_TRUE(
          session.wait_until([&] { return !same_mode(session.mode(), session.start_mode()); }));
    }
    ASSERT_TRUE(quiet_for(session, kQuiet));
    session.type("\r");
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
    EXPECT_EQ(session.output().find(kClosingMessage), std::string::npos) << session.output();
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
  // Input redirected: the input ends at once.
  PtySession session(
      {"/bin/sh", "-c", "exec " + wine_program + " </dev/null", PLINDOR_WINDOWS_PROGRAM},
      wine_env());
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
  EXPECT_NE(session.output().find(kPromptText), std::string::npos) << session.output();
  EXPECT_EQ(session.output().find(kClosingMessage), std::string::npos) << session.output();
}

// Input redirected while the output is the console is decoded in the console's input code
// page: here chcp sets 932 while the ANSI code page stays 1252, which would not decode it.
TEST(WineConsole, RedirectedInputIsReadInTheConsoleCodePage) {
  const std::string typed = "ｘｘ－５ｘ－６";
  const std::string answer = answer_line(typed);
  ASSERT_FALSE(answer.empty());
  char file_template[] = "/tmp/plindor-wine-typed-XXXXXX";
  const int file = ::mkstemp(file_template);
  ASSERT_GE(file, 0);
  // Code page 932, as iconv -t CP932 writes it.
  const std::string bytes = "\x82\x98\x82\x98\x81\x7C\x82\x54\x82\x98\x81\x7C\x82\x55\r\n";
  ASSERT_EQ(::write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(file);
  const std::string command = "chcp 932 >nul & " + windows_path(PLINDOR_WINDOWS_PROGRAM) + " < " +
                              windows_path(file_template);
  PtySession session({PLINDOR_WINE, "cmd", "/c", command}, wine_env());
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
  EXPECT_NE(session.output().find(answer), std::string::npos) << session.output();
  ::unlink(file_template);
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
    ASSERT_NO_FATAL_FAILURE(close_alone(session, 0));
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

// A half-typed line is ended on the way out, so that the shell's next prompt starts a line of
// its own.
TEST(WineConsole, CtrlCAtThePromptEndsTheHalfTypedLine) {
  constexpr std::string_view half_typed = "xx-5";
  PtySession session(plindor(), wine_env());
  ASSERT_TRUE(session.wait_for_text(kPromptText)) << session.output();
  ASSERT_TRUE(quiet_for(session, kQuiet));
  const std::size_t mark = session.output().size();
  session.type(half_typed);
  ASSERT_TRUE(session.wait_for_text(half_typed, mark)) << session.output().substr(mark);
  ASSERT_TRUE(quiet_for(session, kQuiet));
  const std::size_t echoed = session.output().find(half_typed, mark) + half_typed.size();
  session.type("\x03");
  EXPECT_TRUE(exited_with(session.wait_status(), kCtrlCStatus)) << session.output();
  EXPECT_NE(session.output().find('\n', echoed), std::string::npos)
      << session.output().substr(echoed);
}

// ---------------------------------------------------------------- Japanese names

// The command line is read in UTF-16 and files opened by their UTF-16 names: a name outside
// code page 932 is found, and named whole in a message.
TEST_F(WineJapanese, ANameOutsideTheCodePageIsReadAndNamed) {
  const std::filesystem::path folder = folder_ + "/𠮷田 先生";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "問題.txt", std::ios::binary) << "xx-4\r\n";
  const std::string found = windows_path((folder / "問題.txt").string());
  const PipedRun set = run_piped(plindor({"-p", "--problems", found}), "", env());
  EXPECT_TRUE(exited_with(set.status, 0)) << set.err;
  EXPECT_NE(set.out.find("問題 1 / 1　xx-4\n"), std::string::npos) << set.out;

  const std::string missing = windows_path(folder_ + "/한글/問題.txt");
  const PipedRun refused = run_piped(plindor({"-p", "--problems", missing}), "", env());
  EXPECT_TRUE(exited_with(refused.status, 2));
  EXPECT_EQ(refused.err, "plindor: " + missing + ": 読めません：No such file or directory\n");
}

// A refused command line on a console of its own (a shortcut with a misspelt file, a file
// dropped on plindor.exe): the message in the console's characters, and the window kept open
// until a key.
TEST_F(WineJapanese, ARefusedCommandLineAloneOnItsConsoleIsShownAndWaits) {
  PtySession session(plindor({"-p", "--problems", "無い問題.txt"}), env());
  ASSERT_TRUE(session.wait_for_text("plindor: 無い問題.txt: 読めません")) << session.output();
  ASSERT_NO_FATAL_FAILURE(close_alone(session, 0));
  EXPECT_TRUE(exited_with(session.wait_status(), 2)) << session.output();
}

// Windows in Japanese has the messages in Japanese: the usage, a bad option, a refused file
// with every line named.
TEST_F(WineJapanese, MessagesAreInJapanese) {
  const std::string usage(usage_text(Language::japanese));
  const std::string file = folder_ + "/refused.txt";
  std::ofstream(file, std::ios::binary) << "xx-4\r\n++\r\nxx+y\r\n";
  const std::string name = windows_path(file);
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"/?"}, 0, usage, ""},
      {{"--bogus"}, 2, "", "plindor: '--bogus' というオプションはありません\n" + usage},
      {{"-p", "--problems", name},
       2,
       "",
       "plindor: " + name + ":2: ++ は x の式として読めません\nplindor: " + name +
           ":3: xx+y には x 以外の文字があります：その問題には --letters が要ります\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    const PipedRun run = run_piped(plindor(c.arguments), "", env());
    EXPECT_TRUE(exited_with(run.status, c.status));
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

// After chcp 65001 a redirected line that is not UTF-8 is read in the ANSI code page.
TEST_F(WineJapanese, AfterChcp65001AShiftJisLineIsStillRead) {
  const std::string typed = "ｘｘ－５ｘ－６";
  const std::string answer = answer_line(typed);
  ASSERT_FALSE(answer.empty());
  const std::string file = folder_ + "/typed-cp932.txt";
  std::ofstream(file, std::ios::binary) << cp932(typed) << "\r\n";
  const std::string command =
      "chcp 65001 >nul & " + windows_path(PLINDOR_WINDOWS_PROGRAM) + " < " + windows_path(file);
  PtySession session({PLINDOR_WINE, "cmd", "/c", command}, env());
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
  EXPECT_NE(session.output().find(answer), std::string::npos) << session.output();
}

}  // namespace
}  // namespace plindor::testing
