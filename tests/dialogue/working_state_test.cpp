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

}  // namespace
}  // namespace plindor
