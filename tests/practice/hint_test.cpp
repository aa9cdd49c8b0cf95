// The hint: the first step of the drill's route for each kind of problem, with and without the
// cross method.
#include "practice/hint.hpp"
#include "practice/problem_file.hpp"
#include "practice/judgement.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plindor {
namespace {

TEST(Hint, TheFirstStepOfTheDrillsRoute) {
  const struct {
    Polynomial problem;
    bool cross_method;
    std::string hint;
  } cases[] = {
      {quadratic(4, 8, -12), false, "    ヒント：まず数の共通因数 4 をくくり出します。"},
      {quadratic(-1, 5, -6), false, "    ヒント：まず数の共通因数 -1 をくくり出します。"},
      {quadratic(-1, -1, -1), false, "    ヒント：まず数の共通因数 -1 をくくり出します。"},
      {quadratic(2, 2, 2), true, "    ヒント：まず数の共通因数 2 をくくり出します。"},
      {quadratic(1, -5, -6), false, "    ヒント：積が -6，和が -5 になる２数を探します。"},
      {quadratic(1, -5, -6), true, "    ヒント：積が -6，和が -5 になる２数を探します。"},
      {quadratic(9, 0, -16), false, "    ヒント：aa-bb=(a+b)(a-b) を使います。"},
      {quadratic(4, 12, 9), false, "    ヒント：aa+2ab+bb=(a+b)^2 を使います。"},
      {quadratic(1, -14, 49), true, "    ヒント：aa+2ab+bb=(a+b)^2 を使います。"},
      {quadratic(3, 8, 0), false, "    ヒント：x でくくります。"},
      {quadratic(6, 5, 1), true,
       "    ヒント：たすき掛けで，x の係数の積が 6，数の積が 1 になる組を探します。"},
      // No factorisation: the test or the search that tells it, no rule said to answer it.
      {quadratic(1, 8, 1), false, "    ヒント：積が 1，和が 8 になる２数を探します。"},
      {quadratic(1, 0, 4), false, "    ヒント：aa-bb=(a+b)(a-b) の形か調べます。"},
      {quadratic(1, 0, -7), false, "    ヒント：aa-bb=(a+b)(a-b) の形か調べます。"},
      {quadratic(2, 3, 2), true,
       "    ヒント：たすき掛けで，x の係数の積が 2，数の積が 2 になる組を探します。"},
      {quadratic(2, 3, 2), false, "    ヒント：aa+2ab+bb=(a+b)^2 の形か調べます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(typed_form(c.problem) + (c.cross_method ? " -t" : ""));
    EXPECT_EQ(std::string(kHintLead) + first_step(c.problem, {.cross_method = c.cross_method}), c.hint);
  }
}

}  // namespace
}  // namespace plindor

