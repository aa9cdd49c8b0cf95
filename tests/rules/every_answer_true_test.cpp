#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "drill/drill.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

// The typed form of a*xx + b*x + c, with its terms in the usual order.
std::string typed_expression(int a, int b, int c) {
  std::string typed;
  const auto term = [&](int value, const char* letters) {
    if (value == 0) return;
    if (value < 0 || !typed.empty()) typed += value < 0 ? '-' : '+';
    const int magnitude = value < 0 ? -value : value;
    if (magnitude != 1 || letters[0] == '\0') typed += std::to_string(magnitude);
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
        ASSERT_EQ(*product, (std::array<double, 3>{1.0 * a, 1.0 * b, 1.0 * c}))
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
        answered_by_cross_method += pass.state.T == 4;
        const auto product = testing::multiply_out(*answer);
        ASSERT_TRUE(product) << typed << " = " << *answer;
        ASSERT_EQ(*product, (std::array<double, 3>{1.0 * a, 1.0 * b, 1.0 * c}))
            << typed << " = " << *answer;
      }
    }
  }
  EXPECT_GT(answered_by_cross_method, 1000);
}

}  // namespace
}  // namespace plindor
