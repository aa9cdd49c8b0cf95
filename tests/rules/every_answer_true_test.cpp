#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "drill/drill.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::ExactDecimal;

// The typed form of a*xx + b*x + c, with its terms in the usual order.
std::string typed_expression(const ExactDecimal& a, const ExactDecimal& b, const ExactDecimal& c) {
  std::string typed;
  const auto term = [&](const ExactDecimal& value, const char* letters) {
    if (value == 0) return;
    if (value.negative() || !typed.empty()) typed += value.negative() ? '-' : '+';
    const ExactDecimal magnitude = value.negative() ? -value : value;
    if (magnitude != 1 || letters[0] == '\0') typed += magnitude.text();
    typed += letters;
  };
  term(a, "xx");
  term(b, "x");
  term(c, "");
  return typed;
}

TEST(EveryAnswer, MultipliesOutToTheTypedExpression) {
  int answered = 0;
  for (int a = -6; a <= 6; ++a) {
    if (a == 0) continue;
    for (int b = -30; b <= 30; ++b) {
      for (int c = -30; c <= 30; ++c) {
        const std::string typed = typed_expression(a, b, c);
        const auto pass = testing::run_pass_on(typed);
        const auto answer = testing::answer_of(pass.screen);
        if (!answer) {
          ASSERT_NE(pass.screen.find("因数分解はできません。"), std::string::npos) << typed;
          continue;
        }
        ++answered;
        const auto product = testing::multiply_out(*answer);
        ASSERT_TRUE(product) << typed << " = " << *answer;
        ASSERT_EQ(*product, (std::array<testing::ExactDecimal, 3>{1.0 * a, 1.0 * b, 1.0 * c}))
            << typed << " = " << *answer;
      }
    }
  }
  EXPECT_GT(answered, 1000);
}

// True when a*xx + b*x + c has a root p/q, by the plain search over the divisors p of c and q
// of a that the rational root theorem leaves.
bool has_rational_root(int a, int b, int c) {
  if (c == 0) return true;
  for (int q = 1; q <= std::abs(a); ++q) {
    if (a % q != 0) continue;
    for (int p = -std::abs(c); p <= std::abs(c); ++p) {
      if (p != 0 && c % p == 0 && a * p * p + b * p * q + c * q * q == 0) return true;
    }
  }
  return false;
}

// With the cross method on, an expression of two or three terms gets an answer exactly when it
// splits into two linear factors over the whole numbers, and every answer is true.
TEST(EveryAnswer, WithTheCrossMethodEveryFactorisationIsFound) {
  const DrillOptions switched_on{.cross_method = true};
  int answered_by_cross_method = 0;
  for (int a = -12; a <= 12; ++a) {
    if (a == 0) continue;
    for (int b = -40; b <= 40; ++b) {
      for (int c = -40; c <= 40; ++c) {
        // A single term is refused by the term count, whatever the switch.
        if (b == 0 && c == 0) continue;
        const std::string typed = typed_expression(a, b, c);
        const auto pass = testing::run_pass_on(typed, switched_on);
        const auto answer = testing::answer_of(pass.screen);
        if (!answer) {
          ASSERT_TRUE(pass.screen.ends_with("因数分解はできません。\n")) << typed;
          ASSERT_FALSE(has_rational_root(a, b, c)) << typed;
          continue;
        }
        answered_by_cross_method +=
            std::get<Factorisation>(pass.state.outcome).kind == AnswerKind::cross_brackets;
        const auto product = testing::multiply_out(*answer);
        ASSERT_TRUE(product) << typed << " = " << *answer;
        ASSERT_EQ(*product, (std::array<testing::ExactDecimal, 3>{1.0 * a, 1.0 * b, 1.0 * c}))
            << typed << " = " << *answer;
      }
    }
  }
  EXPECT_GT(answered_by_cross_method, 1000);
}

// A number item as the screen shows it: its sign position, its digits and one blank.
std::optional<ExactDecimal> read_number_item(std::string_view& line) {
  if (line.empty() || (line[0] != ' ' && line[0] != '-')) return std::nullopt;
  const bool negative = line[0] == '-';
  line.remove_prefix(1);
  const auto magnitude = ExactDecimal::read(line);
  if (!magnitude || !line.starts_with(' ')) return std::nullopt;
  line.remove_prefix(1);
  return negative ? -*magnitude : *magnitude;
}

// Checks each pair line of the sum-and-product search on `screen`: the pair's product is the
// constant, the printed sum is the pair's exact sum, and "○" marks it exactly when that sum
// is the x coefficient. Returns how many pair lines there were.
int check_pair_lines(std::string_view screen, const ExactDecimal& x_coefficient,
                     const ExactDecimal& constant) {
  constexpr std::string_view start = "   ";
  constexpr std::string_view before_sum = "の積で，  和は  ";
  int pair_lines = 0;
  for (std::size_t at = 0, end; at < screen.size(); at = end + 1) {
    end = screen.find('\n', at);
    std::string_view line = screen.substr(at, end - at);
    if (line.find(before_sum) == std::string_view::npos) continue;
    ++pair_lines;
    SCOPED_TRACE(line);
    EXPECT_TRUE(line.starts_with(start));
    line.remove_prefix(start.size());
    const auto first = read_number_item(line);
    const auto second = read_number_item(line);
    EXPECT_TRUE(first && second && line.starts_with(before_sum));
    if (!first || !second || !line.starts_with(before_sum)) continue;
    line.remove_prefix(before_sum.size());
    const auto sum = read_number_item(line);
    EXPECT_TRUE(sum && (line == "  ○" || line == "  ×"));
    if (!sum) continue;
    EXPECT_EQ(*first * *second, constant);
    EXPECT_EQ(*sum, *first + *second);
    EXPECT_EQ(line == "  ○", *sum == x_coefficient);
  }
  return pair_lines;
}

