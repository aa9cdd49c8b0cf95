#pragma once

#include <cstddef>
#include <string_view>

namespace plindor {

// Saves the mode of the terminal on standard input, if it is one, so that every way out can
// put it back; true when there is a terminal.
bool save_terminal_mode();

// Installs the handlers of the signals that end, stop or continue the program. `escapes` says
// whether the colour must be reset on the way out; `in_terminal` whether there is a mode to
// restore.
void install_signal_handlers(bool in_terminal, bool escapes);

// Puts the terminal back as it was found and forgets it; the handlers then do nothing more.
void release_terminal();

// Ends the program at once, leaving the terminal as it was found.
[[noreturn]] void end_now(int status);

// True when nobody can read our output any more (a closed pipe, a hung-up terminal), which a
// wait for a key would otherwise only notice at the next write.
bool output_gone();

// Writes straight to standard output, past every buffer, waiting while a non-blocking output
// is full; false, with the rest unwritten, on an error.
bool write_raw(const char* bytes, std::size_t size);

// Writes a message straight to standard error; nothing more can be done when that fails.
void write_error(std::string_view message);

// Waits until the stream can be read (POLLIN) or written (POLLOUT), or has broken, which the
// next read or write then tells; safe in a signal handler.
void wait_until_ready(int descriptor, short events);

// Line editing has set the terminal to its own mode, to be put back after a stop; and has put
// the mode back as it was before.
void line_mode_entered();
void line_mode_left();

// While it lives, the terminal takes single keys without echo, also after a stop and a
// continue; then the mode is as before.
class KeyMode {
 public:
  KeyMode();
  ~KeyMode();
  KeyMode(const KeyMode&) = delete;
  KeyMode& operator=(const KeyMode&) = delete;
};

}  // namespace plindor
