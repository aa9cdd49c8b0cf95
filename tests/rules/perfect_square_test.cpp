/*
 * Runs typed three-term expressions through a whole pass and checks what the perfect-square rule
 * prints. The rule either answers, gives a reason and hands over to the sum-and-product search, or
 * gives a reason that ends the pass. The tests tell these outcomes apart by the last line of the
 * screen, by whether the search's announcement appears, and by the text from the rule's own
 * announcement on.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::last_line;
using testing::run_pass_on;

constexpr const char* kAnnouncement = "まず aa+2ab+bb=(a+b)^2 を考えます。\n";
constexpr const char* kSearch = "次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。\n";

// The lines from the rule's announcement on.
std::string rule_lines(const std::string& screen) {
  // A screen without the announcement gives an empty string, so a rule that was not tried fails
  // the comparison instead of throwing from substr.
  const auto at = screen.find(kAnnouncement);
  return at == std::string::npos ? "" : screen.substr(at);
}

// The x coefficient must be twice the product of the two roots: for 4xx+12x+9 they are 2 and 3,
// and 2 * 2 * 3 = 12. A common factor or a leading minus stands before the square, as in 2(x+1)^2.
TEST(PerfectSquare, Squares) {
  const struct {
    const char* typed;
    const char* answer_line;
  } cases[] = {
      {"xx+6x+9", "xx+6x+9 = (x+ 3)^2"},
      {"xx-6x+9", "xx-6x+9 = (x-3)^2"},
      {"4xx+12x+9", "4xx+12x+9 = ( 2x+ 3)^2"},
      {"4xx-4x+1", "4xx-4x+1 = ( 2x-1)^2"},
      {"2xx+4x+2", "2xx+4x+2 =  2(x+ 1)^2"},
      {"-xx+2x-1", "-xx+2x-1 = -(x-1)^2"},
      {"xx+8192x+16777216", "xx+8192x+16777216 = (x+ 4096)^2"},
      {"xx-x+0.25", "xx-x+0.25 = (x-0.5)^2"},
      {"2.25xx+3x+1", "2.25xx+3x+1 = ( 1.5x+ 1)^2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = run_pass_on(c.typed);
    EXPECT_EQ(last_line(pass.screen), c.answer_line);
    // An answer from this rule must end the pass before the search is announced.
    EXPECT_EQ(pass.screen.find(kSearch), std::string::npos);
  }
}

// The comparison runs to the end of the screen, so it also fixes what follows each reason. An x²
// coefficient that is no square ends the pass; a failure of the number or of the x coefficient
// goes on to the search, which refuses in turn when the x² coefficient is not 1.
TEST(PerfectSquare, ReasonLines) {
  const struct {
    const char* typed;
    std::string lines;
  } cases[] = {
      {"2xx+3x+1", std::string(kAnnouncement) +
                       "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n"},
      {"2xx+3x-1", std::string(kAnnouncement) +
                       "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n"},
      {"4xx+4x-3", std::string(kAnnouncement) + "    数が負の数なので、できません。\n" + kSearch +
                       "    Ｘの係数が１ではないので、\n因数分解はできません。\n"},
      {"4xx+5x+1", std::string(kAnnouncement) +
                       "    Ｘの係数が、Ｘの２乗の係数と数の積の２倍ではないので、できません。\n" +
                       kSearch + "    Ｘの係数が１ではないので、\n因数分解はできません。\n"},
      {"xx+x+2.5", std::string(kAnnouncement) + "    数が何かの２乗ではないので、できません。\n" +
                       kSearch +
                       "    2.5  1 の積で，  和は   3.5   ×\n"
                       "    0.5  5 の積で，  和は   5.5   ×\n"
                       "   -0.5 -5 の積で，  和は  -5.5   ×\n"
                       "   -2.5 -1 の積で，  和は  -3.5   ×\n"
                       "    すべて × なので、因数分解はできません。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(rule_lines(run_pass_on(c.typed).screen), c.lines);
  }
}

// Both outer terms are squares here but the middle one does not fit: xx+5x+4 would need 2 * 1 * 2
// = 4. The search then finds 4 and 1. For xx+3x+4 the positive pairs sum to 5 and 4, so a null
// answer line stands for no answer.
TEST(PerfectSquare, AnXCoefficientThatDoesNotFitGoesToTheSearch) {
  const struct {
    const char* typed;
    const char* answer_line;
  } cases[] = {
      {"xx+5x+4", "xx+5x+4 = (x+ 4)(x+ 1)"},
      {"xx+13x+36", "xx+13x+36 = (x+ 9)(x+ 4)"},
      {"xx+3x+4", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = run_pass_on(c.typed);
    EXPECT_NE(pass.screen.find(
                  "    Ｘの係数が、Ｘの２乗の係数と数の積の２倍ではないので、できません。\n"),
              std::string::npos);
    if (c.answer_line) {
      EXPECT_EQ(last_line(pass.screen), c.answer_line);
    } else {
      EXPECT_FALSE(answered(pass.state));
    }
  }
}

TEST(PerfectSquare, ARootThatIsWholeOnlyAfterRoundingIsNoSquare) {
  // sqrt(4194304.5) rounds to 2048 in 32 bits, and 2 * 1 * 2048 is the x coefficient.
  const auto pass = run_pass_on("xx+4096x+4194304.5");
  EXPECT_NE(pass.screen.find("    数が何かの２乗ではないので、できません。\n"), std::string::npos);
  EXPECT_EQ(last_line(pass.screen), "    すべて × なので、因数分解はできません。");
  // With the same number as the x² coefficient, the pass must stop at the first reason, with no
  // search.
  EXPECT_EQ(rule_lines(run_pass_on("4194304.5xx+4096x+1").screen),
            std::string(kAnnouncement) +
                "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n");
}

}  // namespace
}  // namespace plindor
