#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plindor {

// The longest typed line the dialogue takes, in bytes of UTF-8. A screen gives a longer line
// cut to kLongestLine + 1 bytes and drops the rest unkept, so the reader can refuse it.
inline constexpr std::size_t kLongestLine = std::size_t{4} << 20;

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
  void print_number(double value, LineEnd end);

  // Prints the prompt and the prompt mark, reads one typed line and returns it as typed
  // (cut as kLongestLine says). The empty text means Enter alone, or the end of input.
  virtual std::string input_line(std::string_view prompt) = 0;

  // True when the latest line input met the end of input rather than a typed line. A screen
  // whose input never ends (the page) keeps this.
  virtual bool input_ended() const { return false; }

  // Prints the message, then waits for one key and returns its bytes.
  virtual std::string pause(std::string_view message, LineEnd end) = 0;
};

}  // namespace plindor
