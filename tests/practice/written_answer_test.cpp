// A problem's answer for a teacher's sheet: the factorised form or the verdict that the drill's
// own pass on the problem prints.
#include "practice/written_answer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

struct Case {
  const char* problem;
  DrillOptions options;
  const char* answer;
  bool factorised;
};

const Case kCases[] = {
    {"xx+14x+49", {}, "(x+ 7)^2", true},
    {"xx-49", {}, "(x+ 7)(x-7)", true},
    {"3xx+8x", {}, "x( 3x+ 8)", true},
    {"xx+x+1", {}, "因数分解はできません。", false},
    {"6xx+5x+1", {.cross_method = true}, "( 2x+ 1)( 3x+ 1)", true},
    {"aa-9", {.letters = true}, "(a+ 3)(a-3)", true},
};

TEST(WrittenAnswer, IsWhatTheDrillPrints) {
  for (const Case& given : kCases) {
    SCOPED_TRACE(given.problem);
    const WrittenAnswer written = written_answer(given.problem, given.options);
    EXPECT_EQ(written.text, given.answer);
    EXPECT_EQ(written.factorised, given.factorised);
    const std::string screen = testing::run_pass_on(given.problem, given.options).screen;
    if (given.factorised) {
      EXPECT_EQ(testing::answer_of(screen), written.text);
    } else {
      // The verdict ends the line of the pass's last reason.
      EXPECT_TRUE(testing::last_line(screen).ends_with(written.text)) << screen;
    }
  }
}

// Without the cross method the drill says why it cannot go on; that is the answer.
TEST(WrittenAnswer, OfAProblemTheSwitchesLeaveUnanswered) {
  const WrittenAnswer written = written_answer("6xx+5x+1", {});
  EXPECT_FALSE(written.factorised);
  EXPECT_NE(written.text, "");
  EXPECT_TRUE(testing::last_line(testing::run_pass_on("6xx+5x+1").screen).ends_with(written.text));
}

}  // namespace
}  // namespace plindor
