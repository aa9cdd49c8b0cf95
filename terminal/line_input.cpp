#include "terminal/line_input.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(PLINDOR_HAVE_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#endif

#include "dialogue/screen.hpp"
#include "dialogue/utf16_input.hpp"
#include "terminal/terminal_mode.hpp"

namespace plindor {
namespace {

#if defined(PLINDOR_HAVE_READLINE)
int check_output() {
  if (output_gone()) end_now(1);
  return 0;
}

// Readline's own change of mode, noted so that a continue after a stop can make it again.
void prepare_terminal(int meta) {
  rl_prep_terminal(meta);
  line_mode_entered();
}

void restore_terminal() {
  line_mode_left();
  rl_deprep_terminal();
}

// At the end of input readline ends the line itself as it turns bracketed paste off;
// without bracketed paste the cursor is still after the prompt.
bool readline_ends_the_line_at_the_end() {
#if RL_READLINE_VERSION >= 0x0801
  const char* paste = rl_variable_value("enable-bracketed-paste");
  return paste != nullptr && std::strcmp(paste, "on") == 0;
#else
  return false;
#endif
}

char* no_completion(const char*, int) { return nullptr; }

char** no_completions(const char*, int, int) {
  rl_attempted_completion_over = 1;
  return nullptr;
}
#endif

// An input that cannot be read is no end of input: the lines after it would be lost unseen.
[[noreturn]] void input_failed(int error_number) {
  // The cursor leaves the prompt, as at the end of input.
  write_raw("\n", 1);
  const std::string message =
      std::string("plindor: cannot read standard input: ") + std::strerror(error_number) + "\n";
  write_error(message);
  end_now(1);
}

}  // namespace

InputLines::InputLines()
    : reader_(utf16_decoded(
          [](std::span<char> block) -> std::size_t {
            for (;;) {
              const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
              if (got >= 0) return static_cast<std::size_t>(got);
              if (errno == EINTR) continue;
              // A non-blocking input (a parent shares the pipe) with nothing in it yet.
              if (errno == EAGAIN || errno == EWOULDBLOCK) {
                wait_until_ready(STDIN_FILENO, POLLIN);
                continue;
              }
              input_failed(errno);
            }
          },
          &utf16_)) {}

#if defined(PLINDOR_HAVE_READLINE)
bool have_line_editing() { return true; }

void set_up_line_editing(bool escapes) {
  rl_readline_name = "plindor";
  rl_instream = stdin;
  rl_outstream = stdout;
  // Without escapes (a dumb terminal) readline must send none of its own either (bracketed
  // paste, meta key mode).
  static char dumb[] = "dumb";
  if (!escapes) rl_terminal_name = dumb;
  using_history();
  rl_initialize();
  // Bytes of any encoding are text, never meta keys.
  rl_variable_bind("input-meta", "on");
  rl_variable_bind("output-meta", "on");
  rl_variable_bind("convert-meta", "off");
  if (!escapes) rl_variable_bind("enable-bracketed-paste", "off");
  // Nothing here to complete, and a listing of the user's files has no place in a drill.
  rl_bind_key('\t', rl_insert);
  rl_completion_entry_function = no_completion;
  rl_attempted_completion_function = no_completions;
  // Called while readline waits, so a reader that has gone ends us without a key press.
  rl_event_hook = check_output;
  rl_prep_term_function = prepare_terminal;
  rl_deprep_term_function = restore_terminal;
}

TypedLine read_edited_line(const std::string& prompt) {
  char* typed = ::readline(prompt.c_str());
  if (typed == nullptr) {
    if (!readline_ends_the_line_at_the_end()) std::fputs("\n", rl_outstream);
    return input_end();
  }
  TypedLine line = capped_line(typed);
  // Recalling a line too long to take would only have it refused again.
  if (*typed != '\0' && !line.too_long) add_history(typed);
  std::free(typed);
  return line;
}

void forget_edited_lines() { clear_history(); }
#else
bool have_line_editing() { return false; }
void set_up_line_editing(bool) {}
TypedLine read_edited_line(const std::string&) { return input_end(); }
void forget_edited_lines() {}
#endif

}  // namespace plindor
