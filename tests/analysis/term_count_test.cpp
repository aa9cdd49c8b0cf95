/*
 * Checks that count_terms returns the number of terms and prints one line to match, with a
 * complaint for a single term and factoring formulas as a hint for two or three.
 */
#include "analysis/term_count.hpp"

#include <gtest/gtest.h>

#include <array>

#include "dialogue/memory_screen.hpp"

namespace plindor {
namespace {

TEST(TermCount, CountLineWithItsHintOrComplaint) {
  const struct {
    std::array<float, 3> A;
    int V;
    const char* screen;
  } cases[] = {
      {{3, 0, 0}, 1, "    項の数は 1 です。項の数が少なすぎます。\n"},
      {{1, 0, -4}, 2, "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"},
      {{1, 2.5, 0}, 2, "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"},
      {{1, -5, -6},
       3,
       "    項の数は 3 です。aa+2ab+bb=(a+b)^2 か xx+(a+b)x+ab=(x+a)(x+b) です。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.A));
    MemoryScreen screen;
    // A zero coefficient is no term, so 1, 0, -4 counts as 2.
    EXPECT_EQ(count_terms({{{c.A[0], 0}, {c.A[1], 0}, {c.A[2], 0}}}, screen), c.V);
    EXPECT_EQ(screen.transcript(), c.screen);
  }
}

}  // namespace
}  // namespace plindor
