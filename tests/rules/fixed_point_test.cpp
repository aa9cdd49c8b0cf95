/*
 * Checks that FixedPoint writes and adds numbers with no digit lost. One list of sample numbers
 * feeds the first two tests: each number's text is compared with number_to_text, and sums of pairs
 * are compared with the same sums held in an ExactDecimal. The last test has chosen sums, compared
 * both with written-out digits and with the ExactDecimal, so the reference is checked along with
 * the code under test.
 */
#include "rules/fixed_point.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "dialogue/number_text.hpp"
#include "tests/support/exact_decimal.hpp"

namespace plindor {
namespace {

using testing::ExactDecimal;

// The text the program prints for an exact value: the sign position, then every digit.
std::string printed(const ExactDecimal& value) {
  return value.negative() ? value.text() : " " + value.text();
}

// 32-bit numbers from the ends of the coefficients' range and between, with both signs.
std::vector<float> sample_numbers() {
  std::vector<float> numbers = {
      0,         1,         0.5F,           16777216, 16777215, 8388607.5F,     4194303.25F,
      0x1p-149F, 0x1p-126F, 0x1.fffffep-1F, 0x1p-53F, 3.125F,   0x1.fffffep23F, 0x1.000002p0F};
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937 random(21);
  for (int i = 0; i < 200; ++i) {
    // A remainder below 2^24 fits a float's 24-bit significand, so neither this conversion nor the
    // scaling below rounds.
    const auto significand = static_cast<float>(random() % (1U << 24));
    const int exponent = static_cast<int>(random() % 174) - 149;
    const float number = std::ldexp(significand, exponent);
    // Exponents run from -149 to 24, so some products pass 2^24 and are dropped: 12582912 * 2^1 =
    // 25165824.
    if (std::fabs(number) <= 16777216) numbers.push_back(number);
  }
  // Counted before the loop, because the loop grows the vector and a test against numbers.size()
  // would not end. The leading 0 adds a -0.
  const std::size_t positive = numbers.size();
  for (std::size_t i = 0; i < positive; ++i) numbers.push_back(-numbers[i]);
  return numbers;
}

TEST(FixedPoint, WritesAnyNumberAsTheNumberTextDoes) {
  for (const float number : sample_numbers()) {
    SCOPED_TRACE(number_to_text(number));
    EXPECT_EQ(FixedPoint(number).text(), number_to_text(number));
  }
  // Both lie past the samples' limit of 2^24. The second needs 52 significant bits, down to 2^-12,
  // so the double holds it exactly.
  EXPECT_EQ(FixedPoint(0x1p40).text(), " 1099511627776");
  EXPECT_EQ(FixedPoint(-0x1p40 + 0x1p-12).text(), "-1099511627775.999755859375");
}

TEST(FixedPoint, AddsWithoutRounding) {
  const std::vector<float> numbers = sample_numbers();
  for (const float a : numbers) {
    for (std::size_t j = 0; j < numbers.size(); j += 7) {
      const float b = numbers[j];
      const FixedPoint sum = FixedPoint(a) + FixedPoint(b);
      SCOPED_TRACE(number_to_text(a) + " +" + number_to_text(b));
      ASSERT_EQ(sum.text(), printed(ExactDecimal(a) + ExactDecimal(b)));
    }
  }
}

// In doubles 1 + 2^-53 lies halfway between two neighbours and rounds to 1; here its last digit
// must survive. Other rows need a long borrow, or cancel to a 0 that has no minus sign.
TEST(FixedPoint, SumsThatADoubleRounds) {
  const struct {
    double a;
    double b;
    const char* text;
  } cases[] = {
      {1, 0x1p-53, " 1.00000000000000011102230246251565404236316680908203125"},
      {-1, -0x1p-54, "-1.000000000000000055511151231257827021181583404541015625"},
      {16777216, 0x1p-149,
       " 16777216.00000000000000000000000000000000000000000000140129846432481707092372958328991"
       "613128026194187651577175706828388979108268586060148663818836212158203125"},
      {-16777216, 0x1p-149,
       "-16777215.99999999999999999999999999999999999999999999859870153567518292907627041671008"
       "386871973805812348422824293171611020891731413939851336181163787841796875"},
      {0x1p40, 0x1p40, " 2199023255552"},
      {0x1p-149, -0x1p-149, " 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FixedPoint sum = FixedPoint(c.a) + FixedPoint(c.b);
    EXPECT_EQ(sum.text(), c.text);
    EXPECT_EQ(sum.text(), printed(ExactDecimal(c.a) + ExactDecimal(c.b)));
  }
  EXPECT_EQ((FixedPoint(0.75) + FixedPoint(-1)).text(), "-0.25");
}

}  // namespace
}  // namespace plindor
