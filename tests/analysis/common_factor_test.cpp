/*
 * Runs take_common_factor on three coefficients and checks the factor it returns, the quotients it
 * leaves behind and the text it prints. The factor takes the sign of the first coefficient, so
 * what remains starts with a positive number: -2, -4, -2 gives the factor -2 and leaves 1, 2, 1.
 * One test looks at the numbers, the other at the transcript of a fresh MemoryScreen.
 */
#include "analysis/common_factor.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dialogue/memory_screen.hpp"

namespace plindor {
namespace {

TEST(CommonFactor, TakesOutTheWholeFactorWithTheSign) {
  const struct {
    std::array<float, 3> in;
    float M1;
    std::array<float, 3> out;
  } cases[] = {
      {{1, -5, -6}, 1, {1, -5, -6}},
      {{1, 1, 0}, 1, {1, 1, 0}},
      {{2, 4, 2}, 2, {1, 2, 1}},
      {{6, 0, -9}, 3, {2, 0, -3}},  // a zero coefficient never prevents a factor
      {{12, 18, 0}, 6, {2, 3, 0}},
      {{-1, 5, -6}, -1, {1, -5, 6}},
      {{-2, -4, -2}, -2, {1, 2, 1}},
      {{4, 8, 16}, 4, {1, 2, 4}},  // a prime is divided out as often as it divides
      {{8, 16, 8}, 8, {1, 2, 1}},
      {{4, 0, -4}, 4, {1, 0, -1}},
      {{-4, 0, 4}, -4, {1, 0, -1}},
      {{2, 5, 0}, 1, {2, 5, 0}},
      {{2, 0.5, 0}, 1, {2, 0.5, 0}},  // a fraction is never divided
      {{-4, 2.5, 8}, -1, {4, -2.5, -8}},
      {{16777216, 16777216, 0}, 16777216, {1, 1, 0}},
      {{16777216, 16777216, 16777216}, 16777216, {1, 1, 1}},
      {{16777213, 16777213, 0}, 16777213, {1, 1, 0}},
      {{-16777216, 0, 8388608}, -8388608, {2, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.in));
    Coefficients coefficients{{{c.in[0], 0}, {c.in[1], 0}, {c.in[2], 0}}};
    MemoryScreen screen;
    EXPECT_EQ(take_common_factor(coefficients, "", screen).number, c.M1);
    // The call divides in place, so the same variable now holds the quotients. For -4, 2.5, 8 only
    // the sign has gone, since 2.5 rules out a larger factor.
    EXPECT_EQ(coefficients, (Coefficients{{{c.out[0], 0}, {c.out[1], 0}, {c.out[2], 0}}}));
  }
}

TEST(CommonFactor, ReportsOnTheOpenLine) {
  const struct {
    std::array<float, 3> in;
    const char* typed;
    const char* screen;
  } cases[] = {
      {{1, -5, -6}, "xx-5x-6", "ありませんでした。\n"},
      {{4, 0, -4},
       "4xx-4",
       " 4 がありました。\n    今後は4xx-4を 4 で割った式で考えていきます。\n"},
      {{-1, 5, -6},
       "-xx+5x-6",
       "-1 がありました。\n    今後は-xx+5x-6を-1 で割った式で考えていきます。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Coefficients coefficients{{{c.in[0], 0}, {c.in[1], 0}, {c.in[2], 0}}};
    MemoryScreen screen;
    take_common_factor(coefficients, c.typed, screen);
    // The whole transcript counts, blanks included: a factor of 4 is printed with a blank in
    // front, -1 without one.
    EXPECT_EQ(screen.transcript(), c.screen);
  }
}

}  // namespace
}  // namespace plindor
