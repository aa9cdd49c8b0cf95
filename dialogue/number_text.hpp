#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plindor {

// A sign position ("-" or a blank) followed by the digits: every digit of a whole value, and
// a fraction exactly, with as many places as it needs.
std::string number_to_text(double value);

// The text of a printed number item: number_to_text followed by one blank.
std::string number_item(double value);

// The most bytes the text of a number item takes: the sign position, every digit of any finite
// double with its fraction, and the blank.
inline constexpr std::size_t kNumberItemRoom = 1100;

// Writes number_item(value) from `out`, which has room for kNumberItemRoom bytes; returns the
// end.
char* write_number_item(char* out, double value);

// True when the value equals its whole part. Below 2^52 by a conversion each way, which the
// processor does without a call; at and beyond it every finite value is whole.
inline bool is_whole(double value) {
  if (std::fabs(value) < 0x1p52) {
    return static_cast<double>(static_cast<std::int64_t>(value)) == value;
  }
  return value == value;  // false only for a NaN
}

// Nearly every number printed is whole and small: its text needs no long arithmetic and fits
// a few bytes, so it can be written straight where it goes.

// The most bytes the text of a plain whole number takes: the sign position and 16 digits.
inline constexpr std::size_t kWholeNumberRoom = 17;
// The same for its number item, with the blank after it.
inline constexpr std::size_t kWholeItemRoom = kWholeNumberRoom + 1;

// True when the value is whole and below 2^53 in magnitude.
inline bool is_plain_whole(double value) {
  return std::fabs(value) < 0x1p53 &&
         static_cast<double>(static_cast<std::int64_t>(value)) == value;
}

// Writes number_to_text(value) of a plain whole value from `out`, which has room for
// kWholeNumberRoom bytes; returns the end.
inline char* write_whole_number(char* out, double value) {
  // Below 2^53, the value converts exactly, and by a single instruction, to a signed number.
  const auto whole = static_cast<std::int64_t>(value);
  *out++ = whole < 0 ? '-' : ' ';
  const auto magnitude =
      whole < 0 ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
  return std::to_chars(out, out + (kWholeNumberRoom - 1), magnitude).ptr;
}

// Appends number_to_text(value) to `text`, a whole number without a text of its own.
inline void append_number(std::string& text, double value) {
  if (!is_plain_whole(value)) {
    text += number_to_text(value);
    return;
  }
  char digits[kWholeNumberRoom];
  text.append(digits, write_whole_number(digits, value));
}

// Writes number_item(value) of a plain whole value from `out`, which has room for
// kWholeItemRoom bytes; returns the end.
inline char* write_whole_item(char* out, double value) {
  char* const end = write_whole_number(out, value);
  *end = ' ';
  return end + 1;
}

}  // namespace plindor
