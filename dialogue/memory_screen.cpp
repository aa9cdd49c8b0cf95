/*
 * Runs a dialogue without a terminal: typed lines come from a script in order, and what is
 * printed, prompted and echoed goes into one transcript in call order.
 */
#include "dialogue/memory_screen.hpp"

#include <utility>

#include "dialogue/echo.hpp"

namespace plindor {

MemoryScreen::MemoryScreen(std::vector<std::string> typed_lines, bool mark_controls)
    : typed_lines_(std::move(typed_lines)), mark_controls_(mark_controls) {}

void MemoryScreen::clear() {
  if (mark_controls_) transcript_ += "{clear}";
}

void MemoryScreen::set_colour(Colour colour) {
  if (mark_controls_) transcript_ += colour == Colour::separator ? "{colour 5}" : "{colour 7}";
}

void MemoryScreen::print(std::string_view text, LineEnd end) {
  transcript_ += text;
  if (end == LineEnd::ended) transcript_ += '\n';
}

TypedLine MemoryScreen::input_line(std::string_view prompt) {
  transcript_ += prompt;
  transcript_ += kPromptMark;
  // Stays the result once the script is used up, so a dialogue that asks again sees ended input,
  // not Enter alone.
  TypedLine line = input_end();
  if (next_line_ < typed_lines_.size()) line = capped_line(typed_lines_[next_line_++]);
  transcript_ += echo_line(line);
  transcript_ += '\n';
  return line;
}

std::string MemoryScreen::pause(std::string_view message, LineEnd end) {
  print(message, end);
  ++pauses_;
  return "\n";
}

}  // namespace plindor
