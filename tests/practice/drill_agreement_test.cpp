#include <gtest/gtest.h>

#include <string>

#include "practice/judgement.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

// The drill's own answer line, typed back, is right; and where the drill (with the cross
// method) finds no answer for two or three terms, 「できない」 is right unless a common factor
// is left (the drill does not factorise a single term such as 3xx).
TEST(DrillAgreement, TheDrillsAnswersAreJudgedRight) {
  int answers = 0;
  for (int a = -4; a <= 4; ++a) {
    for (int b = -12; b <= 12; ++b) {
      for (int c = -12; c <= 12; ++c) {
        if (a == 0) continue;
        const Polynomial problem = quadratic(a, b, c);
        const std::string typed = typed_form(problem);
        SCOPED_TRACE(typed);
        const auto pass = testing::run_pass_on(typed, {.cross_method = true});
        const auto answer = testing::answer_of(pass.screen);
        if (answer) {
          ++answers;
          EXPECT_EQ(judge_answer(problem, *answer), (Judgement{Verdict::right, "    正解です。"}));
        } else if (b != 0 || c != 0) {
          EXPECT_EQ(judge_answer(problem, "できない").verdict,
                    content(problem) == 1 ? Verdict::right : Verdict::factorises);
        }
      }
    }
  }
  EXPECT_GT(answers, 800);
}

}  // namespace
}  // namespace plindor
