#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace plindor {

// The lines of standard input, read in blocks. Each line comes without its LF or CR LF; a
// line longer than the dialogue keeps is cut as the screen promises, the rest read and dropped.
class InputLines {
 public:
  // The next line, or nothing at the end of input.
  std::optional<std::string> next();

 private:
  bool fill();

  std::vector<char> block_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
};

// Line editing on the terminal with GNU readline, where the build has it.
bool have_line_editing();

// Sets readline up for the drill: history in memory only, no completion, no escapes unless
// `escapes`, and an idle check that ends the program when its output has gone.
void set_up_line_editing(bool escapes);

// Shows the prompt and reads one edited line, cut like InputLines; nothing at the end of
// input. Only after set_up_line_editing.
std::optional<std::string> read_edited_line(const std::string& prompt);

// Forgets the lines typed so far.
void forget_edited_lines();

}  // namespace plindor
