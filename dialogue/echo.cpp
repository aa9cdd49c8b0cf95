#include "dialogue/echo.hpp"

#include <cstddef>

#include "dialogue/utf8.hpp"

namespace plindor {
namespace {

// How many characters of a line too long to take its echo shows.
constexpr std::size_t kShownOfTooLong = 64;
// No character of the echo comes from more bytes.
constexpr std::size_t kLongestCharacter = 4;

bool is_printable_ascii(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x20 && byte < 0x7F) || byte == '\t';
}

}  // namespace

std::string echo_text(std::string_view typed) {
  std::string shown;
  shown.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size();) {
    // A run of printable ASCII, most typed lines whole, is shown as it is in one step.
    std::size_t run_end = i;
    while (run_end < typed.size() && is_printable_ascii(typed[run_end])) ++run_end;
    shown.append(typed, i, run_end - i);
    i = run_end;
    if (i == typed.size()) break;
    const auto lead = static_cast<unsigned char>(typed[i]);
    if (lead < 0x80) {  // a control character
      shown += '?';
      ++i;
      continue;
    }
    const std::size_t length = utf8_length(typed, i);
    // U+0080 to U+009F are the C1 controls, which a terminal may obey.
    const bool c1_control =
        length == 2 && lead == 0xC2 && static_cast<unsigned char>(typed[i + 1]) < 0xA0;
    if (length == 0 || c1_control) {
      shown += '?';
      i += length == 0 ? 1 : length;
    } else {
      shown.append(typed, i, length);
      i += length;
    }
  }
  return shown;
}

std::string echo_line(const TypedLine& line) {
  // A line too long to take has more characters than are shown, so it ends in "…".
  return line.too_long ? echo_shortened(line.text) : echo_text(line.text);
}

std::string echo_shortened(std::string_view text) {
  // The start is enough: the characters past it come from the bytes past those shown.
  const std::string_view start = text.substr(0, kShownOfTooLong * kLongestCharacter + 1);
  std::string shown = echo_text(start);
  // The echo is valid UTF-8: each character begins with a byte that is no continuation.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if ((static_cast<unsigned char>(shown[i]) & 0xC0) == 0x80) continue;
    if (characters++ == kShownOfTooLong) {
      shown.resize(i);
      return shown + "…";
    }
  }
  return shown;
}

}  // namespace plindor
