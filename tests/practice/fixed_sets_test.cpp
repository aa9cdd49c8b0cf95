// The same seed gives the same set in every build and on every platform: natively, under wine
// and in the page's build under node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/problem_set.hpp"

namespace plindor {
namespace {

// Recorded from the native build: every build, on every platform, must give the same sets, for
// every kind and for chosen kinds.
TEST(ProblemSet, FixedSetsForAFewSeeds) {
  // The last two members have defaults, so a row that names neither asks for problems without
  // other letters and of every kind. Seed 4711 comes back with different options and kinds, which
  // pins how these change the set drawn from one seed.
  const struct {
    std::uint32_t seed;
    bool cross_method;
    std::vector<std::string> texts;
    bool letters = false;
    std::vector<ProblemKind> kinds = {};
  } cases[] = {
      {0,
       false,
       {"xx-2x-2", "9xx-48x+64", "-16xx+48x-36", "3xx+2x", "xx-16x+63", "xx-36", "xx-5x+4",
        "5xx-45x", "xx-1", "xx+x-3"}},
      {4711,
       false,
       {"5xx+5x-150", "xx-8x-2", "xx-10x+25", "xx-49", "xx-3x", "xx-4x-45", "xx+16x+64", "xx-4x-12",
        "xx+7x", "xx+9x-7"}},
      {999999,
       false,
       {"2xx+x", "4xx-25", "xx+2x-24", "-3xx-36x-108", "xx+x-9", "9xx+6x+1", "xx-5x-6",
        "-2xx-8x+24", "xx-18x+81", "xx-9x+4"}},
      {4711,
       true,
       {"-4xx-60x-224", "9xx-16", "xx-4x+4", "xx+4x-45", "xx+3x-3", "3xx+11x-20", "2xx+x", "4xx-9",
        "2xx-3x", "xx-18x+81"}},
      {0,
       false,
       {"mn+4m+5n+20", "xx-16x+63", "-8xx+18", "xx-7", "(q-5)^2+2(q-5)-15", "xx-9x", "9xx-49",
        "3bx+6b", "aa+10a+25", "9xx-30x+25"},
       true},
      {4711,
       true,
       {"9xx-16", "5xx-15x", "pp-12pq+27qq", "xx+9x-7", "8xxy-2y", "3xx+17x+20", "xx-8x+15",
        "4xx+20x+25", "2xx+9x", "mn+3m-3n-9"},
       true},
      {4711,
       false,
       {"pq-4p+3q-12", "(p+q)^2+2(p+q)-15", "pq-2p-3q+6", "q^4+2qq-3", "mn-5m+n-5",
        "(a+b)^2-6(a+b)-7", "pp-qq+10q-25", "(x+y)^2+2(x+y)-35", "mx+my+nx+ny", "(m-3)^2+3(m-3)-4"},
       true,
       {ProblemKind::grouping, ProblemKind::substitution}},
      {4711,
       true,
       {"12xx-11x-5", "xx-6x+9", "xx-10x+25", "3xx+11x-20", "12xx+29x-8", "xx+12x+36", "xx-16x+64",
        "8xx-2x-3", "2xx+15x+27", "xx+4x+4"},
       false,
       {ProblemKind::perfect_square, ProblemKind::cross_method}},
      {4711,
       false,
       {"-8x^3+27y^3", "pp-12pq+27qq", "mm+10mn+16nn", "-a^3+b^3", "t^3-27", "9xx-4yy",
        "aa+17ab+72bb", "p^3+27", "64m^3+125", "pp-pq-30qq"},
       true,
       {ProblemKind::cubes, ProblemKind::two_letters}},
  };
  for (const auto& c : cases) {
    // The trace rebuilds the row's settings in words, because the seed alone does not tell the
    // rows for 4711 apart.
    SCOPED_TRACE((c.cross_method ? "-t seed " : "seed ") + std::to_string(c.seed) +
                 (c.letters ? " with letters" : "") + (c.kinds.empty() ? "" : " of chosen kinds"));
    std::vector<std::string> texts;
    // The 10 is the number of problems asked for and must agree with the ten texts in each row.
    // The options and the chosen kinds are passed separately, and an empty list of kinds sets no
    // limit.
    for (const Problem& problem : generate_problems(
             {c.seed, 10, {.cross_method = c.cross_method, .letters = c.letters}, c.kinds})) {
      texts.push_back(problem.text);
    }
    // Whole vectors are compared, so the order of the problems and their number are fixed along
    // with their texts. A deliberate change to what the generator draws means recording the rows
    // again.
    EXPECT_EQ(texts, c.texts);
  }
}

}  // namespace
}  // namespace plindor
