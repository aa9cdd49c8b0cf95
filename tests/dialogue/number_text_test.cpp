#include "dialogue/number_text.hpp"

#include <gtest/gtest.h>

namespace plindor {
namespace {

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

TEST(NumberText, Whole) {
  EXPECT_TRUE(is_whole(4));
  EXPECT_TRUE(is_whole(-6));
  EXPECT_FALSE(is_whole(2.5));
  EXPECT_FALSE(is_whole(-0.5));
}

}  // namespace
}  // namespace plindor
