/*
 * Checks how a double becomes the text shown: a blank or a minus in the sign position, then the
 * decimal digits in full, without an exponent. number_item puts one blank after that text. For
 * values that is_plain_whole accepts, write_whole_item puts the same characters straight into the
 * caller's array, so the two routes are held against each other. is_whole asks a wider question
 * and also accepts numbers far too large for that direct route.
 */
#include "dialogue/number_text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace plindor {
namespace {

// Negative zero gets the blank, so the sign position follows the value and not the sign bit.
TEST(NumberText, SignPositionThenDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {3, " 3"},
      {-1, "-1"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " 0.5"},
      {-2.5, "-2.5"},
      {0.25, " 0.25"},
      {0.000000000931322574615478515625, " 0.000000000931322574615478515625"},
      {16777216, " 16777216"},
      {16777217, " 16777217"},  // a sum beyond the 32-bit whole numbers keeps every digit
      {8388608.5, " 8388608.5"},
      {-4194303.25, "-4194303.25"},  // not the shorter 4194303.2 that rounds to the same float
      {0x1p53 - 1, " 9007199254740991"},
      {-0x1p53, "-9007199254740992"},
      {0x1p63, " 9223372036854775808"},
      {0x1p64, " 18446744073709551616"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(number_to_text(c.value), c.text);
  }
}

TEST(NumberText, ItemIsTextAndOneBlank) {
  EXPECT_EQ(number_item(3), " 3 ");
  EXPECT_EQ(number_item(-1), "-1 ");
  EXPECT_EQ(number_item(2.5), " 2.5 ");
}

// The direct route ends just below 2^53 in size: 2^53 - 1 is taken, 2^53 is not, though it is
// whole.
TEST(NumberText, PlainWholeNumbersWrittenStraightAreTheirItems) {
  for (const double value : {0.0, -0.0, 1.0, -1.0, 9.0, 10.0, -99.0, 16777216.0, -16777217.0,
                             0x1p32, 0x1p53 - 1, -(0x1p53 - 1)}) {
    SCOPED_TRACE(value);
    ASSERT_TRUE(is_plain_whole(value));
    std::array<char, kWholeItemRoom> item;
    const std::string written(item.data(), write_whole_item(item.data(), value));
    // The expected digits come from the C library, independent of the code tested. fabs drops the
    // sign, and as -0.0 < 0 is false, negative zero is expected as a blank, 0 and a blank.
    std::array<char, 32> digits;
    std::snprintf(digits.data(), digits.size(), "%.0f", std::fabs(value));
    EXPECT_EQ(written, (value < 0 ? "-" : " ") + std::string(digits.data()) + " ");
    EXPECT_EQ(written, number_item(value));
  }
  for (const double value :
       {0.5, -2.5, 0x1p53, -0x1p53, 0x1p63, 1e300, std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(is_plain_whole(value));
  }
}

// From 2^52 on doubles have no fraction bits, so 2^52 - 0.5 is the last positive value with a
// half. Infinity counts as whole, NaN does not.
TEST(NumberText, Whole) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Whole as the value's whole part says, on both sides of 2^52 and past what converts.
  for (const double value : {4.0, -6.0, 0.0, -0.0, 0x1p52 - 1, 0x1p52, 0x1p52 + 2, 0x1p63,
                             -0x1p64, 1e300, kInfinity, -kInfinity}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(is_whole(value));
  }
  for (const double value : {2.5, -0.5, 0x1p52 - 0.5, -0x1p51 - 0.5, 0x1p-1074,
                             std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(value);
    EXPECT_FALSE(is_whole(value));
  }
}

}  // namespace
}  // namespace plindor
