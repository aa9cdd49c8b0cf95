/*
 * Checks the cross method at two levels. Whole passes are run with the switch on, and the screen
 * text after the rule's announcement is compared with the expected trial lines, count line and
 * answer, while the text before it is compared with a pass that has the switch off. Below that,
 * CrossTrials is compared directly with plain_walk, a slow listing of the same trials in the same
 * order, and with first_fit_in, which searches that listing one by one.
 */
#include "rules/cross_method.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "rules/cross_trials.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::last_line;
using testing::run_pass_on;

constexpr DrillOptions kSwitchedOn{.cross_method = true};
// Used as the marker that splits a screen, newline included, so what follows it begins at the
// start of a line.
constexpr const char* kAnnouncement = "次にたすき掛け acxx+(ad+bc)x+bd=(ax+b)(cx+d) を考えます。\n";
constexpr const char* kVerdict = "因数分解はできません。\n";

// The lines from the rule's announcement on.
std::string rule_lines(const std::string& screen) {
  // Without the announcement the result is empty, so a case that never reaches the rule fails its
  // comparison with the expected lines.
  const auto at = screen.find(kAnnouncement);
  return at == std::string::npos ? "" : screen.substr(at + std::string(kAnnouncement).size());
}

TEST(CrossMethod, TrialLinesAndAnswer) {
  // A trial line shows a b と c d and the sum ad+bc, and the search stops at the first ○. The
  // trials work on what is left after the common factor: 4xx+2x-2 gives 2(2xx+x-1), so 1 1 と 2 -1
  // fits with 1·(-1) + 1·2 = 1.
  const struct {
    const char* typed;
    const char* lines;
  } cases[] = {
      {"2xx+3x+1",
       "    1  1 と 2  1 で，  ad+bc は   3   ○\n"
       "## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n"},
      {"4xx+2x-2",
       "    1  1 と 2 -1 で，  ad+bc は   1   ○\n"
       "## 答え ##\n4xx+2x-2 =  2(x+ 1)( 2x-1)\n"},
      {"-2xx-3x-1",
       "    1  1 と 2  1 で，  ad+bc は   3   ○\n"
       "## 答え ##\n-2xx-3x-1 = -(x+ 1)( 2x+ 1)\n"},
      {"2xx-13x-7",
       "    1  1 と 2 -7 で，  ad+bc は  -5   ×\n"
       "    1 -1 と 2  7 で，  ad+bc は   5   ×\n"
       "    1  7 と 2 -1 で，  ad+bc は   13   ×\n"
       "    1 -7 と 2  1 で，  ad+bc は  -13   ○\n"
       "## 答え ##\n2xx-13x-7 = (x-7)( 2x+ 1)\n"},
      {"6xx+5x+1",
       "    1  1 と 6  1 で，  ad+bc は   7   ×\n"
       "    1 -1 と 6 -1 で，  ad+bc は  -7   ×\n"
       "    2  1 と 3  1 で，  ad+bc は   5   ○\n"
       "## 答え ##\n6xx+5x+1 = ( 2x+ 1)( 3x+ 1)\n"},
      // Handed over by the sum-and-product search; with a = c each pair of brackets once.
      {"4xx+4x-3",
       "    1  1 と 4 -3 で，  ad+bc は   1   ×\n"
       "    1 -1 と 4  3 で，  ad+bc は  -1   ×\n"
       "    1  3 と 4 -1 で，  ad+bc は   11   ×\n"
       "    1 -3 と 4  1 で，  ad+bc は  -11   ×\n"
       "    2  1 と 2 -3 で，  ad+bc は  -4   ×\n"
       "    2 -1 と 2  3 で，  ad+bc は   4   ○\n"
       "## 答え ##\n4xx+4x-3 = ( 2x-1)( 2x+ 3)\n"},
      {"-9xx+6x+8",
       "    1  1 と 9 -8 で，  ad+bc は   1   ×\n"
       "    1 -1 と 9  8 で，  ad+bc は  -1   ×\n"
       "    1  2 と 9 -4 で，  ad+bc は   14   ×\n"
       "    1 -2 と 9  4 で，  ad+bc は  -14   ×\n"
       "    1  4 と 9 -2 で，  ad+bc は   34   ×\n"
       "    1 -4 と 9  2 で，  ad+bc は  -34   ×\n"
       "    1  8 と 9 -1 で，  ad+bc は   71   ×\n"
       "    1 -8 と 9  1 で，  ad+bc は  -71   ×\n"
       "    3  1 と 3 -8 で，  ad+bc は  -21   ×\n"
       "    3 -1 と 3  8 で，  ad+bc は   21   ×\n"
       "    3  2 と 3 -4 で，  ad+bc は  -6   ○\n"
       "## 答え ##\n-9xx+6x+8 = -( 3x+ 2)( 3x-4)\n"},
      {"2xx+3x+5",
       "    1  1 と 2  5 で，  ad+bc は   7   ×\n"
       "    1 -1 と 2 -5 で，  ad+bc は  -7   ×\n"
       "    1  5 と 2  1 で，  ad+bc は   11   ×\n"
       "    1 -5 と 2 -1 で，  ad+bc は  -11   ×\n"
       "    すべて × なので、因数分解はできません。\n"},
      {"4xx+x-1",
       "    1  1 と 4 -1 で，  ad+bc は   3   ×\n"
       "    1 -1 と 4  1 で，  ad+bc は  -3   ×\n"
       "    2  1 と 2 -1 で，  ad+bc は   0   ×\n"
       "    すべて × なので、因数分解はできません。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(rule_lines(run_pass_on(c.typed, kSwitchedOn).screen), c.lines);
  }
}

// Each line of a screen.
std::vector<std::string> lines_of(const std::string& screen) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < screen.size();) {
    const std::size_t end = screen.find('\n', at);
    lines.push_back(screen.substr(at, end - at));
    // Steps over the newline, which is not kept in the line. After the newline that ends the
    // screen, this is the screen's size and the loop stops.
    at = end + 1;
  }
  return lines;
}

