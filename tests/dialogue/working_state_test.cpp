#include "dialogue/working_state.hpp"

#include <gtest/gtest.h>

namespace plindor {
namespace {

TEST(Monomial, OnlyOneLetterMeansNoOtherHasAPower) {
  // Every pair of letters, so that each place in each of the four words is looked at, beside a
  // letter of the same word and of the others.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    Monomial alone;
    EXPECT_TRUE(alone.only(letter)) << letter;
    alone.power(letter) = 2;
    EXPECT_TRUE(alone.only(letter)) << letter;
    for (char other = 'a'; other <= 'z'; ++other) {
      if (other == letter) continue;
      EXPECT_FALSE(alone.only(other)) << other << " of " << letter;
      Monomial two = alone;
      two.power(other) = 255;
      EXPECT_FALSE(two.only(letter)) << letter << " beside " << other;
    }
  }
}

TEST(Monomial, APowerAboveTheLimitInAnyPlace) {
  // Each place, with every other letter at the limit; and the powers that would carry into the
  // next place when the test adds to them.
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    Monomial full;
    for (char other = 'a'; other <= 'z'; ++other) full.power(other) = 9;
    EXPECT_FALSE(full.has_power_above(9)) << letter;
    for (const int power : {10, 127, 128, 137, 255}) {
      Monomial above = full;
      above.power(letter) = static_cast<std::uint8_t>(power);
      EXPECT_TRUE(above.has_power_above(9)) << letter << "^" << power;
      Monomial alone;
      alone.power(letter) = static_cast<std::uint8_t>(power);
      EXPECT_TRUE(alone.has_power_above(9)) << letter << "^" << power << " alone";
    }
  }
  EXPECT_FALSE(Monomial{}.has_power_above(0));
}

}  // namespace
}  // namespace plindor
