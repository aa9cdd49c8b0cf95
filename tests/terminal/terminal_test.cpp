// The real binary on a pseudo-terminal and on pipes. What the dialogue prints comes from the
// library's own in-memory run, so these tests check the screen, not the steps.

#include <gtest/gtest.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/echo.hpp"
#include "dialogue/memory_screen.hpp"
#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "tests/support/pipe_session.hpp"
#include "tests/support/pty_session.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor::testing {
namespace {

constexpr std::string_view kPrompt = "式を入力しなさい。? ";
constexpr std::string_view kExpression = "xx-5x-6";
constexpr char kEsc = '\x1b';
constexpr std::string_view kReset = "\x1b[0m";

const std::string kBinary = PLINDOR_BINARY;

// AddressSanitizer's shadow memory and quarantine make memory figures meaningless.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// A fixed locale and no user readline settings, whatever the machine running the tests has.
EnvChanges base_env() {
  return {{"LC_ALL", "C.UTF-8"}, {"INPUTRC", "/dev/null"}, {"LANGUAGE", std::nullopt}};
}

EnvChanges terminal_env(const EnvChanges& changes = {}) {
  EnvChanges env = base_env();
  env["TERM"] = "xterm";
  env["NO_COLOR"] = std::nullopt;
  for (const auto& [name, value] : changes) env[name] = value;
  return env;
}

std::size_t count_of(std::string_view text, std::string_view piece) {
  std::size_t count = 0;
  for (auto at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) {
    ++count;
  }
  return count;
}

std::string first_lines(std::string_view text, std::size_t lines) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < lines && end != std::string_view::npos; ++i) {
    end = text.find('\n', end);
    if (end != std::string_view::npos) ++end;
  }
  return std::string(text.substr(0, end));
}

// How the terminal shows text: it turns each newline into CR LF.
std::string as_on_terminal(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    if (c == '\n') shown += '\r';
    shown += c;
  }
  return shown;
}