// 12 = 1·12 = 2·6 = 3·4 and 60 has 12 divisors, so 3 · 24 = 72 trials; 20 likewise.
TEST(CrossMethod, ALongSearchShowsTheFirst64TrialsAndCountsTheRest) {
  // The count line leaves out both the 64 trials shown and the one that fits. For 12xx+89x+60 that
  // makes 64 shown, 2 counted and then the 67th, which fits as 3·3 + 20·4 = 89.
  const struct {
    const char* typed;
    const char* count_line;  // nullptr: none
    const char* fit_line;    // nullptr: none fits
    const char* last_line;
  } cases[] = {
      {"12xx+x+60", "    ほかに 8 通り試しましたが，すべて ×", nullptr,
       "    すべて × なので、因数分解はできません。"},
      {"20xx+59x+60", "    ほかに 8 通り試しましたが，すべて ×", nullptr,
       "    すべて × なので、因数分解はできません。"},
      // The 67th trial fits.
      {"12xx+89x+60", "    ほかに 2 通り試しましたが，すべて ×",
       "    3  20 と 4  3 で，  ad+bc は   89   ○", "12xx+89x+60 = ( 3x+ 20)( 4x+ 3)"},
      // The 65th trial fits: nothing is left to count.
      {"20xx+59x-60", nullptr, "    4  15 と 5 -4 で，  ad+bc は   59   ○",
       "20xx+59x-60 = ( 4x+ 15)( 5x-4)"},
      {"8648640xx-1162803x-640640", "    ほかに 56905 通り試しましたが，すべて ×",
       "    2880 -1001 と 3003  640 で，  ad+bc は  -1162803   ○",
       "8648640xx-1162803x-640640 = ( 2880x-1001)( 3003x+ 640)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = run_pass_on(c.typed, kSwitchedOn);
    const std::vector<std::string> lines = lines_of(rule_lines(pass.screen));
    // The shortest case is 64 trials, a count line and the closing verdict. Stopping here keeps
    // the indexing below within the list, since it reads at most lines[65].
    ASSERT_GE(lines.size(), 66U);
    for (std::size_t i = 0; i < 64; ++i) {
      EXPECT_TRUE(lines[i].starts_with("   ") && lines[i].ends_with("   ×")) << lines[i];
    }
    // Moves past the count line and the fit line only where a case has them, so it ends as the
    // number of lines before the ending.
    std::size_t next = 64;
    if (c.count_line) {
      EXPECT_EQ(lines[next++], c.count_line);
    }
    if (c.fit_line) {
      EXPECT_EQ(lines[next++], c.fit_line);
    }
    EXPECT_EQ(lines.back(), c.last_line);
    // After a fit come the answer heading and the answer itself, without one only the closing
    // verdict. The exact total shows that no 65th failing trial was printed.
    EXPECT_EQ(lines.size(), next + (c.fit_line ? 2 : 1));
  }
}

// Switched on, a pass prints what it prints switched off up to the verdict, then goes on with
// the rule on the next line; or it prints exactly the same.
TEST(CrossMethod, EverythingBeforeTheRuleStaysAsItIs) {
  int handed_over = 0;
  for (int a = -16; a <= 16; ++a) {
    for (int b = -12; b <= 12; ++b) {
      for (int c = -12; c <= 12; ++c) {
        // Leaves only expressions with all three terms.
        if (a == 0 || b == 0 || c == 0) continue;
        // Negative coefficients are typed after a plus sign, as in 2xx+-3x+1, and a coefficient 1
        // is written out. Both passes get the same text.
        const std::string typed =
            std::to_string(a) + "xx+" + std::to_string(b) + "x+" + std::to_string(c);
        SCOPED_TRACE(typed);
        const std::string off = run_pass_on(typed).screen;
        const std::string on = run_pass_on(typed, kSwitchedOn).screen;
        const auto at = on.find(kAnnouncement);
        if (at == std::string::npos) {
          ASSERT_EQ(on, off);
          continue;
        }
        // Counted so that the check after the loops fails if no expression ever reaches the rule,
        // which would leave the comparison below untested.
        ++handed_over;
        // Off, the pass ends with the verdict, or with the common factor as the answer.
        const auto no_further = off.find("これ以上は因数分解できません。");
        ASSERT_TRUE(off.ends_with(kVerdict) || no_further != std::string::npos);
        // Cuts off the ending that the rule replaces: everything from the no-further sentence on,
        // or just the verdict at the very end.
        std::string before = no_further != std::string::npos
                                 ? off.substr(0, no_further)
                                 : off.substr(0, off.size() - std::string(kVerdict).size());
        // The cut can leave a line unfinished. With the switch on, that line is ended before the
        // announcement.
        if (!before.ends_with('\n')) before += '\n';
        ASSERT_EQ(on.substr(0, at), before);
      }
    }
  }
  EXPECT_GT(handed_over, 0);
}

TEST(CrossMethod, AFractionKeepsTheDialogueOfTheSwitchOff) {
  // Each expression has a fraction in at least one place. Even 0.5xx+1.5x+1, which is
  // (0.5x+1)(x+1), must not bring up the rule.
  for (const char* typed :
       {"2xx+3x+0.5", "4xx+4x-2.5", "2.5xx+3x+1", "0.5xx+1.5x+1", "9xx+x+0.25"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(run_pass_on(typed, kSwitchedOn).screen, run_pass_on(typed).screen);
  }
}

// The trials as a plain walk: every split a·c with a <= c, every divisor b of the constant
// with both signs, and for a = c the brackets of a trial met before in the other order left out.
std::vector<CrossTrial> plain_walk(std::int64_t x_squared, std::int64_t constant) {
  // Kept in rising order, because the order of the trials follows it. A constant of 0 would give
  // no divisors and so no trials.
  std::vector<std::int64_t> constant_divisors;
  for (std::int64_t m = 1; m <= std::llabs(constant); ++m) {
    if (constant % m == 0) constant_divisors.push_back(m);
  }
  std::vector<CrossTrial> trials;
  // Stopping at the square root keeps a <= c, so each split comes once: 12 gives 1·12, 2·6 and
  // 3·4.
  for (std::int64_t a = 1; a * a <= x_squared; ++a) {
    if (x_squared % a != 0) continue;
    const std::int64_t c = x_squared / a;
    // Limits the search for a swapped trial to the current split.
    const std::size_t split_start = trials.size();
    for (const std::int64_t m : constant_divisors) {
      for (const std::int64_t b : {m, -m}) {
        const CrossTrial trial{a, b, c, constant / b};
        // The same two brackets in the other order. It can match an earlier trial only when a = c:
        // for 4xx and constant -1, 2 -1 と 2 1 is dropped because 2 1 と 2 -1 is already listed. A
        // trial that is its own swap, such as 2 1 と 2 1, stays, since it is looked up before it is
        // added.
        const CrossTrial swapped{c, trial.d, a, b};
        if (std::find(trials.begin() + split_start, trials.end(), swapped) != trials.end())
          continue;
        trials.push_back(trial);
      }
    }
  }
  return trials;
}

// The first trial of the walk whose ad + bc is x, by looking at each in turn.
std::optional<CrossFit> first_fit_in(const std::vector<CrossTrial>& walk, std::int64_t x) {
  const auto fits = [x](const CrossTrial& t) { return t.a * t.d + t.b * t.c == x; };
  const auto first = std::find_if(walk.begin(), walk.end(), fits);
  if (first == walk.end()) return std::nullopt;
  // The position counts from 0, so it is also the number of trials that failed before the fit.
  return CrossFit{static_cast<std::uint64_t>(first - walk.begin()), *first};
}

TEST(CrossTrials, FollowThePlainWalk) {
  for (std::int64_t x_squared = 1; x_squared <= 36; ++x_squared) {
    for (std::int64_t constant = -48; constant <= 48; ++constant) {
      if (constant == 0) continue;
      SCOPED_TRACE(std::to_string(x_squared) + "xx, constant " + std::to_string(constant));
      const CrossTrials trials(x_squared, constant);
      const std::vector<CrossTrial> walk = plain_walk(x_squared, constant);
      ASSERT_EQ(trials.size(), walk.size());
      // Takes every length from the empty list to the whole walk, so a wrong order shows at the
      // first trial out of place.
      for (std::uint64_t count = 0; count <= walk.size(); ++count) {
        ASSERT_EQ(trials.first(count), std::vector(walk.begin(), walk.begin() + count)) << count;
      }
      // The range also holds sums that no trial gives, where both sides must be empty: xx with
      // constant 1 allows only 2 and -2.
      for (std::int64_t x = -60; x <= 60; ++x) {
        ASSERT_EQ(trials.first_fit(x), first_fit_in(walk, x)) << "x coefficient " << x;
      }
    }
  }
}

// Large coefficients with many divisors, where a fit comes late or not at all.
TEST(CrossTrials, LargeCoefficientsFollowThePlainWalk) {
  const struct {
    std::int64_t a, b, c, d;
  } brackets[] = {
      {2880, -1001, 3003, 640}, {1, 16777216, 1, -1}, {4096, 1, 4096, -4095},
      {7, -3, 1200, 11},        {1, 1, 8648640, 1},
  };
  for (const auto& f : brackets) {
    // Multiplies the brackets out, so a fit is known to exist for x. The row 1, 1, 8648640, 1 fits
    // at the very first trial, the first row only after tens of thousands.
    const std::int64_t x_squared = f.a * f.c;
    const std::int64_t x = f.a * f.d + f.b * f.c;
    const std::int64_t constant = f.b * f.d;
    SCOPED_TRACE(std::to_string(x_squared) + "xx " + std::to_string(x) + "x " +
                 std::to_string(constant));
    const CrossTrials trials(x_squared, constant);
    const std::vector<CrossTrial> walk = plain_walk(x_squared, constant);
    ASSERT_EQ(trials.size(), walk.size());
    for (const std::uint64_t count : {std::uint64_t{64}, std::uint64_t{1000}}) {
      // Some walks are shorter than the count asked for, and an iterator past their end would be
      // invalid: xx with constant -16777216 has only 25 trials.
      const std::uint64_t listed = std::min<std::uint64_t>(count, walk.size());
      EXPECT_EQ(trials.first(listed), std::vector(walk.begin(), walk.begin() + listed));
    }
    // Makes sure the plain walk finds the fit, so the next comparison cannot pass with both sides
    // empty.
    ASSERT_TRUE(first_fit_in(walk, x));
    EXPECT_EQ(trials.first_fit(x), first_fit_in(walk, x));
    EXPECT_EQ(trials.first_fit(x + 1), first_fit_in(walk, x + 1));
  }
}

}  // namespace
}  // namespace plindor
