#include "terminal/terminal_mode.hpp"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "dialogue/escapes.hpp"

namespace plindor {
namespace {

// Shared with the signal handlers, so plain data set up before they are installed.
termios g_saved_mode;
termios g_key_mode;
termios g_mode_before_keys;
termios g_line_mode;
volatile sig_atomic_t g_have_saved_mode = 0;
volatile sig_atomic_t g_in_key_mode = 0;
volatile sig_atomic_t g_in_line_mode = 0;
volatile sig_atomic_t g_escapes = 0;
struct sigaction g_stop_action;

void put_back_terminal() {
  if (g_have_saved_mode) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
}

extern "C" void on_ending_signal(int signal_number) {
  put_back_terminal();
  // A reader that has gone must not turn this into a death by SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  if (g_escapes) write_raw(kResetSequence.data(), kResetSequence.size());
  write_raw("\n", 1);
  // Still blocked here: it is delivered with the default action as the handler returns.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Readline writes while the terminal is in its own mode; dying there must not leave it so.
// Nothing is written: the output is what has broken.
extern "C" void on_broken_pipe(int) {
  put_back_terminal();
  ::signal(SIGPIPE, SIG_DFL);
  ::raise(SIGPIPE);
}

extern "C" void on_stop_signal(int) {
  const int saved_errno = errno;
  put_back_terminal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT, whose handler puts the key mode back
  ::sigaction(SIGTSTP, &g_stop_action, nullptr);
  errno = saved_errno;
}

// However the program was stopped (Ctrl-Z, or SIGSTOP from elsewhere), the shell that held the
// terminal meanwhile has set its own mode: the wait the program is in needs its mode back. A
// job continued in the background leaves the terminal alone, until it is in the foreground.
extern "C" void on_continue_signal(int) {
  const int saved_errno = errno;
  if (::tcgetpgrp(STDIN_FILENO) == ::getpgrp()) {
    if (g_in_key_mode) {
      ::tcsetattr(STDIN_FILENO, TCSANOW, &g_key_mode);
    } else if (g_in_line_mode) {
      ::tcsetattr(STDIN_FILENO, TCSANOW, &g_line_mode);
    }
  }
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int), int flags, struct sigaction* used = nullptr) {
  struct sigaction old {};
  ::sigaction(signal_number, nullptr, &old);
  // An ignored signal stays ignored (nohup, a background job of a plain shell).
  if (old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signal_number, &action, nullptr);
  if (used != nullptr) *used = action;
}

}  // namespace

bool save_terminal_mode() {
  g_have_saved_mode = ::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &g_saved_mode) == 0;
  return g_have_saved_mode != 0;
}

void install_signal_handlers(bool in_terminal, bool escapes) {
  g_escapes = escapes ? 1 : 0;
  // A parent may have ignored it; a closed reader must end us quietly.
  ::signal(SIGPIPE, SIG_DFL);
  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    install(signal_number, on_ending_signal, 0);
  }
  if (in_terminal) {
    install(SIGPIPE, on_broken_pipe, 0);
    install(SIGTSTP, on_stop_signal, SA_RESTART, &g_stop_action);
    install(SIGCONT, on_continue_signal, SA_RESTART);
  }
}

void release_terminal() {
  put_back_terminal();
  g_have_saved_mode = 0;
  g_escapes = 0;
}

// The output buffer is dropped: whatever made us end has usually made it unwritable.
void end_now(int status) {
  put_back_terminal();
  if (g_escapes) write_raw(kResetSequence.data(), kResetSequence.size());
  ::_exit(status);
}

void wait_until_ready(int descriptor, short events) {
  pollfd stream{descriptor, events, 0};
  while (::poll(&stream, 1, -1) < 0 && errno == EINTR) {
  }
}

bool output_gone() {
  pollfd out{STDOUT_FILENO, 0, 0};
  return ::poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
}

bool write_raw(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking output (a parent shares the pipe) that is full: the reader is slow.
      wait_until_ready(STDOUT_FILENO, POLLOUT);
      continue;
    }
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void write_error(std::string_view message) {
  while (!message.empty()) {
    const ssize_t written = ::write(STDERR_FILENO, message.data(), message.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    message.remove_prefix(static_cast<std::size_t>(written));
  }
}

void line_mode_entered() {
  if (::tcgetattr(STDIN_FILENO, &g_line_mode) == 0) g_in_line_mode = 1;
}

void line_mode_left() { g_in_line_mode = 0; }

KeyMode::KeyMode() {
  if (::tcgetattr(STDIN_FILENO, &g_mode_before_keys) != 0) end_now(1);
  termios waiting = g_mode_before_keys;
  waiting.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  waiting.c_cc[VMIN] = 1;
  waiting.c_cc[VTIME] = 0;
  g_key_mode = waiting;
  g_in_key_mode = 1;
  // TCSANOW and no flush: a key typed ahead is an answer too.
  ::tcsetattr(STDIN_FILENO, TCSANOW, &waiting);
}

KeyMode::~KeyMode() {
  // Cleared first, so a stop that comes now is not followed by a return to the key mode.
  g_in_key_mode = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &g_mode_before_keys);
}

}  // namespace plindor