namespace plindor {
namespace {

// With other letters: the letters drill's route, its numbers carrying the second letter.
TEST(Hint, TheFirstStepInLetters) {
  const struct {
    const char* problem;
    bool cross_method;
    std::string hint;
  } cases[] = {
      {"3axx-12a", false, "まず数の共通因数 3 をくくり出します。"},
      {"-aa+9", false, "まず数の共通因数 -1 をくくり出します。"},
      {"axx+5ax+6a", false, "まず文字の共通因数 a をくくり出します。"},
      {"a^3b+abcc", false, "まず文字の共通因数 ab をくくり出します。"},
      {"xx+5xy+6yy", false, "積が 6yy，和が 5y になる２数を探します。"},
      {"xx-xy-6yy", false, "積が -6yy，和が -y になる２数を探します。"},
      {"aa-5a-6", false, "積が -6，和が -5 になる２数を探します。"},
      {"xx-9yy", false, "aa-bb=(a+b)(a-b) を使います。"},
      {"xx+9yy", false, "aa-bb=(a+b)(a-b) の形か調べます。"},
      {"9xx-12xy+4yy", false, "aa+2ab+bb=(a+b)^2 を使います。"},
      {"8xx+6xy", false, "まず数の共通因数 2 をくくり出します。"},
      {"mm+4mn", false, "m でくくります。"},
      {"6xx+5xy+yy", true, "たすき掛けで，x の係数の積が 6，数の積が yy になる組を探します。"},
      {"xx+xy+yy", false, "積が yy，和が y になる２数を探します。"},
      {"(x+y)^2-5(x+y)+6", false, "x+y を A とおきます。"},
      {"(a-1)^2-4", false, "a-1 を B とおきます。"},
      {"2(x+y)^2-10(x+y)+12", false, "x+y を A とおきます。"},
      {"x^4-1", false, "xx を A とおきます。"},
      {"x^4-5xx+4", false, "xx を A とおきます。"},
      {"2x^4-2", false, "まず数の共通因数 2 をくくり出します。"},
      {"x(x+3)-10", false, "かっこをはずして整理します。"},
      {"ab+a+b+1", false, "項を２つずつ組にして，共通因数をくくり出します。"},
      {"2ab+2a+2b+2", false, "まず数の共通因数 2 をくくり出します。"},
      {"xx-yy+2y-1", false, "平方の形にまとめます。"},
      {"x^3-8", false, "aaa-bbb=(a-b)(aa+ab+bb) を使います。"},
      {"x^3+27", false, "aaa+bbb=(a+b)(aa-ab+bb) を使います。"},
      {"2x^3-16", false, "まず数の共通因数 2 をくくり出します。"},
      {"x^3-2", false, "aaa-bbb=(a-b)(aa+ab+bb) の形か調べます。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.problem);
    const DrillOptions options{.cross_method = c.cross_method, .letters = true};
    const auto checked = check_problem(c.problem, options);
    ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
    EXPECT_EQ(first_step(std::get<Problem>(checked), options), c.hint);
  }
}

}  // namespace
}  // namespace plindor

namespace plindor {
namespace {

// After an answer equal to a problem of a route of its own but not finished: the step after
// the drill's line it repeats, else the first step for the factor named, else the problem's
// first step; none for the other problems, nor for a factor the drill does not answer.
TEST(Hint, TheStepAfterAnUnfinishedAnswer) {
  const struct {
    const char* problem;
    const char* typed;
    std::string hint;
  } cases[] = {
      {"ab+a+b+1", "a(b+1)+(b+1)", "共通因数 b+1 をくくり出します。"},
      {"ab+a+b+1", "a(b + 1) + (b + 1)", "共通因数 b+1 をくくり出します。"},
      {"ab+a+b+1", "ab+a+b+1", "項を２つずつ組にして，共通因数をくくり出します。"},
      {"xy-x-y+1", "x(y-1)-(y-1)", "共通因数 y-1 をくくり出します。"},
      {"xx-yy+2y-1", "xx-(y-1)^2", "aa-bb=(a+b)(a-b) を使います。"},
      {"xx-yy+2y-1", "xx-(yy-2y+1)", "平方の形にまとめます。"},
      {"(x+y)^2-5(x+y)+6", "(x+y)^2-5(x+y)+6", "x+y を A とおきます。"},
      {"x^4-1", "(xx+1)(xx-1)", "aa-bb=(a+b)(a-b) を使います。"},
      {"x^4-1", "x^4-1", "xx を A とおきます。"},
      {"x^4-1", "(x+1)(x^3-xx+x-1)", "項を２つずつ組にして，共通因数をくくり出します。"},
      {"x^4-5xx+4", "(xx-1)(xx-4)", "aa-bb=(a+b)(a-b) を使います。"},
      {"x^3-8", "x^3-8", "aaa-bbb=(a-b)(aa+ab+bb) を使います。"},
      {"3x^4-24x", "3x(x^3-8)", "aaa-bbb=(a-b)(aa+ab+bb) を使います。"},
      {"x^4-5xx+4", "(xx-4)(x+1)(x-1)", "aa-bb=(a+b)(a-b) を使います。"},
      // A factor the drill does not answer, or not a problem of those routes: none.
      {"3axx-12a", "3a(xx-4)", ""},
      {"xx+5xy+6yy", "xx+5xy+6yy", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " answered " + c.typed);
    const DrillOptions options{.letters = true};
    const auto checked = check_problem(c.problem, options);
    ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
    const Problem& problem = std::get<Problem>(checked);
    const Judgement judgement = judge_answer(problem, TypedLine{c.typed}, options);
    ASSERT_EQ(judgement.verdict, Verdict::unfinished) << judgement.line;
    ASSERT_TRUE(judgement.factor_left);
    EXPECT_EQ(step_after_unfinished(problem, c.typed, *judgement.factor_left, options), c.hint);
  }
}

}  // namespace
}  // namespace plindor