// A coefficient whole + of_fine * C for a fine fraction C.
struct FineCoefficient {
  int whole;
  int of_fine;
};

// Fractions down to the finest a 32-bit number holds, 2^-149, in every place of a quadratic
// and beside the largest coefficient: every printed sum is the exact sum of its pair, and
// every answer multiplies out exactly to the typed expression.
TEST(EveryAnswer, FineFractionsAreNeverRounded) {
  const std::array<FineCoefficient, 3> shapes[] = {
      {{{1, 0}, {1, 0}, {0, 1}}},         // xx+x+C
      {{{1, 0}, {0, 1}, {1, 0}}},         // xx+Cx+1
      {{{0, 1}, {1, 0}, {1, 0}}},         // Cxx+x+1
      {{{1, 0}, {0, 1}, {0, 1}}},         // xx+Cx+C
      {{{1, 0}, {16777216, 0}, {0, 1}}},  // xx+16777216x+C
      {{{1, 0}, {1, 1}, {0, 1}}},         // xx+(1+C)x+C = (x+C)(x+1)
      {{{1, 0}, {1, -1}, {0, 1}}},        // xx+(1-C)x+C
      {{{1, 0}, {0, 0}, {0, 1}}},         // xx+C
      {{{1, 0}, {0, 1}, {0, 0}}},         // xx+Cx = x(x+C)
  };
  int passes = 0;
  int answered = 0;
  int pair_lines = 0;
  for (int k = 20; k <= 149; ++k) {
    const double fine = std::ldexp(1.0, -k);
    for (const auto& shape : shapes) {
      // Each coefficient with either sign; a missing term only once.
      for (int signs = 0; signs < 8; ++signs) {
        std::array<ExactDecimal, 3> coefficients;
        bool typeable = true;
        for (int i = 0; i < 3; ++i) {
          const int sign = (signs >> i & 1) != 0 ? -1 : 1;
          const ExactDecimal value =
              sign * (ExactDecimal(shape[i].whole) + ExactDecimal(shape[i].of_fine) * fine);
          // Only what a 32-bit number holds can be typed.
          const double nearest = sign * (shape[i].whole + shape[i].of_fine * fine);
          typeable = typeable && ExactDecimal(static_cast<float>(nearest)) == value &&
                     (value != 0 || sign == 1);
          coefficients[i] = value;
        }
        if (!typeable) continue;
        const std::string typed =
            typed_expression(coefficients[0], coefficients[1], coefficients[2]);
        // The search sees the coefficients with the x-squared one made positive; a fraction
        // leaves no whole factor to take out.
        const ExactDecimal sign_taken_out = coefficients[0].negative() ? -1 : 1;
        for (const bool cross_method : {false, true}) {
          SCOPED_TRACE(typed + (cross_method ? " with the cross method" : ""));
          ++passes;
          const auto pass = testing::run_pass_on(typed, {.cross_method = cross_method});
          pair_lines += check_pair_lines(pass.screen, sign_taken_out * coefficients[1],
                                         sign_taken_out * coefficients[2]);
          const auto answer = testing::answer_of(pass.screen);
          if (!answer) {
            ASSERT_TRUE(pass.screen.ends_with("因数分解はできません。\n")) << pass.screen;
            continue;
          }
          ++answered;
          EXPECT_EQ(testing::multiply_out(*answer), coefficients) << *answer;
        }
      }
    }
  }
  // 130 fractions, 48 typeable expressions for each and 72 more where 1 + C or 1 - C is a
  // 32-bit number (C down to 2^-23 or 2^-24), each with the cross method off and on.
  EXPECT_EQ(passes, 2 * (130 * 48 + 4 * 8 + 5 * 8));
  // Only x(x+C), (x+C)(x+1) and (x+C)(x-1) are answers, and for the 65 even powers C = 2^-2n
  // also xx-C and -xx+C, the differences of the squares of 1 and 2^-n: a sum of C with a whole
  // number other than 0 is a 32-bit number only for C down to 2^-24.
  EXPECT_EQ(answered, 2 * (130 * 4 + 65 * 2 + 4 * 2 + 5 * 2));
  // One pair line for a constant ±C (three shapes with 8 sign choices, and the two with 1 ± C)
  // and for -1, two for 1 (xx±Cx±1).
  EXPECT_EQ(pair_lines, 2 * (130 * (3 * 8 + 4 * 2 + 4 * 1) + 4 * 8 + 5 * 8));
}

}  // namespace
}  // namespace plindor
