#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/square_root.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::ExactDecimal;

TEST(ExactSquareRoot, OnlyExactRoots) {
  const struct {
    double value;
    double root;  // -1 for none
  } cases[] = {
      {0, 0},           {1, 1},         {9, 3},           {16777216, 4096},  {2.25, 1.5},
      {0.25, 0.5},      {0.0625, 0.25}, {0x1p-148, 0x1p-74}, {2, -1},       {8, -1},
      {-4, -1},         {4194304.5, -1}, {0.5, -1},       {1.0 + 0x1p-23, -1},
      // The discriminants of the cross method: whole numbers up to 2^51.
      {0x1p50, 0x1p25}, {0x1p50 + 1, -1}, {(0x1p25 - 1) * (0x1p25 - 1), 0x1p25 - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const auto root = exact_square_root(c.value);
    if (c.root < 0) {
      EXPECT_FALSE(root) << *root;
    } else {
      EXPECT_EQ(root, c.root);
    }
  }
}

// Every binary-fraction root k/2^j (k odd) whose square a 32-bit number holds: k below 4096,
// 2j places at most 148. Each is found by the square tests of both two-term and three-term
// rules, and each answer multiplies out exactly to what was typed.
TEST(ExactSquareRoot, EveryBinaryFractionRootIsAnswered) {
  int answered = 0;
  // The odd numerators in full for the coarser fractions, and a spread of them for every
  // place down to 2^-74.
  for (int j = 1; j <= 74; ++j) {
    for (int k = 1; k < 4096; k += (j <= 3 ? 2 : 126)) {
      const ExactDecimal root = ExactDecimal(std::ldexp(k, -j));
      const ExactDecimal square = root * root;
      const std::string r = root.text();
      const std::string s = square.text();
      const std::string twice = (root + root).text();
      const struct {
        std::string typed;
        std::string answer;
        std::array<ExactDecimal, 3> coefficients;
      } shapes[] = {
          {"xx-" + s, "(x+ " + r + ")(x-" + r + ")", {1, 0, -square}},
          {s + "xx-1", "( " + r + "x+ 1)( " + r + "x-1)", {square, 0, -1}},
          {"xx-" + twice + "x+" + s, "(x-" + r + ")^2", {1, -(root + root), square}},
          {s + "xx+" + twice + "x+1", "( " + r + "x+ 1)^2", {square, root + root, 1}},
      };
      for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.typed);
        const auto pass = testing::run_pass_on(shape.typed);
        const auto answer = testing::answer_of(pass.screen);
        ASSERT_EQ(answer, shape.answer) << pass.screen;
        ASSERT_EQ(testing::multiply_out(*answer), shape.coefficients);
        ++answered;
      }
    }
  }
  EXPECT_EQ(answered, 4 * (3 * 2048 + 71 * 33));
}

TEST(SignedRoot, ATermsRootWithItsSign) {
  const auto term = [](float number, int power_of_x, int power_of_y) {
    Term t{number, {}};
    t.letters.power('x') = static_cast<std::uint8_t>(power_of_x);
    t.letters.power('y') = static_cast<std::uint8_t>(power_of_y);
    return t;
  };
  const struct {
    Term term;
    bool square;
    float sign;
    Term root;
  } cases[] = {
      {term(-4, 2, 4), true, -1, term(2, 1, 2)},
      {term(2.25F, 2, 0), true, 1, term(1.5F, 1, 0)},
      {term(9, 0, 0), true, 1, term(3, 0, 0)},
      // Powers past 127 halved as the others: no bit crosses from one power into the next.
      {term(1, 200, 130), true, 1, term(1, 100, 65)},
      {term(1, 3, 0), false, 0, {}},
      {term(2, 2, 0), false, 0, {}},
      {term(4, 2, 129), false, 0, {}},
  };
  for (const auto& c : cases) {
    const auto root = signed_root(c.term);
    ASSERT_EQ(root.has_value(), c.square);
    if (!root) continue;
    EXPECT_EQ(root->sign, c.sign);
    EXPECT_EQ(root->root, c.root);
  }
}

}  // namespace
}  // namespace plindor
