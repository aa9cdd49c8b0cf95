#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plindor {

// The longest typed line the dialogue takes, in bytes as typed, whatever the encoding.
inline constexpr std::size_t kLongestLine = std::size_t{4} << 20;

// What a reader says of a line longer than kLongestLine.
inline constexpr std::string_view kTooLongRefusal = "error 式が長すぎる。";

// A line typed at a prompt. A line longer than kLongestLine is cut: `text` keeps its first
// kLongestLine bytes, the rest is dropped unkept, and `too_long` says so, for the reader to
// refuse it whatever its length after a conversion. `ended` says the input ended before a
// line came (the text is then empty), which Enter alone does not.
struct TypedLine {
  std::string text;
  bool too_long = false;
  bool ended = false;
};

// What a screen hands on when the input has ended.
inline TypedLine input_end() { return {.text = {}, .too_long = false, .ended = true}; }

// The line as a screen hands it on: cut, and so marked, when it is longer than the dialogue
// takes.
TypedLine capped_line(std::string_view typed);

// What every screen shows after the prompt of a line input.
inline constexpr std::string_view kPromptMark = "? ";

// How a printed item leaves the cursor: on the same line, or at the start of the next one.
enum class LineEnd { open, ended };

// The two colours of the dialogue: separator lines, and every other text.
enum class Colour { separator = 5, text = 7 };

// Everything the steps print and read goes through this window of text.
class Screen {
 public:
  virtual ~Screen() = default;

  // Empties the screen and puts the cursor at the top left.
  virtual void clear() = 0;

  // Shows later output in the given colour.
  virtual void set_colour(Colour colour) = 0;

  // Prints one text item; `end` says whether it ends the line.
  virtual void print(std::string_view text, LineEnd end) = 0;

  // Prints a number item: its text followed by one blank.
  virtual void print_number(double value, LineEnd end);

  // Prints the prompt and the prompt mark, reads one typed line and returns it (cut and
  // marked as TypedLine says). The empty text means Enter alone, or the end of input.
  virtual TypedLine input_line(std::string_view prompt) = 0;

  // Prints the message, then waits for one key and returns its bytes.
  virtual std::string pause(std::string_view message, LineEnd end) = 0;
};

}  // namespace plindor
