/*
 * Checks the search for two numbers with a given product and sum, from two sides. Typed
 * expressions go through a whole pass, and the lines after the search's announcement are compared
 * or counted. The list of pairs behind those lines is also compared directly with a slow walk over
 * the candidates, which defines the pairs wanted and their order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rules/divisor_pairs.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::last_line;
using testing::run_pass_on;

constexpr const char* kSearch = "次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。\n";

// The lines from the search's announcement on.
std::string search_lines(const std::string& screen) {
  const auto at = screen.find(kSearch);
  // The announcement itself is cut off, so the expected texts begin with the first pair line;
  // without an announcement the result is empty.
  return at == std::string::npos ? "" : screen.substr(at + std::string(kSearch).size());
}

// The list goes on after the pair that fits: for xx+5x+6 the pair 3 and 2 is marked ○, and the two
// negative pairs still follow. A leading minus is taken out first, so -xx+5x-6 is searched as
// xx-5x+6 and the minus returns in the answer.
TEST(SumAndProduct, PairLinesAndResult) {
  const struct {
    const char* typed;
    const char* lines;
  } cases[] = {
      {"xx-5x-6",
       "    6 -1 の積で，  和は   5   ×\n"
       "    3 -2 の積で，  和は   1   ×\n"
       "    2 -3 の積で，  和は  -1   ×\n"
       "    1 -6 の積で，  和は  -5   ○\n"
       "## 答え ##\nxx-5x-6 = (x+ 1)(x-6)\n"},
      {"xx+5x+6",
       "    6  1 の積で，  和は   7   ×\n"
       "    3  2 の積で，  和は   5   ○\n"
       "   -1 -6 の積で，  和は  -7   ×\n"
       "   -2 -3 の積で，  和は  -5   ×\n"
       "## 答え ##\nxx+5x+6 = (x+ 3)(x+ 2)\n"},
      {"xx-5x+6",
       "    6  1 の積で，  和は   7   ×\n"
       "    3  2 の積で，  和は   5   ×\n"
       "   -1 -6 の積で，  和は  -7   ×\n"
       "   -2 -3 の積で，  和は  -5   ○\n"
       "## 答え ##\nxx-5x+6 = (x-2)(x-3)\n"},
      {"xx+x-12",
       "    12 -1 の積で，  和は   11   ×\n"
       "    6 -2 の積で，  和は   4   ×\n"
       "    4 -3 の積で，  和は   1   ○\n"
       "    3 -4 の積で，  和は  -1   ×\n"
       "    2 -6 の積で，  和は  -4   ×\n"
       "    1 -12 の積で，  和は  -11   ×\n"
       "## 答え ##\nxx+x-12 = (x+ 4)(x-3)\n"},
      {"xx+2x-5",
       "    5 -1 の積で，  和は   4   ×\n"
       "    1 -5 の積で，  和は  -4   ×\n"
       "    すべて × なので、因数分解はできません。\n"},
      {"xx+3x-1",
       "    1 -1 の積で，  和は   0   ×\n"
       "    すべて × なので、因数分解はできません。\n"},
      {"-xx+5x-6",
       "    6  1 の積で，  和は   7   ×\n"
       "    3  2 の積で，  和は   5   ×\n"
       "   -1 -6 の積で，  和は  -7   ×\n"
       "   -2 -3 の積で，  和は  -5   ○\n"
       "## 答え ##\n-xx+5x-6 = -(x-2)(x-3)\n"},
      {"xx+3.5x+2.5",
       "    2.5  1 の積で，  和は   3.5   ○\n"
       "    0.5  5 の積で，  和は   5.5   ×\n"
       "   -0.5 -5 の積で，  和は  -5.5   ×\n"
       "   -2.5 -1 の積で，  和は  -3.5   ×\n"
       "## 答え ##\nxx+3.5x+2.5 = (x+ 2.5)(x+ 1)\n"},
      {"4xx+4x-3", "    Ｘの係数が１ではないので、\n因数分解はできません。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(search_lines(run_pass_on(c.typed).screen), c.lines);
  }
}

// A negative constant gives one pair for each positive divisor, so 48 gives 10. A positive one
// gives half as many positive pairs and as many negative ones; 16777216 = 2^24 has 25 divisors,
// and 4096 pairs with itself, so there are 13 of each sign, 26 in all.
TEST(SumAndProduct, ListsEveryPairOfManyDivisors) {
  const struct {
    const char* typed;
    int lines;
    const char* answer_line;
  } cases[] = {
      {"xx+2x-48", 10, "xx+2x-48 = (x+ 8)(x-6)"},
      {"xx+4x-60", 12, "xx+4x-60 = (x+ 10)(x-6)"},
      {"xx+17x+72", 12, "xx+17x+72 = (x+ 9)(x+ 8)"},
      {"xx+x-8648640", 448, nullptr},
      {"x+xx-12972960", 480, nullptr},
      {"xx+x-14414400", 504, nullptr},
      {"xx+x+16777216", 26, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = run_pass_on(c.typed);
    const std::string lines = search_lines(pass.screen);
    int pair_lines = 0;
    // Each pair line holds this text once, so counting its occurrences counts the lines.
    for (auto at = lines.find("の積で"); at != std::string::npos;
         at = lines.find("の積で", at + 1)) {
      ++pair_lines;
    }
    EXPECT_EQ(pair_lines, c.lines);
    if (c.answer_line) {
      EXPECT_EQ(last_line(pass.screen), c.answer_line);
    }
  }
}

// 16777217 is 2^24 + 1, which a 32-bit float would round to 16777216.
TEST(SumAndProduct, ASumBeyondThe32BitWholeNumbersKeepsItsValue) {
  const std::string lines = search_lines(run_pass_on("xx+x+16777216").screen);
  EXPECT_TRUE(lines.starts_with("    16777216  1 の積で，  和は   16777217   ×\n")) << lines;
}

// The search as a walk over every candidate from H down to -H, skipping the partners met.
std::vector<DivisorPair> candidate_walk(float constant) {
  const double c = constant;
  const double H = std::fabs(c);
  std::vector<DivisorPair> pairs;
  std::vector<double> partners;
  // Steps of 1 keep the fraction of H: for 2.5 the candidates are 2.5, 1.5, 0.5, -0.5, -1.5 and
  // -2.5.
  for (double I = H; I >= -H; I -= 1) {
    if (I == 0) continue;
    // Stops a pair from coming back reversed: for 6, the candidates 6 and 3 record the partners 1
    // and 2, which are then passed over.
    if (std::find(partners.begin(), partners.end(), I) != partners.end()) continue;
    const double quotient = c / I;
    // Only the partner has to be whole. For 2.5 the candidate 0.5 gives 5 and stays, while 1.5
    // gives 1.66... and goes.
    if (quotient != std::floor(quotient)) continue;
    partners.push_back(quotient);
    pairs.push_back({I, quotient});
  }
  return pairs;
}

// Whole vectors are compared, so the order of the pairs and of the two numbers within each counts
// too.
TEST(SumAndProduct, DivisorPairsFollowTheCandidateWalk) {
  for (int constant = -2000; constant <= 2000; ++constant) {
    // The walk for 0 has the single candidate 0, which it skips, so there would be no pairs to
    // compare.
    if (constant == 0) continue;
    SCOPED_TRACE(constant);
    ASSERT_EQ(divisor_pairs(static_cast<float>(constant)),
              candidate_walk(static_cast<float>(constant)));
  }
  const float fractions[] = {2.5F,    -2.5F,   0.5F,    -0.5F,    0.25F,     7.5F,   -7.5F,
                             13.75F,  -13.75F, 22.5F,   105.375F, -105.375F, 0.125F, 1.5F,
                             31.875F, -63.5F,  225.25F, 3.0625F,  -1.75F,    1000.5F};
  for (const float constant : fractions) {
    SCOPED_TRACE(constant);
    EXPECT_EQ(divisor_pairs(constant), candidate_walk(constant));
  }
}

}  // namespace
}  // namespace plindor
