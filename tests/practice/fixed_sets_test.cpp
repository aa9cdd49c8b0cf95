// The same seed gives the same set in every build and on every platform: natively, under wine
// and in the page's build under node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/problem_set.hpp"

namespace plindor {
namespace {

// Recorded from the native build: every build, on every platform, must give the same sets.
TEST(ProblemSet, FixedSetsForAFewSeeds) {
  const struct {
    std::uint32_t seed;
    bool cross_method;
    std::vector<std::string> texts;
    bool letters = false;
  } cases[] = {
      {0,
       false,
       {"xx-4x", "9xx-42x+49", "xx-9x+18", "xx+4x-7", "xx-1", "xx-x+7", "-8xx-24x-18", "5xx-5",
        "9xx-49", "2xx-7x"}},
      {4711,
       false,
       {"xx+14x+49", "-16xx-16x-4", "xx+3x-18", "xx+18x+81", "xx-49", "4xx-9", "xx-8x-2",
        "xx+4x-45", "3xx+4x", "xx+2x"}},
      {999999,
       false,
       {"3xx+x", "xx+3x+8", "xx+2x-6", "16xx+48x+36", "2xx-22x+36", "xx-49", "4xx+12x+9", "xx-16",
        "xx-6x+5", "3xx-8x"}},
      {4711,
       true,
       {"xx-4x+4", "xx+4x-45", "-4xx-4x+48", "xx+9x", "3xx+11x-20", "xx+4x+4", "xx-2x-2", "3xx+4x",
        "4xx-9", "4xx-1"}},
      {0,
       false,
       {"xx+5x+9", "xx-16x+64", "xx-8x", "2axx-24ax+72a", "-2xx+8x-8", "mm+2mn-3nn", "3xy-6y",
        "xx+2x-63", "xx-49", "tt-18t+81"},
       true},
      {4711,
       true,
       {"4xx-49", "xx-2x-2", "xx-4x+4", "5ax-35a", "bb-49", "xx+x-12", "3xx+4x", "axx+2ax-63a",
        "mm+10mn+16nn", "4xx-21x+27"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.cross_method ? "-t seed " : "seed ") + std::to_string(c.seed) +
                 (c.letters ? " with letters" : ""));
    std::vector<std::string> texts;
    for (const Problem& problem : generate_problems(c.seed, 10, c.cross_method, c.letters)) {
      texts.push_back(problem.text);
    }
    EXPECT_EQ(texts, c.texts);
  }
}

}  // namespace
}  // namespace plindor
