/*
 * Checks the exact reference itself against written-out digits: first the values it builds, adds,
 * subtracts and multiplies, then the reading of digits from the front of a text.
 */
#include "tests/support/exact_decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace plindor::testing {
namespace {

// -0.0 must lose its sign, and the square of 1e300 passes the range of a double before it cancels.
// The last row shows that the double nearest -0.4 is taken with its full expansion, not as the
// decimal typed.
TEST(ExactDecimal, HoldsEveryDigit) {
  const struct {
    ExactDecimal value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {12, "12"},
      {-0.5, "-0.5"},
      {std::ldexp(1.0, -53), "0.00000000000000011102230246251565404236316680908203125"},
      {ExactDecimal(1) + std::ldexp(1.0, -53),
       "1.00000000000000011102230246251565404236316680908203125"},
      {ExactDecimal(0.25) - 1, "-0.75"},
      {ExactDecimal(1e300) * 1e300 - ExactDecimal(1e300) * 1e300, "0"},
      {ExactDecimal(0x1p-20) * 0x1p-20, "0.0000000000009094947017729282379150390625"},
      {ExactDecimal(16777216) * 16777216 + 1, "281474976710657"},
      {ExactDecimal(2.5) * -0.4, "-1.000000000000000055511151231257827021181583404541015625"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.value.text(), c.text);
  }
}

TEST(ExactDecimal, ReadsDigitsAndLeavesTheRest) {
  std::string_view text = "0.125x";
  EXPECT_EQ(ExactDecimal::read(text), ExactDecimal(0.125));
  EXPECT_EQ(text, "x");
  text = "7.)";
  EXPECT_EQ(ExactDecimal::read(text), ExactDecimal(7));
  EXPECT_EQ(text, ".)");
  text = "x";
  // A failed read must leave the text as it was.
  EXPECT_EQ(ExactDecimal::read(text), std::nullopt);
  EXPECT_EQ(text, "x");
}

}  // namespace
}  // namespace plindor::testing
