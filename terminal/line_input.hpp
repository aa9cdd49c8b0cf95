#pragma once

#include <optional>
#include <string>

#include "dialogue/line_reader.hpp"

namespace plindor {

// The lines of standard input, split as LineReader does; input in UTF-16 with its mark is
// read as UTF-8.
class InputLines {
 public:
  InputLines();
  InputLines(const InputLines&) = delete;
  InputLines& operator=(const InputLines&) = delete;

  // True once the input has turned out to be UTF-16: its lines are UTF-8 whatever the locale.
  bool utf16() const { return utf16_; }

  // The next line, or nothing at the end of input.
  std::optional<TypedLine> next() { return reader_.next(); }

  // True when next() needs no read of the input (see LineReader::line_ready).
  bool line_ready() const { return reader_.line_ready(); }

 private:
  bool utf16_ = false;
  LineReader reader_;
};

// Line editing on the terminal with GNU readline, where the build has it.
bool have_line_editing();

// Sets readline up for the drill: history in memory only, no completion, no escapes of its own
// (cursor moves, bracketed paste) unless `escapes`, and an idle check that ends the program
// when its output has gone.
void set_up_line_editing(bool escapes);

// Shows the prompt and reads one edited line, cut like InputLines; at the end of input a line
// marked ended, with the cursor moved to a new line as Enter would have moved it. Only after
// set_up_line_editing.
TypedLine read_edited_line(const std::string& prompt);

// Forgets the lines typed so far.
void forget_edited_lines();

}  // namespace plindor
