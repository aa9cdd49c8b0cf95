#include "rules/grouping.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "analysis/letter_reader.hpp"
#include "dialogue/memory_screen.hpp"

namespace plindor {
namespace {

TEST(Grouping, LinearFactorsAreThoseOfOneSingleTermPart) {
  const struct {
    const char* sum;
    bool linear;
  } cases[] = {
      {"x+1", true},           {"a-b", true},          {"x+y-1", true},
      {"2x+3y+5z-7", true},    {"xyz+x+y", true},      {"aab-2", true},
      // a·L + b with neither a nor b a single term may factorise: (x+1)(y+1); the rule does not
      // tell (xy+x+y+2 does not factorise, but not by it).
      {"xy+x+y+1", false},     {"xy+x+y+2", false},    {"xx+1", false},
      {"xx-yy", false},
      {"x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sum);
    EXPECT_EQ(is_linear_factor(read_letter_terms(c.sum).terms), c.linear);
  }
}

TEST(Grouping, EachPairsLettersToTheirLowerPowersWhateverTheirSize) {
  // (x^70·y + 1)(x^130 + 1), powers past those the readers take: each pair's common letters are
  // found a byte of powers at a time, with the top bit of a byte as the others.
  const auto term = [](float number, int power_of_x, int power_of_y) {
    Term t{number, {}};
    t.letters.power('x') = static_cast<std::uint8_t>(power_of_x);
    t.letters.power('y') = static_cast<std::uint8_t>(power_of_y);
    return t;
  };
  MemoryScreen screen;
  const auto grouped = apply_grouping(
      {term(1, 200, 1), term(1, 130, 0), term(1, 70, 1), term(1, 0, 0)}, "xy", screen);
  ASSERT_TRUE(grouped);
  ASSERT_EQ(grouped->factors.size(), 2U);
  EXPECT_EQ(grouped->factors[0], (std::vector<Term>{term(1, 130, 0), term(1, 0, 0)}));
  EXPECT_EQ(grouped->factors[1], (std::vector<Term>{term(1, 70, 1), term(1, 0, 0)}));
  // 129 has the top bit and 127 has not, with more low bits: 127 is the lower.
  const auto crossing = apply_grouping(
      {term(2, 129, 3), term(4, 127, 5), term(1, 2, 0), term(2, 0, 2)}, "xy", screen);
  ASSERT_TRUE(crossing);
  EXPECT_EQ(crossing->factors[0], (std::vector<Term>{term(2, 127, 3), term(1, 0, 0)}));
  EXPECT_EQ(crossing->factors[1], (std::vector<Term>{term(1, 2, 0), term(2, 0, 2)}));
}

}  // namespace
}  // namespace plindor
