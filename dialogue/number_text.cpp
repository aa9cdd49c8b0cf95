#include "dialogue/number_text.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace plindor {
namespace {

// Room for a sign, the digits of any finite double with its fraction, and a blank.
using Buffer = std::array<char, 1100>;

// Writes the sign position and the digits of `value` from the start of `out`; returns the end.
char* write_number(Buffer& out, double value) {
  assert(std::isfinite(value));
  char* const last = out.data() + out.size();
  char* end = out.data();
  *end++ = value < 0 ? '-' : ' ';
  const double magnitude = std::fabs(value);
  const double whole = std::floor(magnitude);
  // A fraction is written exactly, with as many places as it has binary places: the
  // shortest text that reads back as the same 32-bit number can be another number
  // (4194303.2 for 4194303.25).
  int places = 0;
  double scaled_fraction = magnitude - whole;
  for (; !is_whole(scaled_fraction); scaled_fraction *= 2) ++places;

  if (magnitude >= 0x1p63 || places > 19) {
    const auto written = std::to_chars(end, last, magnitude, std::chars_format::fixed, places);
    assert(written.ec == std::errc{});
    return written.ptr;
  }
  end = std::to_chars(end, last, static_cast<std::uint64_t>(whole)).ptr;
  if (places == 0) return end;
  // fraction * 10^places = (fraction * 2^places) * 5^places, a whole number below 10^19.
  auto fraction_digits = static_cast<std::uint64_t>(scaled_fraction);
  for (int i = 0; i < places; ++i) fraction_digits *= 5;
  *end++ = '.';
  std::array<char, 20> digits;
  char* const digits_end =
      std::to_chars(digits.data(), digits.data() + digits.size(), fraction_digits).ptr;
  end = std::fill_n(end, places - (digits_end - digits.data()), '0');
  return std::copy(digits.data(), digits_end, end);
}

}  // namespace

std::string number_to_text(double value) {
  Buffer text;
  return std::string(text.data(), write_number(text, value));
}

std::string number_item(double value) {
  Buffer text;
  char* end = write_number(text, value);
  *end++ = ' ';
  return std::string(text.data(), end);
}

bool is_whole(double value) { return value == std::floor(value); }

}  // namespace plindor
