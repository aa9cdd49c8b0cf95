#include "dialogue/number_text.hpp"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>

namespace plindor {
namespace {

// Every fraction that a 32-bit number, or a sum of two, holds ends within this many places.
constexpr int kMostFractionDigits = 149;

}  // namespace

std::string number_to_text(double value) {
  assert(std::isfinite(value));
  std::string text(1, value < 0 ? '-' : ' ');
  const double magnitude = std::fabs(value);
  std::array<char, 512> digits;
  char* const first = digits.data();
  char* const last = digits.data() + digits.size();
  // A fraction is written exactly: the shortest text that reads back as the same 32-bit
  // number can be another number (4194303.2 for 4194303.25).
  const auto written = is_whole(magnitude)
                           ? std::to_chars(first, last, magnitude, std::chars_format::fixed)
                           : std::to_chars(first, last, magnitude, std::chars_format::fixed,
                                           kMostFractionDigits);
  assert(written.ec == std::errc{});
  char* end = written.ptr;
  if (!is_whole(magnitude)) {
    while (end[-1] == '0') --end;
  }
  text.append(first, end);
  return text;
}

std::string number_item(double value) { return number_to_text(value) + ' '; }

bool is_whole(double value) { return value == std::floor(value); }

}  // namespace plindor
