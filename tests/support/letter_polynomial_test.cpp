#include "tests/support/letter_polynomial.hpp"

#include <gtest/gtest.h>

namespace plindor::testing {
namespace {

TEST(LetterPolynomial, FinishedBracketsOfDegree2) {
  const struct {
    const char* bracket;
    bool finished;
  } cases[] = {
      // (x+y)²+1, (a-b)²+1, (2x+y)²+(2x+y)+1, (x+2y)²+2(x+2y)+4: no rational root.
      {"xx+2xy+yy+1", true},
      {"aa-2ab+bb+1", true},
      {"4xx+4xy+yy+2x+y+1", true},
      {"mm+4mn+4nn+2m+4n+4", true},
      {"2xx+4xy+2yy+1", true},
      // (x+y)²-1, (x+y+1)(x+y+2), 2(x+y)²+3(x+y)+1 = (2(x+y)+1)(x+y+1): roots.
      {"xx+2xy+yy-1", false},
      {"xx+2xy+yy+3x+3y+2", false},
      {"2xx+4xy+2yy+3x+3y+1", false},
      // Forms of rank 3: no product of two linear factors, even with complex numbers.
      {"xx+yy+1", true},
      {"xx+2xy+yy+x+1", true},
      {"xx+2xy+yy+zz+1", true},
      {"xy+1", true},
      // Rank 2: a sum of two squares has no factors, a difference has.
      {"xx+2xy+yy+zz", true},
      {"xx+2xy+yy-zz", false},
      {"xx-yy+2y-1", false},
      {"xy+x+y+1", false},
      {"6xx+5xy+yy", false},
      {"6xx+5xy+2yy", true},
      // Rank 1: a square.
      {"xx+2xy+yy+2x+2y+1", false},
  };
  for (const auto& c : cases) {
    const auto bracket = expand(c.bracket);
    ASSERT_TRUE(bracket) << c.bracket;
    EXPECT_EQ(is_finished_bracket(*bracket), c.finished) << c.bracket;
  }
}

TEST(LetterPolynomial, FinishedBracketsOfFourthPowers) {
  const struct {
    const char* bracket;
    bool finished;
  } cases[] = {
      {"xxxx+1", true},          {"xxxx-3", true},       {"xxxx+3xx+1", true},
      {"xxxx+yyyy", true},       {"xxxx+3xxyy+yyyy", true},
      // A product in x² ((xx+1)(xx+2), (xx+yy)(xx-yy)), or (xx+ex+d)(xx-ex+d).
      {"xxxx+3xx+2", false},     {"xxxx-yyyy", false},   {"xxxx+4", false},
      {"xxxx+xx+1", false},      {"xxxx+xxyy+yyyy", false}, {"xxxx-11xx+1", false},
      // Not told: a leading number other than 1.
      {"2xxxx+1", false},
      // A square beside an even power of another letter: a difference of squares, or finished.
      {"11xxxx-3yy", true},      {"xxxx+yy", true},      {"9xxxx-4yy", false},
      {"yy-xxxxxx", false},      {"2yy-xxxxxx", true},
      // ... and beside the square of a linear form: (x+y)² ± 5h⁴, 4(x-y)² - 9h⁴.
      {"xx+2xy+yy+5hhhh", true}, {"xx+2xy+yy-5hhhh", true},
      {"4xx-8xy+4yy-9hhhh", false},
  };
  for (const auto& c : cases) {
    const auto bracket = expand(c.bracket);
    ASSERT_TRUE(bracket) << c.bracket;
    EXPECT_EQ(is_finished_bracket(*bracket), c.finished) << c.bracket;
  }
}

}  // namespace
}  // namespace plindor::testing
