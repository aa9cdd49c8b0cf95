#include "dialogue/number_text.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace plindor {
namespace {

// Writes the decimal digits of n * factor^count from `out`; returns the end. Long
// multiplication in base 10^9, since a double can need hundreds of digits and not every
// standard library writes floating-point values exactly.
char* write_product(char* out, std::uint64_t n, std::uint32_t factor, int count) {
  constexpr std::uint32_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs;  // least significant first
  for (; n != 0; n /= kBase) limbs.push_back(static_cast<std::uint32_t>(n % kBase));
  for (int i = 0; i < count; ++i) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs) {
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
    if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
  }
  if (limbs.empty()) limbs.push_back(0);
  out = std::to_chars(out, out + 9, limbs.back()).ptr;
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    std::array<char, 9> digits;
    char* const digits_end = std::to_chars(digits.data(), digits.data() + 9, *limb).ptr;
    out = std::fill_n(out, 9 - (digits_end - digits.data()), '0');
    out = std::copy(digits.data(), digits_end, out);
  }
  return out;
}

// Writes the digits of `magnitude`, whole or with `places` binary places, when it is too
// large or too fine for 64-bit arithmetic.
char* write_long_number(char* out, double magnitude, int places) {
  if (places == 0) {
    // A whole value beyond 2^63 is its 53-bit significand times a power of two.
    int exponent = 0;
    const double significand = std::frexp(magnitude, &exponent);
    return write_product(out, static_cast<std::uint64_t>(std::ldexp(significand, 53)), 2,
                         exponent - 53);
  }
  // magnitude * 2^places is whole and below 2^53, and magnitude * 10^places is it times 5^places.
  char* const digits = out;
  char* end =
      write_product(digits, static_cast<std::uint64_t>(std::ldexp(magnitude, places)), 5, places);
  const auto leading_zeros = std::max<std::ptrdiff_t>(0, places + 1 - (end - digits));
  std::copy_backward(digits, end, end + leading_zeros);
  std::fill_n(digits, leading_zeros, '0');
  end += leading_zeros;
  std::copy_backward(end - places, end, end + 1);
  *(end - places) = '.';
  return end + 1;
}

// Writes the sign position and the digits of `value` from `out`, which has room for
// kNumberItemRoom bytes; returns the end.
char* write_number(char* out, double value) {
  assert(std::isfinite(value));
  if (is_plain_whole(value)) return write_whole_number(out, value);
  char* end = out;
  *end++ = value < 0 ? '-' : ' ';
  const double magnitude = std::fabs(value);
  const double whole = std::floor(magnitude);
  // A fraction is written exactly, with as many places as it has binary places: the
  // shortest text that reads back as the same 32-bit number can be another number
  // (4194303.2 for 4194303.25).
  int places = 0;
  double scaled_fraction = magnitude - whole;
  for (; !is_whole(scaled_fraction); scaled_fraction *= 2) ++places;

  if (magnitude >= 0x1p63 || places > 19) return write_long_number(end, magnitude, places);
  end = std::to_chars(end, out + kNumberItemRoom, static_cast<std::uint64_t>(whole)).ptr;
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
  std::array<char, kNumberItemRoom> text;
  return std::string(text.data(), write_number(text.data(), value));
}

std::string number_item(double value) {
  std::array<char, kNumberItemRoom> text;
  return std::string(text.data(), write_number_item(text.data(), value));
}

char* write_number_item(char* out, double value) {
  char* end = write_number(out, value);
  *end++ = ' ';
  return end;
}


}  // namespace plindor