std::string encode(const char* encoding, std::string_view utf8) {
  const iconv_t cd = iconv_open(encoding, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no iconv for encoding");
  std::string out(utf8.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t in_left = utf8.size();
  char* at = out.data();
  std::size_t out_left = out.size();
  const std::size_t result = iconv(cd, &in, &in_left, &at, &out_left);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("text not encodable");
  out.resize(out.size() - out_left);
  return out;
}

int pauses_for(std::string_view typed) {
  MemoryScreen screen({std::string(typed)});
  WorkingState state;
  run_drill(state, screen);
  return screen.pauses();
}

bool killed_by(const std::optional<int>& status, int signal_number) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number;
}

// The pause waits with echo and canonical mode off and the input flags left alone; readline,
// editing a line, also stops the terminal turning CR into NL. That tells the two waits apart.
bool waits_for_key(const termios& mode) {
  return (mode.c_lflag & (ECHO | ICANON)) == 0 && (mode.c_iflag & ICRNL) != 0;
}
bool edits_line(const termios& mode) {
  return (mode.c_lflag & (ECHO | ICANON)) == 0 && (mode.c_iflag & ICRNL) == 0;
}

enum class Wait { key, line, nothing };

// Waits until the program, having printed something after `from`, waits in a pause or at the
// prompt. Echo is off in a pause, so new output means the key typed before was taken.
Wait next_wait(PtySession& session, std::size_t from) {
  Wait wait = Wait::nothing;
  session.wait_until([&] {
    if (session.output().size() <= from) return false;
    const termios mode = session.mode();
    if (waits_for_key(mode)) wait = Wait::key;
    if (edits_line(mode) && session.output().find(kPrompt, from) != std::string::npos) {
      wait = Wait::line;
    }
    return wait != Wait::nothing;
  });
  session.drain();
  return wait;
}

// Types the expression at the prompt and waits for its first pause.
void reach_pause(PtySession& session) {
  ASSERT_EQ(next_wait(session, 0), Wait::line) << session.output();
  const std::size_t mark = session.output().size();
  session.type(std::string(kExpression) + "\r");
  ASSERT_EQ(next_wait(session, mark), Wait::key) << session.output();
}

// Answers pauses with Enter until the prompt is back; the count of keys it took.
int answer_pauses(PtySession& session) {
  for (int keys = 0; keys < 1000; ++keys) {
    const std::size_t mark = session.output().size();
    session.type("\r");
    const Wait wait = next_wait(session, mark);
    if (wait == Wait::line) return keys + 1;
    if (wait == Wait::nothing) break;
  }
  ADD_FAILURE() << "no prompt after the pauses:\n" << session.output();
  return -1;
}

std::vector<std::string> plindor() { return {kBinary}; }

// ---------------------------------------------------------------- pseudo-terminal

struct EndingAnswer {
  const char* name;
  const char* keys;
};

TEST(TerminalPty, EmptyAnswerAtThePromptEndsWithTheTerminalAsFound) {
  for (const EndingAnswer& answer : {EndingAnswer{"Enter", "\r"}, EndingAnswer{"Ctrl-D", "\x04"}}) {
    SCOPED_TRACE(answer.name);
    PtySession session(plindor(), terminal_env());
    ASSERT_EQ(next_wait(session, 0), Wait::line) << session.output();
    session.type(answer.keys);
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
    EXPECT_NE(session.output().find("  因数分解(Plindor)\r\n"), std::string::npos);
    EXPECT_NE(session.output().find(kPrompt), std::string::npos);
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

// Ctrl-D at a prompt leaves the cursor on the next line, once: readline ends the line itself
// when it turns bracketed paste off, and the screen must not end it again.
TEST(TerminalPty, CtrlDAtAPromptEndsTheLineOnce) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string_view prompt;
    EnvChanges env;
  } cases[] = {
      {"drill", {}, kPrompt, {}},
      {"drill, dumb terminal", {}, kPrompt, {{"TERM", "dumb"}}},
      {"practice", {"-p", "--seed", "4711"}, "答え? ", {}},
      {"practice, dumb terminal", {"-p", "--seed", "4711"}, "答え? ", {{"TERM", "dumb"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> argv = plindor();
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    PtySession session(argv, terminal_env(c.env));
    ASSERT_TRUE(session.wait_for_text(c.prompt)) << session.output();
    const std::size_t after_prompt = session.output().find(c.prompt) + c.prompt.size();
    session.type("\x04");
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
    // Up to the score's separator, or the end: only escapes and the one line end.
    const std::string_view rest = std::string_view(session.output()).substr(after_prompt);
    const std::string_view ending = rest.substr(0, rest.find("＝"));
    EXPECT_EQ(count_of(ending, "\n"), 1u) << ending;
  }
}

struct EscapeCase {
  const char* name;
  EnvChanges env;
  bool colour;  // the clear, the colours and the reset
  bool paste;   // bracketed paste, which is no colour
};

TEST(TerminalPty, EscapesOnlyWhenColourIsWantedAndTheTerminalCanShowIt) {
  constexpr std::string_view kPasteOn = "\x1b[?2004h";
  const EscapeCase cases[] = {
      {"xterm", {}, true, true},
      {"NO_COLOR empty", {{"NO_COLOR", ""}}, true, true},
      {"NO_COLOR set", {{"NO_COLOR", "1"}}, false, true},
      {"dumb terminal", {{"TERM", "dumb"}}, false, false},
  };
  for (const EscapeCase& escape_case : cases) {
    SCOPED_TRACE(escape_case.name);
    PtySession session(plindor(), terminal_env(escape_case.env));
    ASSERT_EQ(next_wait(session, 0), Wait::line) << session.output();
    session.type("\r");
    ASSERT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
    const std::string& out = session.output();
    EXPECT_EQ(out.starts_with("\x1b[H\x1b[2J"), escape_case.colour);
    for (const std::string_view colour_sequence : {"\x1b[36m", "\x1b[39m", "\x1b[0m"}) {
      EXPECT_EQ(out.find(colour_sequence) != std::string::npos, escape_case.colour);
    }
    EXPECT_EQ(out.ends_with(kReset), escape_case.colour);
    EXPECT_EQ(out.find(kPasteOn) != std::string::npos, escape_case.paste);
    if (!escape_case.colour && !escape_case.paste) {
      EXPECT_EQ(out.find(kEsc), std::string::npos) << out;
    }
  }
}

struct SignalCase {
  const char* name;
  bool in_pause;
  const char* keys;  // typed, or nothing to send the signal with kill()
  int signal_number;
};

TEST(TerminalPty, EndingSignalPutsTheTerminalBackAndKills) {
  const SignalCase cases[] = {
      {"Ctrl-C at the prompt", false, "\x03", SIGINT},
      {"Ctrl-C in a pause", true, "\x03", SIGINT},
      {"SIGTERM at the prompt", false, nullptr, SIGTERM},
      {"SIGTERM in a pause", true, nullptr, SIGTERM},
      {"SIGHUP in a pause", true, nullptr, SIGHUP},
  };
  for (const SignalCase& signal_case : cases) {
    SCOPED_TRACE(signal_case.name);
    PtySession session(plindor(), terminal_env());
    if (signal_case.in_pause) {
      ASSERT_NO_FATAL_FAILURE(reach_pause(session));
    } else {
      ASSERT_EQ(next_wait(session, 0), Wait::line);
    }
    if (signal_case.keys != nullptr) {
      session.type(signal_case.keys);
    } else {
      ::kill(session.pid(), signal_case.signal_number);
    }
    EXPECT_TRUE(killed_by(session.wait_status(), signal_case.signal_number)) << session.output();
    const std::string& out = session.output();
    const auto reset = out.rfind(kReset);
    ASSERT_NE(reset, std::string::npos) << out;
    EXPECT_EQ(out.substr(reset + kReset.size()), "\r\n");
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

// The shell's next prompt must start a line of its own, also after a line wrapped on the screen
// with the cursor sent back to its start (Ctrl-A): the line is ended below its last row. The
// prompt takes 20 columns of the 80, so 200 typed characters take three rows.
TEST(TerminalPty, CtrlCAtAHalfTypedLineEndsThatLine) {
  const struct {
    const char* name;
    std::size_t length;  // of the typed x's
    bool to_start;
    std::size_t line_ends;  // CR LF after the echoed ^C: the rows below the cursor, and one
  } cases[] = {
      {"a short line", 4, false, 1},
      {"a wrapped line, cursor at its end", 200, false, 1},
      {"a wrapped line, cursor at its start", 200, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PtySession session(plindor(), terminal_env());
    ASSERT_EQ(next_wait(session, 0), Wait::line) << session.output();
    const std::size_t mark = session.output().size();
    session.type(std::string(c.length, 'x'));
    ASSERT_TRUE(session.wait_until(
        [&] { return count_of(session.output().substr(mark), "x") >= c.length; }));
    if (c.to_start) {
      const std::size_t moved = session.output().size();
      session.type("\x01");
      ASSERT_TRUE(session.wait_until([&] { return session.output().size() > moved; }));
    }
    const std::size_t interrupted = session.output().size();
    session.type("\x03");
    EXPECT_TRUE(killed_by(session.wait_status(), SIGINT)) << session.output();
    // What follows the echoed ^C, but for bracketed paste's end, the colours' reset and the
    // carriage returns, which move along a row only: the line feeds down to a fresh row.
    std::string after = session.output().substr(interrupted);
    for (const std::string_view sequence : {std::string_view("\x1b[?2004l"), kReset}) {
      const auto at = after.find(sequence);
      if (at != std::string::npos) after.erase(at, sequence.size());
    }
    std::erase(after, '\r');
    EXPECT_EQ(after, "^C" + std::string(c.line_ends, '\n'));
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
}

TEST(TerminalPty, LostTerminalEndsTheProgram) {
  for (const bool in_pause : {false, true}) {
    SCOPED_TRACE(in_pause ? "in a pause" : "at the prompt");
    PtySession session(plindor(), terminal_env());
    if (in_pause) {
      ASSERT_NO_FATAL_FAILURE(reach_pause(session));
    } else {
      ASSERT_EQ(next_wait(session, 0), Wait::line);
    }
    session.close_master();
    const auto status = session.wait_status();
    ASSERT_TRUE(status.has_value()) << "still running after the terminal went";
    EXPECT_TRUE(WIFEXITED(*status) || killed_by(status, SIGHUP)) << *status;
  }
}

TEST(TerminalPty, CtrlZInAPauseStopsInTheNormalModeAndGoesBackToThePause) {
  PtySession session(plindor(), terminal_env(), /*as_job=*/true);
  ASSERT_NO_FATAL_FAILURE(reach_pause(session));
  session.type("\x1a");
  const auto stopped = session.wait_status(/*stops=*/true);
  ASSERT_TRUE(stopped && WIFSTOPPED(*stopped) && WSTOPSIG(*stopped) == SIGTSTP) << session.output();
  EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));

  ::kill(session.pid(), SIGCONT);
  EXPECT_TRUE(session.wait_until([&] { return waits_for_key(session.mode()); }));
  EXPECT_GE(answer_pauses(session), 1);
  session.type("\r");
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
  EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
}

// A stop from outside cannot be caught, and bash, taking the terminal back meanwhile, hands it
// to the continued program in its own cooked mode. One key must still answer a pause, and
// the prompt must still edit.
TEST(TerminalPty, StopFromOutsideThenFgKeepsTheWaitsMode) {
  PtySession session({"/bin/bash", "--norc", "--noprofile", "-i"},
                     terminal_env({{"PS1", "$ "}, {"HISTFILE", "/dev/null"}}));
  ASSERT_TRUE(session.wait_for_text("$ "));
  // The program's process id comes after the typed line's echo, which names it "$$".
  session.type("sh -c 'echo \"pid $$.\"; exec \"$0\"' " + kBinary + "\r");
  ASSERT_TRUE(session.wait_for_text("\rpid "));
  const std::size_t pid_at = session.output().find("\rpid ") + 5;
  ASSERT_TRUE(session.wait_for_text(".", pid_at));
  const std::string& out = session.output();
  const pid_t pid = std::stoi(out.substr(pid_at, out.find('.', pid_at) - pid_at));
  ASSERT_NO_FATAL_FAILURE(reach_pause(session));

  const auto stop_and_fg = [&] {
    const std::size_t stop_mark = session.output().size();
    ::kill(pid, SIGSTOP);
    ASSERT_TRUE(session.wait_for_text("Stopped", stop_mark)) << session.output().substr(stop_mark);
    ASSERT_TRUE(session.wait_for_text("$ ", stop_mark));
    const std::size_t fg_mark = session.output().size();
    session.type("fg\r");
    // bash names the job it continues once its own line editing is over.
    ASSERT_TRUE(session.wait_for_text(kBinary, fg_mark));
  };

  ASSERT_NO_FATAL_FAILURE(stop_and_fg());
  EXPECT_TRUE(session.wait_until([&] { return waits_for_key(session.mode()); }));
  const std::size_t key_mark = session.output().size();
  session.type("q");
  EXPECT_NE(next_wait(session, key_mark), Wait::nothing) << "one key did not end the pause";
  answer_pauses(session);

  ASSERT_NO_FATAL_FAILURE(stop_and_fg());
  EXPECT_TRUE(session.wait_until([&] { return edits_line(session.mode()); }));
  const std::size_t end_mark = session.output().size();
  session.type("\r");
  EXPECT_TRUE(session.wait_for_text("$ ", end_mark)) << session.output().substr(end_mark);
  session.type("exit\r");
  EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
}

struct KeyCase {
  const char* name;
  const char* bytes;
};

// The key goes to the last pause of the pass, so a byte of it left over would reach the
// prompt, and the Enter after it would not end the program.
TEST(TerminalPty, KeyAtAPauseIsTakenWhole) {
  const int pauses = pauses_for(kExpression);
  ASSERT_GE(pauses, 1);
  const KeyCase keys[] = {
      {"arrow up", "\x1b[A"}, {"ctrl-right", "\x1b[1;5C"}, {"F5", "\x1b[15~"},
      {"F1 (SS3)", "\x1bOP"}, {"alt-x", "\x1bx"},          {"lone ESC", "\x1b"},
      {"あ (UTF-8)", "あ"},   {"😀 (UTF-8)", "😀"},          {"letter", "q"},
  };
  for (const KeyCase& key : keys) {
    SCOPED_TRACE(key.name);
    PtySession session(plindor(), terminal_env());
    ASSERT_NO_FATAL_FAILURE(reach_pause(session));
    for (int i = 1; i < pauses; ++i) {
      const std::size_t mark = session.output().size();
      session.type("\r");
      ASSERT_EQ(next_wait(session, mark), Wait::key) << "pause " << i + 1;
    }
    const std::size_t mark = session.output().size();
    session.type(key.bytes);
    ASSERT_EQ(next_wait(session, mark), Wait::line) << session.output();
    session.type("\r");
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
  }
}

TEST(TerminalPty, UpArrowAtThePromptRecallsTheLastLine) {
  PtySession session(plindor(), terminal_env());
  ASSERT_NO_FATAL_FAILURE(reach_pause(session));
  const int keys = answer_pauses(session);
  ASSERT_GE(keys, 1);
  const std::size_t mark = session.output().size();
  session.type("\x1b[A\r");
  ASSERT_EQ(next_wait(session, mark), Wait::key) << session.output();
  EXPECT_EQ(answer_pauses(session), keys);
  session.type("\r");
  EXPECT_TRUE(exited_with(session.wait_status(), 0));
}

// The line that shows `piece` in the text.
std::string line_with(std::string_view text, std::string_view piece) {
  const auto at = text.find(piece);
  if (at == std::string_view::npos) return {};
  const auto start = text.rfind('\n', at) + 1;
  return std::string(text.substr(start, text.find('\n', at) - start));
}

// The answer line shows the line as typed, Tab and all. In a folder with one file, a
// completing Tab would also have a name to put in.
TEST(TerminalPty, TabIsTypedNotCompleted) {
  const std::string typed = "xx\t-5x-6";
  const auto answer = answer_of(run_dialogue({typed}));
  ASSERT_TRUE(answer.has_value());
  const std::string answer_line = line_with(run_dialogue({typed}), " = " + *answer);
  ASSERT_NE(answer_line.find(typed), std::string::npos);
  char folder_template[] = "/tmp/plindor-tab-XXXXXX";
  ASSERT_NE(::mkdtemp(folder_template), nullptr);
  const std::filesystem::path folder(folder_template);
  {
    std::FILE* file = std::fopen((folder / "xxfile").c_str(), "w");
    std::fclose(file);
  }
  {
    PtySession session({"/bin/sh", "-c", "cd \"$1\" && exec \"$0\"", kBinary, folder.string()},
                       terminal_env());
    ASSERT_EQ(next_wait(session, 0), Wait::line) << session.output();
    const std::size_t mark = session.output().size();
    session.type(typed + "\r");
    ASSERT_EQ(next_wait(session, mark), Wait::key) << session.output();
    answer_pauses(session);
    EXPECT_NE(session.output().find(answer_line, mark), std::string::npos) << session.output();
    session.type("\r");
    EXPECT_TRUE(exited_with(session.wait_status(), 0));
  }
  std::filesystem::remove_all(folder);
}

TEST(TerminalPty, ClosedOutputEndsTheProgramQuietly) {
  PtySession session({"/bin/sh", "-c", "\"$0\" | head -n 3", kBinary}, terminal_env());
  const auto status = session.wait_status();
  EXPECT_TRUE(exited_with(status, 0)) << session.output();
  EXPECT_EQ(session.output(), as_on_terminal(first_lines(run_dialogue({}), 3)));
  EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
}

// The reader holds the pipe open until the prompt waits, so only the program itself can
// notice that nobody reads it any more: no key is typed.
TEST(TerminalPty, OutputClosedWhileThePromptWaitsEndsTheProgram) {
  char folder_template[] = "/tmp/plindor-fifo-XXXXXX";
  ASSERT_NE(::mkdtemp(folder_template), nullptr);
  const std::filesystem::path folder(folder_template);
  const std::string go = (folder / "go").string();
  ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
  {
    PtySession session({"/bin/sh", "-c", "\"$0\" | { head -n 3; read go < \"$1\"; }", kBinary, go},
                       terminal_env());
    ASSERT_TRUE(session.wait_until([&] { return edits_line(session.mode()); }));
    int fifo = -1;
    ASSERT_TRUE(session.wait_until([&] {
      fifo = ::open(go.c_str(), O_WRONLY | O_NONBLOCK);
      return fifo >= 0;
    }));
    ASSERT_EQ(::write(fifo, "\n", 1), 1);
    ::close(fifo);
    EXPECT_TRUE(exited_with(session.wait_status(), 0)) << session.output();
    EXPECT_EQ(session.output(), as_on_terminal(first_lines(run_dialogue({}), 3)));
    EXPECT_TRUE(same_mode(session.mode(), session.start_mode()));
  }
  std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------- pipes

TEST(TerminalPipe, EmptyLineShowsTheBannerAndEnds) {
  const PipedRun run = run_piped(plindor(), "\n", base_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_EQ(run.out,
            "=====================\n"
            "  因数分解(Plindor)\n"
            "=====================\n"
            "\n"
            "xの２乗は，xxと入力します。(ex)　xx-5x-6　\n"
            "エンターキーを押しながら進んでいきます。\n"
            "「式を入力」で，そのままエンターキーを押すと終了します。\n"
            "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n"
            "式を入力しなさい。? \n");
  EXPECT_EQ(run.err, "");
}

TEST(TerminalPipe, ShowsWhatTheDialogueShows) {
  const std::vector<std::string> lines = {"xx-5x-6", "xx+2x+1", "2xx-8", "xx+x+1", "3x"};
  std::string input;
  for (const auto& line : lines) input += line + "\n";
  const PipedRun run = run_piped(plindor(), input + "\n", base_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_EQ(run.out, run_dialogue(lines));
}

TEST(TerminalPipe, ManyLinesRunThroughWithAnAnswerEach) {
  constexpr std::size_t kLines = 100'000;
  std::string input;
  for (std::size_t i = 0; i < kLines; ++i) input += std::string(kExpression) + "\n";
  const PipedRun run = run_piped(plindor(), input, base_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_EQ(count_of(run.out, "\nxx-5x-6 = (x+ 1)(x-6)\n"), kLines);
  EXPECT_EQ(count_of(run.out, kPrompt), kLines + 1);
}

// A co-process sends each line only after it has read the prompt for it; the program must
// have shown that prompt, and nothing after it, before it waits for the line.
// Input saved as UTF-16 (Notepad's "UTF-16 LE", PowerShell 5.1's ">"), either order, reads
// as the same lines in UTF-8.
TEST(TerminalPipe, Utf16InputWithItsMarkIsRead) {
  const std::vector<std::string> typed = {"ｘｘ－５ｘ－６", "2xx-8"};
  for (const char* order : {"UTF-16LE", "UTF-16BE"}) {
    SCOPED_TRACE(order);
    const std::string mark = std::string_view(order) == "UTF-16LE" ? "\xFF\xFE" : "\xFE\xFF";
    const PipedRun run = run_piped(
        plindor(), mark + encode(order, typed[0] + "\r\n" + typed[1] + "\r\n"), base_env());
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, run_dialogue(typed));
  }
}

TEST(TerminalPipe, CoProcessGetsEachPromptBeforeSendingTheNextLine) {
  const std::vector<std::string> lines = {"xx-5x-6", "xx+x-8648640", "2xx-8", "xx+x+1", "3x"};
  PipeSession session(plindor(), base_env());
  std::size_t from = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    ASSERT_TRUE(session.read_until(kPrompt, from)) << session.output().substr(from);
    EXPECT_TRUE(session.quiet_for(50));
    EXPECT_TRUE(session.output().ends_with(kPrompt));
    from = session.output().size();
    ASSERT_TRUE(session.send(line + "\n"));
  }
  ASSERT_TRUE(session.read_until(kPrompt, from)) << session.output().substr(from);
  EXPECT_TRUE(session.send("\n"));
  EXPECT_TRUE(exited_with(session.wait_status(), 0));
  EXPECT_EQ(session.output(), run_dialogue(lines));
}

// Lines already read need no flush before their prompt: a batch read in one block is written
// in output blocks, not once per line. Each write to a datagram socket is one message.
TEST(TerminalPipe, ABatchReadAtOnceIsWrittenABlockAtATime) {
  constexpr std::size_t kLines = 1000;
  std::string input;
  for (std::size_t i = 0; i < kLines; ++i) input += std::string(kExpression) + "\n";
  int in[2], out[2];
  ASSERT_EQ(::pipe(in), 0);
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, out), 0);
  ASSERT_EQ(::write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  ::close(in[1]);
  const ExecImage image(plindor(), base_env());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(in[0], 0);
    ::dup2(out[1], 1);
    for (const int fd : {in[0], out[0], out[1]}) ::close(fd);
    image.exec();
  }
  ::close(in[0]);
  ::close(out[1]);
  std::string output;
  std::size_t writes = 0;
  std::vector<char> message(1 << 17);
  for (ssize_t got; (got = ::recv(out[0], message.data(), message.size(), 0)) > 0; ++writes)
    output.append(message.data(), static_cast<std::size_t>(got));
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(exited_with(status, 0));
  EXPECT_EQ(output, run_dialogue(std::vector<std::string>(kLines, std::string(kExpression))));
  // The first prompt, a write per full block, the last prompt and the end.
  EXPECT_LE(writes, output.size() / (std::size_t{1} << 16) + 4) << output.size() << " bytes";
}

struct BadInput {
  const char* name;
  std::string input;
  std::vector<std::string> lines;  // as the program should read them
};

std::vector<BadInput> bad_inputs() {
  const std::string long_line(1 << 20, 'x');
  const std::string digits = "xx-" + std::string(400, '9') + "x";
  return {
      {"empty file", "", {}},
      {"no final newline", "xx-5x-6\nxx+2x+1", {"xx-5x-6", "xx+2x+1"}},
      {"CRLF line ends", "xx-5x-6\r\nxx+2x+1\r\n", {"xx-5x-6", "xx+2x+1"}},
      {"a mebibyte line", long_line + "\n", {long_line}},
      {"NUL bytes", std::string("xx\0-5x-6\n\0\n", 11), {std::string("xx\0-5x-6", 8), {"\0", 1}}},
      {"invalid UTF-8",
       "xx\xff-5x\xc3\n\xe3\x81\n\xed\xa0\x80x\n",
       {"xx\xff-5x\xc3", "\xe3\x81", "\xed\xa0\x80x"}},
      {"control characters",
       "\x1b[31mxx\x07\b-5x-6\n\x1b\n\x7fx\x9b\n",
       {"\x1b[31mxx\x07\b-5x-6", "\x1b", "\x7fx\x9b"}},
      {"hundreds of digits", digits + "\n", {digits}},
  };
}

TEST(TerminalPipe, BadInputGivesTheNextPromptAndEnds) {
  for (const BadInput& bad : bad_inputs()) {
    SCOPED_TRACE(bad.name);
    const PipedRun run = run_piped(plindor(), bad.input, base_env());
    ASSERT_TRUE(exited_with(run.status, 0)) << (run.status ? *run.status : -1);
    EXPECT_EQ(run.out.find(kEsc), std::string::npos);
    EXPECT_EQ(count_of(run.out, kPrompt), bad.lines.size() + 1);
    EXPECT_TRUE(run.out.ends_with(std::string(kPrompt) + "\n"));
    std::size_t at = 0;
    for (const auto& line : bad.lines) {
      at = run.out.find(std::string(kPrompt) + echo_text(line) + "\n", at);
      ASSERT_NE(at, std::string::npos) << "no echo of a line";
    }
    EXPECT_EQ(run.err, "");
  }
}

// The rest of an over-long line is read and dropped, not kept, and the next line is read as
// usual.
TEST(TerminalPipe, OverLongLineIsRefusedWithoutBeingKept) {
  PipeSession session(plindor(), base_env());
  ASSERT_TRUE(session.read_until(kPrompt));
  const std::size_t first_prompt = session.output().size();
  const std::string mebibyte(1 << 20, 'x');
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(session.send(mebibyte)) << i;
  ASSERT_TRUE(session.send("\n"));
  ASSERT_TRUE(session.read_until(kPrompt, first_prompt));
  EXPECT_NE(session.output().find("\nerror 式が長すぎる。\n因数分解はできません。\n", first_prompt),
            std::string::npos);
  const long peak_kib = session.peak_memory_kib();
  EXPECT_GT(peak_kib, 0);
  if (!kSanitized) {
    EXPECT_LT(peak_kib, 16 * 1024);
  }
  const std::size_t second_prompt = session.output().size();
  ASSERT_TRUE(session.send("xx-5x-6\n\n"));
  EXPECT_TRUE(session.read_until("\nxx-5x-6 = (x+ 1)(x-6)\n", second_prompt));
  EXPECT_TRUE(exited_with(session.wait_status(), 0));
}

// Refused pastes cost no screen: the echo shows the start of each and an ellipsis.
TEST(TerminalPipe, OverLongLineIsEchoedByItsStart) {
  std::vector<std::string> lines(10, "xx-5x-6" + std::string(std::size_t{5} << 20, 'x'));
  lines.emplace_back(kExpression);
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  const PipedRun run = run_piped(plindor(), input, base_env());
  EXPECT_TRUE(exited_with(run.status, 0));
  EXPECT_LT(run.out.size(), 10'000u);
  EXPECT_EQ(count_of(run.out, std::string(kPrompt) + "xx-5x-6" + std::string(57, 'x') + "…\n"),
            10u);
  EXPECT_TRUE(run.out == run_dialogue(lines)) << "the screen differs from the one in memory";
}

TEST(TerminalPipe, UnreadableInputIsAnErrorNotTheEnd) {
  const PipedRun run = run_piped({"/bin/sh", "-c", "exec \"$0\" < /", kBinary}, "", base_env());
  EXPECT_TRUE(exited_with(run.status, 1));
  EXPECT_EQ(run.out, run_dialogue({}));
  EXPECT_EQ(run.err,
            "plindor: cannot read standard input: " + std::string(std::strerror(EISDIR)) + "\n");
}

// The line comes only after the prompt, and no sooner than a program that took "nothing to
// read yet" for the end would have ended.
TEST(TerminalPipe, NonBlockingInputWaitsForTheLine) {
  PipeSession session(plindor(), base_env(), {.input = true});
  ASSERT_TRUE(session.read_until(kPrompt));
  EXPECT_TRUE(session.quiet_for(300));
  ASSERT_TRUE(session.send(std::string(kExpression) + "\n\n"));
  EXPECT_TRUE(exited_with(session.wait_status(), 0));
  EXPECT_EQ(session.output(), run_dialogue({std::string(kExpression)}));
}

// The program writes far more than the pipe holds before the reader starts to read.
TEST(TerminalPipe, NonBlockingOutputWaitsForTheReader) {
  const std::vector<std::string> lines(400, std::string(kExpression));
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  PipeSession session(plindor(), base_env(), {.output = true});
  ASSERT_TRUE(session.send(input + "\n"));
  ::poll(nullptr, 0, 500);
  EXPECT_TRUE(exited_with(session.wait_status(), 0));
  const std::string expected = run_dialogue(lines);
  EXPECT_TRUE(session.output() == expected)
      << session.output().size() << " of " << expected.size() << " bytes";
}

TEST(TerminalPipe, HelpAndVersionThatCannotBeWrittenFail) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const PipedRun run = run_piped(
        {"/bin/sh", "-c", "exec \"$0\" \"$1\" > /dev/full", kBinary, option}, "", base_env());
    EXPECT_TRUE(exited_with(run.status, 1));
    EXPECT_EQ(run.err, "plindor: cannot write standard output: " +
                           std::string(std::strerror(ENOSPC)) + "\n");
  }
}

struct PipeEnd {
  const char* name;
  const char* shell_prefix;
};

TEST(TerminalPipe, ClosedOutputEndsTheProgramQuietly) {
  char file_template[] = "/tmp/plindor-lines-XXXXXX";
  const int fd = ::mkstemp(file_template);
  ASSERT_GE(fd, 0);
  std::string lines;
  for (int i = 0; i < 10'000; ++i) lines += std::string(kExpression) + "\n";
  ASSERT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ::close(fd);
  const PipeEnd cases[] = {{"SIGPIPE as usual", ""},
                           {"SIGPIPE ignored by the parent", "trap '' PIPE; "}};
  for (const PipeEnd& pipe_end : cases) {
    SCOPED_TRACE(pipe_end.name);
    const std::string script = std::string(pipe_end.shell_prefix) + "\"$0\" < \"$1\" | head -n 3";
    const PipedRun run =
        run_piped({"/bin/sh", "-c", script, kBinary, file_template}, "", base_env());
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, first_lines(run_dialogue({}), 3));
    EXPECT_EQ(run.err, "");
  }
  ::unlink(file_template);
}

// ---------------------------------------------------------------- legacy encodings

struct LegacyLocale {
  const char* charmap;   // as localedef and nl_langinfo name it
  const char* name;      // the locale
  const char* keyboard;  // what a terminal of this encoding sends: the Microsoft tables map
                         // the full-width minus, which glibc's plain tables do not
  const char* unmapped;  // a double-byte character of no table, which becomes one "?"
};

constexpr LegacyLocale kLegacyLocales[] = {
    {"SHIFT_JIS", "ja_JP.SJIS", "CP932", "\x85\x40"},
    {"EUC-JP", "ja_JP.EUC-JP", "EUC-JP-MS", "\xa9\xa1"},
};

class TerminalLegacy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char folder_template[] = "/tmp/plindor-locales-XXXXXX";
    if (::mkdtemp(folder_template) != nullptr) folder_ = folder_template;
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // Both locales for every test; where every group must run (CI), a machine without them fails.
  void SetUp() override {
    for (const LegacyLocale& locale : kLegacyLocales) {
      if (const auto failed = make_locale(locale)) {
        const char* required = std::getenv("PLINDOR_REQUIRE_ALL");
        if (required != nullptr && std::string_view(required) == "1") FAIL() << *failed;
        GTEST_SKIP() << *failed;
      }
    }
  }

  // Makes the locale in the test's folder; the reason when that cannot be done.
  static std::optional<std::string> make_locale(const LegacyLocale& locale) {
    if (folder_.empty()) return "no temporary folder";
    const std::string target = folder_ + "/" + locale.name;
    if (std::filesystem::exists(target)) return std::nullopt;
    const PipedRun run =
        run_piped({"/bin/sh", "-c", "exec localedef --no-warnings=ascii -f \"$0\" -i ja_JP \"$1\"",
                   locale.charmap, target},
                  "");
    if (exited_with(run.status, 0)) return std::nullopt;
    return "localedef failed: " + run.err;
  }

  static EnvChanges env(const LegacyLocale& locale) {
    EnvChanges changes = base_env();
    changes["LOCPATH"] = folder_;
    changes["LC_ALL"] = locale.name;
    return changes;
  }

  static inline std::string folder_;
};

TEST_F(TerminalLegacy, OutputIsInTheLocaleEncoding) {
  for (const LegacyLocale& locale : kLegacyLocales) {
    SCOPED_TRACE(locale.name);
    const PipedRun run = run_piped(plindor(), "\n", env(locale));
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, encode(locale.charmap, run_dialogue({})));
  }
}

TEST_F(TerminalLegacy, TypedLineIsReadFromTheLocaleEncoding) {
  const std::string typed = "ｘｘ－５ｘ－６";
  const std::string expected = run_dialogue({typed});
  ASSERT_TRUE(answer_of(expected).has_value());
  for (const LegacyLocale& locale : kLegacyLocales) {
    SCOPED_TRACE(locale.name);
    const PipedRun run = run_piped(plindor(), encode(locale.keyboard, typed) + "\n", env(locale));
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, encode(locale.keyboard, expected));
  }
}

// Conversion shrinks each unmapped character to one byte and makes each ideographic blank half
// as long again, so only the bytes as typed can keep the promise.
// Input in UTF-16 is UTF-16 whatever the locale: it is not read in the locale's encoding.
TEST_F(TerminalLegacy, Utf16InputIsReadWhateverTheLocale) {
  const std::string typed = "ｘｘ－５ｘ－６";
  const std::string expected = run_dialogue({typed});
  for (const LegacyLocale& locale : kLegacyLocales) {
    SCOPED_TRACE(locale.name);
    const PipedRun run =
        run_piped(plindor(), "\xFF\xFE" + encode("UTF-16LE", typed + "\n"), env(locale));
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out, encode(locale.keyboard, expected));
  }
}

TEST_F(TerminalLegacy, LongestLineIsCountedInTheBytesAsTyped) {
  const std::string blank = "　";
  for (const LegacyLocale& locale : kLegacyLocales) {
    const std::string typed_blank = encode(locale.keyboard, blank);
    ASSERT_EQ(typed_blank.size(), 2u);
    const auto blanks_to = [&](std::size_t bytes) {
      std::string line = "xx-1";
      while (line.size() + 2 <= bytes) line += typed_blank;
      return line;
    };
    // A thousand of them are enough to bring a line just over the longest under it.
    std::string unmapped = "xx";
    for (int i = 0; i < 1000; ++i) unmapped += locale.unmapped;
    unmapped.resize(kLongestLine + 1, ' ');
    const struct {
      const char* name;
      std::string line;  // as typed
      bool refused;
    } cases[] = {
        {"unmapped characters, then blanks to one byte too many", unmapped, true},
        {"3 MiB of blanks", blanks_to(std::size_t{3} << 20), false},
        {"blanks to the longest line", blanks_to(kLongestLine), false},
        {"blanks to one byte more", blanks_to(kLongestLine) + " ", true},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(locale.name) + ": " + c.name);
      const PipedRun run = run_piped(plindor(), c.line + "\n", env(locale));
      EXPECT_TRUE(exited_with(run.status, 0));
      const std::string refusal = encode(locale.keyboard, "\nerror 式が長すぎる。\n");
      EXPECT_EQ(run.out.find(refusal) != std::string::npos, c.refused);
      EXPECT_EQ(run.out.find(encode(locale.keyboard, "## 答え ##\n")) != std::string::npos,
                !c.refused);
    }
  }
}

