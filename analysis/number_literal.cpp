#include "analysis/number_literal.hpp"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace plindor {
namespace {

// Every fraction that a 32-bit number holds ends within this many decimal places.
constexpr std::size_t kMostFractionDigits = 149;

// The significant bits of a 32-bit number.
constexpr int kSignificantBits = 24;

std::string_view strip_leading_zeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::string_view strip_trailing_zeros(std::string_view digits) {
  const auto last = digits.find_last_not_of('0');
  return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
}

// Divides a decimal number in place by 5; false when that leaves a remainder.
bool divide_by_five(std::string& digits) {
  int remainder = 0;
  for (char& digit : digits) {
    const int dividend = remainder * 10 + (digit - '0');
    digit = static_cast<char>('0' + dividend / 5);
    remainder = dividend % 5;
  }
  return remainder == 0;
}

}  // namespace

NumberLiteral read_number_literal(std::string_view digits) {
  const auto point = digits.find('.');
  const auto whole_digits = strip_leading_zeros(digits.substr(0, point));
  const auto fraction_digits = point == std::string_view::npos
                                   ? std::string_view{}
                                   : strip_trailing_zeros(digits.substr(point + 1));

  constexpr NumberLiteral too_big{LiteralKind::too_big, 0};
  constexpr NumberLiteral inexact{LiteralKind::inexact, 0};
  if (whole_digits.size() > 8) return too_big;
  std::uint32_t whole = 0;
  std::from_chars(whole_digits.data(), whole_digits.data() + whole_digits.size(), whole);
  constexpr auto largest = static_cast<std::uint32_t>(kLargestCoefficient);
  if (whole > largest || (whole == largest && !fraction_digits.empty())) {
    return too_big;
  }
  if (fraction_digits.empty()) return {LiteralKind::exact, static_cast<float>(whole)};
  if (fraction_digits.size() > kMostFractionDigits) return inexact;

  // A fraction of n decimal places, the last not 0, is F / 10^n = (F / 5^n) / 2^n. It is a
  // binary fraction only when 5^n divides F, and then the odd F / 5^n needs all n binary
  // places. A 32-bit number holds whole * 2^n + F / 5^n over 2^n when that takes no more than
  // its significant bits; n itself stays within 149 (the finest subnormal is 2^-149).
  const auto places = static_cast<int>(fraction_digits.size());
  std::string scaled_fraction(fraction_digits);
  for (int i = 0; i < places; ++i) {
    if (!divide_by_five(scaled_fraction)) return inexact;
  }
  const auto significant = strip_leading_zeros(scaled_fraction);
  if (significant.size() > 8) return inexact;
  std::uint32_t odd_part = 0;
  std::from_chars(significant.data(), significant.data() + significant.size(), odd_part);
  const auto bits = [](std::uint32_t n) { return static_cast<int>(std::bit_width(n)); };
  if (whole != 0 && bits(whole) + places > kSignificantBits) return inexact;
  const std::uint32_t numerator = whole == 0 ? odd_part : (whole << places) + odd_part;
  if (bits(numerator) > kSignificantBits) return inexact;
  return {LiteralKind::exact, std::ldexp(static_cast<float>(numerator), -places)};
}

}  // namespace plindor
