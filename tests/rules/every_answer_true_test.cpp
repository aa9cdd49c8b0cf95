#include <gtest/gtest.h>

#include <array>
#include <string>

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

}  // namespace
}  // namespace plindor
