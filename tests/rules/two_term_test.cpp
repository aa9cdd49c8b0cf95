/*
 * Runs typed two-term expressions through a whole pass. Without a number term the pass takes out
 * the common x; without an x term it tries the difference of squares. The tests check the answer
 * line, then the reason given when there is no answer, and last the complete screen for one
 * expression of each kind.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::last_line;
using testing::run_pass_on;

// The common factor comes out before the squares are tried: 2xx-8 becomes 2(xx-4), and 4xx-4 gives
// 4(x+1)(x-1), not (2x+2)(2x-2).
TEST(TwoTermRules, Answers) {
  const struct {
    const char* typed;
    const char* answer_line;
  } cases[] = {
      {"xx+3x", "xx+3x = x(x+ 3)"},       {"3xx-6x", "3xx-6x =  3x(x-2)"},
      {"-2xx+3x", "-2xx+3x = -x( 2x-3)"}, {"3xx+2x", "3xx+2x = x( 3x+ 2)"},
      {"xx+2.5x", "xx+2.5x = x(x+ 2.5)"}, {"xx-9", "xx-9 = (x+ 3)(x-3)"},
      {"XX-9", "XX-9 = (x+ 3)(x-3)"},     {"4xx-25", "4xx-25 = ( 2x+ 5)( 2x-5)"},
      {"2xx-8", "2xx-8 =  2(x+ 2)(x-2)"}, {"-xx+4", "-xx+4 = -(x+ 2)(x-2)"},
      {"4xx-4", "4xx-4 =  4(x+ 1)(x-1)"}, {"xx-16777216", "xx-16777216 = (x+ 4096)(x-4096)"},
      {"xx-2.25", "xx-2.25 = (x+ 1.5)(x-1.5)"}, {"xx-0.25", "xx-0.25 = (x+ 0.5)(x-0.5)"},
      {"0.25xx-1", "0.25xx-1 = ( 0.5x+ 1)( 0.5x-1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(last_line(run_pass_on(c.typed).screen), c.answer_line);
  }
}

// The x² coefficient is judged first, then the sign of the number, then its absolute value. 2xx+3
// fails the first two and must show only the first reason.
TEST(TwoTermRules, DifferenceOfSquaresGivesTheFirstReason) {
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"2xx-9", "Ｘの２乗の係数が何かの２乗"},
      {"2xx+3", "Ｘの２乗の係数が何かの２乗"},
      {"xx+9", "数が負の数"},
      {"xx-8", "数の絶対値が何かの２乗"},
      {"xx-2.5", "数の絶対値が何かの２乗"},
      // The 32-bit root of these is whole although they are no squares.
      {"4194304.5xx-1", "Ｘの２乗の係数が何かの２乗"},
      {"xx-4194304.5", "数の絶対値が何かの２乗"},
      {"xx-16777215", "数の絶対値が何かの２乗"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = run_pass_on(c.typed);
    EXPECT_EQ(last_line(pass.screen),
              std::string("    ") + c.reason + "ではないので、因数分解はできません。");
    EXPECT_FALSE(answered(pass.state));
  }
}

// For 2xx-6x the factor 2 is reported first and the work goes on with xx-3x; the answer joins that
// 2 to the common x as 2x.
TEST(TwoTermRules, WholePassOfEachRule) {
  EXPECT_EQ(run_pass_on("xx-9").screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
            "Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。\n"
            "## 答え ##\n"
            "xx-9 = (x+ 3)(x-3)\n");
  EXPECT_EQ(run_pass_on("2xx-6x").screen,
            "数の共通因数を調べます。 2 がありました。\n"
            "    今後は2xx-6xを 2 で割った式で考えていきます。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
            "数の項がないので Mx+My=M(x+y) を考えます。\n"
            "## 答え ##\n"
            "2xx-6x =  2x(x-3)\n");
}

}  // namespace
}  // namespace plindor