// Each unmapped character stops a conversion step of its own, so a line of nothing else is
// the hardest to convert; it must still be read in full, each character as one "?".
// A practice answer's length is counted as typed too: できない and blanks to just under the
// longest line as typed, half as long again once converted, is read as できない.
TEST_F(TerminalLegacy, PracticeAnswerOfTheLongestLineIsCountedInTheBytesAsTyped) {
  const std::filesystem::path problems = folder_ + "/answer-problems.txt";
  { std::ofstream(problems) << "xx+x+1\n"; }
  for (const LegacyLocale& locale : kLegacyLocales) {
    SCOPED_TRACE(locale.name);
    std::string answer = encode(locale.keyboard, "できない");
    const std::string typed_blank = encode(locale.keyboard, "　");
    while (answer.size() + typed_blank.size() <= kLongestLine) answer += typed_blank;
    const PipedRun run =
        run_piped({kBinary, "-p", "--problems", problems.string()}, answer + "\n", env(locale));
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_EQ(run.out.find(encode(locale.keyboard, "error 式が長すぎる。")), std::string::npos);
    EXPECT_NE(run.out.find(encode(locale.keyboard, "    正解です。")), std::string::npos);
  }
}

// Standard error is in the locale's encoding as standard output is: the file's name as it was
// given and the refused line (the file itself is UTF-8).
// A Japanese locale has the messages in Japanese, in its encoding.
TEST_F(TerminalLegacy, MessagesAreInTheLocaleEncoding) {
  for (const LegacyLocale& locale : kLegacyLocales) {
    SCOPED_TRACE(locale.name);
    const std::string name = folder_ + "/" + encode(locale.keyboard, "問題.txt");
    { std::ofstream(name) << "ｘｘ－４\nｘｘ＠\n"; }
    const PipedRun run = run_piped({kBinary, "-p", "--problems", name}, "", env(locale));
    EXPECT_TRUE(exited_with(run.status, 2));
    EXPECT_EQ(run.err,
              "plindor: " + name + encode(locale.keyboard, ":2: ｘｘ＠ は x の式として読めません\n"));
    // The C library's reason, in the locale's language, comes out in its encoding too.
    const std::string missing = folder_ + "/" + encode(locale.keyboard, "無い.txt");
    const PipedRun refused = run_piped({kBinary, "-p", "--problems", missing}, "", env(locale));
    EXPECT_TRUE(exited_with(refused.status, 2));
    EXPECT_TRUE(refused.err.starts_with("plindor: " + missing + encode(locale.keyboard, ": 読めません："))) << refused.err;
    EXPECT_EQ(refused.err.find('?'), std::string::npos) << refused.err;
  }
}

TEST_F(TerminalLegacy, LongestLineOfUnmappedCharactersIsReadAsQuestionMarks) {
  for (const LegacyLocale& locale : kLegacyLocales) {
    SCOPED_TRACE(locale.name);
    std::string typed = "xx";
    while (typed.size() + 2 <= kLongestLine) typed += locale.unmapped;
    const std::string read = "xx" + std::string((typed.size() - 2) / 2, '?');
    const PipedRun run = run_piped(plindor(), typed + "\n", env(locale));
    EXPECT_TRUE(exited_with(run.status, 0));
    EXPECT_TRUE(run.out == encode(locale.keyboard, run_dialogue({read})))
        << "the screen differs from the one in memory";
  }
}

}  // namespace
}  // namespace plindor::testing
