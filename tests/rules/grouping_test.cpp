#include "rules/grouping.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "analysis/letter_reader.hpp"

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

}  // namespace
}  // namespace plindor
