/*
 * Checks the drill by the exact text it leaves on a screen kept in memory. Some tests run a whole
 * dialogue from typed lines to the closing empty line; others run a single pass, which takes the
 * typed line from the working state and leaves its result there. The last tests look at
 * expressions where only a common factor comes out, and hand that answer to the practice judge.
 */
#include "drill/drill.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "practice/judgement.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

// The expected screens are put together from these pieces; clearing and colour changes appear in
// them as words in braces.
constexpr const char* kBanner =
    "{clear}=====================\n  因数分解(Plindor)\n=====================\n";
constexpr const char* kInstructions =
    "\n"
    "xの２乗は，xxと入力します。(ex)　xx-5x-6　\n"
    "エンターキーを押しながら進んでいきます。\n"
    "「式を入力」で，そのままエンターキーを押すと終了します。\n";
constexpr const char* kSeparator =
    "{colour 5}＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n{colour 7}";

TEST(Drill, AnEmptyLineAtTheFirstPromptEnds) {
  EXPECT_EQ(testing::run_dialogue({""}, true),
            std::string(kBanner) + kInstructions + kSeparator + "式を入力しなさい。? \n");
}

// Input that runs out must not leave the drill waiting or asking again; even the line break after
// the prompt is the same.
TEST(Drill, TheEndOfInputEndsLikeAnEmptyLine) {
  EXPECT_EQ(testing::run_dialogue({}, true), testing::run_dialogue({""}, true));
}

// The banner comes once, while the instructions come again before each prompt. A separator stands
// on both sides of them in later passes, but only after them at the start.
TEST(Drill, LaterPassesAreFramedBySeparators) {
  const std::string screen = testing::run_dialogue({"x", "x", ""}, true);
  const std::string verdict_pass =
      "式を入力しなさい。? x\nerror Ｘの２乗の項がない。\n因数分解はできません。\n";
  EXPECT_EQ(screen, std::string(kBanner) + kInstructions + kSeparator + verdict_pass + kSeparator +
                        kInstructions + kSeparator + verdict_pass + kSeparator + kInstructions +
                        kSeparator + "式を入力しなさい。? \n");
}

// The number of pauses shows how far a pass went: none when the reader refuses the line, 2 when a
// single term stops it, 3 or 4 when a rule is tried. Only the start of the screen is compared, so
// the rules' own lines are left to other tests.
TEST(Drill, AnnouncementsAndPauses) {
  const struct {
    const char* typed;
    int pauses;
    const char* start;  // how the pass's screen begins
  } cases[] = {
      // A reader failure shows no announcement and no pause.
      {"xx+3y", 0, "error 同類項があるか，ｘ以外の文字がある。\n因数分解はできません。\n"},
      // The common factor completes the announcement's line, the term count starts a new one.
      {"xx", 2,
       "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"
       "    項の数は 1 です。項の数が少なすぎます。\n因数分解はできません。\n"},
      {"xx+3x", 3, "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"},
      {"xx-5x-6", 4, "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"},
      {"2xx-9", 3, "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MemoryScreen screen;
    WorkingState state;
    state.typed = c.typed;
    run_pass(state, screen);
    EXPECT_EQ(screen.pauses(), c.pauses);
    EXPECT_TRUE(screen.transcript().starts_with(c.start)) << screen.transcript();
  }
}

// Both lines use the same state. A 3 left over from 3x in the first line would show in the middle
// place, which must be 0 for xx-9. The typed line is the pass's input and has to survive the
// clearing.
TEST(Drill, EachPassStartsFromAClearedState) {
  MemoryScreen screen;
  WorkingState state;
  for (const char* typed : {"xx+3x+4y", "xx-9"}) {
    state.typed = typed;
    run_pass(state, screen);
  }
  EXPECT_EQ(state.read, (Coefficients{{{1, 0}, {0, 0}, {-9, 0}}}));
  EXPECT_EQ(state.typed, "xx-9");
  EXPECT_TRUE(answered(state));
}

// After a common factor other than ±1, rules that find nothing on a rest without a
// factorisation over the whole numbers leave the factor as the answer; a rest that does
// factorise, or a factor of -1 alone, keeps the verdict.
TEST(Drill, ACommonFactorAloneIsTheAnswerWhenNothingIsLeftToFactorise) {
  // The discriminant of the rest tells the rows apart. 2xx+4x-2 leaves xx+2x-1 with 4 + 4 = 8, no
  // square, so 2(xx+2x-1) is the answer. 4xx+6x+2 leaves 2xx+3x+1 with 9 - 8 = 1, a square, so it
  // does factorise and the verdict stays.
  const struct {
    const char* typed;
    bool cross_method;
    const char* ending;
  } cases[] = {
      {"2xx+2x+2", false,
       "    すべて × なので、これ以上は因数分解できません。\n## 答え ##\n2xx+2x+2 =  2(xx+x+1)\n"},
      {"2xx+2x+2", true,
       "    すべて × なので、これ以上は因数分解できません。\n## 答え ##\n2xx+2x+2 =  2(xx+x+1)\n"},
      {"6xx-9", false,
       "    Ｘの２乗の係数が何かの２乗ではないので、これ以上は因数分解できません。\n"
       "## 答え ##\n6xx-9 =  3(2xx-3)\n"},
      {"-8xx-62x-714", false,
       "    Ｘの係数が１ではないので、\nこれ以上は因数分解できません。\n## 答え ##\n"
       "-8xx-62x-714 = -2(4xx+31x+357)\n"},
      {"-8xx-62x-714", true,
       "    すべて × なので、これ以上は因数分解できません。\n## 答え ##\n"
       "-8xx-62x-714 = -2(4xx+31x+357)\n"},
      {"3xx+3", false,
       "    数が負の数ではないので、これ以上は因数分解できません。\n## 答え ##\n3xx+3 =  3(xx+1)\n"},
      {"4xx+6x+2", false, "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n"},
      {"-xx-x-1", false, "    すべて × なので、因数分解はできません。\n"},
      {"2xx+4x-2", false, "    すべて × なので、これ以上は因数分解できません。\n## 答え ##\n"
                          "2xx+4x-2 =  2(xx+2x-1)\n"},
      {"3xx", false, "項の数が少なすぎます。\n因数分解はできません。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = testing::run_pass_on(c.typed, {.cross_method = c.cross_method});
    EXPECT_TRUE(pass.screen.ends_with(c.ending)) << pass.screen;
  }
}

// The answer of a common factor alone, typed back as a practice answer, is judged right.
TEST(Drill, ACommonFactorAloneIsARightPracticeAnswer) {
  // The coefficients repeat the typed line as numbers, with 0 for a missing x term, because the
  // judge is given the problem as a quadratic and not as text.
  const struct {
    const char* typed;
    std::int64_t a, b, c;
  } cases[] = {
      {"2xx+2x+2", 2, 2, 2}, {"6xx-9", 6, 0, -9}, {"-8xx-62x-714", -8, -62, -714},
      {"3xx+3", 3, 0, 3},    {"-4xx-4", -4, 0, -4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto answer = testing::answer_of(testing::run_pass_on(c.typed).screen);
    // The answer is dereferenced next, so a pass without one has to end the test here.
    ASSERT_TRUE(answer);
    EXPECT_EQ(judge_answer(quadratic(c.a, c.b, c.c), *answer).verdict, Verdict::right) << *answer;
  }
}

}  // namespace
}  // namespace plindor
