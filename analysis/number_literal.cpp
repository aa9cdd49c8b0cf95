#include "analysis/number_literal.hpp"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace plindor {
namespace {

// Every fraction that a 32-bit number holds ends within this many decimal places.
constexpr std::size_t kMostFractionDigits = 149;

std::string_view strip_leading_zeros(std::string_view digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view{} : digits.substr(first);
}

std::string_view strip_trailing_zeros(std::string_view digits) {
  const auto last = digits.find_last_not_of('0');
  return last == std::string_view::npos ? std::string_view{} : digits.substr(0, last + 1);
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

  std::string typed = whole_digits.empty() ? "0" : std::string(whole_digits);
  typed += '.';
  typed += fraction_digits;
  float value = 0;
  const auto parsed = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  if (parsed.ec != std::errc{}) return inexact;

  // The value is exact when its full decimal expansion is the typed text.
  std::array<char, 8 + 1 + kMostFractionDigits> expansion;
  const auto written =
      std::to_chars(expansion.data(), expansion.data() + expansion.size(), value,
                    std::chars_format::fixed, static_cast<int>(kMostFractionDigits));
  if (written.ec != std::errc{}) return inexact;
  const auto exact = strip_trailing_zeros(std::string_view(expansion.data(), written.ptr));
  if (exact != typed) return inexact;
  return {LiteralKind::exact, value};
}

}  // namespace plindor
