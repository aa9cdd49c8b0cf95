// The line that names the mistake of an answer not equal to the problem: each rule, and the
// first that applies where more than one does.
#include "practice/diagnosis.hpp"

#include <gtest/gtest.h>

#include <string>

#include "practice/judgement.hpp"
#include "practice/problem_file.hpp"

namespace plindor {
namespace {

TEST(Diagnosis, NamesTheFirstMistakeThatApplies) {
  const struct {
    Polynomial problem;
    std::string typed;
    bool cross_method;
    std::string diagnosis;
  } cases[] = {
      // 1. The sign of the whole, before the common factor -1 of rule 2.
      {quadratic(1, -5, -6), "-(x+1)(x-6)", false,
       "    符号が全体で逆です。-1 をかけた式になっています。"},
      {quadratic(1, -5, -6), "(x+1)(6-x)", false,
       "    符号が全体で逆です。-1 をかけた式になっています。"},
      {quadratic(-2, 10, -12), "2(x-2)(x-3)", true,
       "    符号が全体で逆です。-1 をかけた式になっています。"},
      // 2. A common factor lost or one too many, before the brackets' rules, which would say
      // nothing: the brackets are right.
      {quadratic(4, 0, -16), "(x+2)(x-2)", false, "    数の共通因数 4 が抜けています。"},
      {quadratic(-2, 10, -12), "(x-2)(x-3)", false, "    数の共通因数 -2 が抜けています。"},
      {quadratic(1, -5, -6), "3(x+1)(x-6)", false, "    全体が 3 倍になっています。"},
      {quadratic(2, -10, -12), "-4(x+1)(x-6)", false, "    全体が -2 倍になっています。"},
      {quadratic(2, 4, 2), "(x+1)^2", false, "    数の共通因数 2 が抜けています。"},
      // 3. A square for a difference of squares and the other way round, before the sum and
      // the product, which would apply too.
      {quadratic(1, 0, -9), "(x-3)^2", false, "    aa-bb=(a+b)(a-b) の形です。"},
      {quadratic(1, 0, -9), "(x+3)(x+3)", false, "    aa-bb=(a+b)(a-b) の形です。"},
      {quadratic(2, 0, -18), "2(x+3)²", false, "    aa-bb=(a+b)(a-b) の形です。"},
      {quadratic(9, 0, -16), "(3x-4)^2", true, "    aa-bb=(a+b)(a-b) の形です。"},
      {quadratic(1, 6, 9), "(x+3)(x-3)", false, "    aa+2ab+bb=(a+b)^2 の形です。"},
      {quadratic(4, -12, 9), "(2x+3)(2x-3)", true, "    aa+2ab+bb=(a+b)^2 の形です。"},
      // 4. The sum and the product, the numbers as the learner's brackets have them.
      {quadratic(1, -5, -6), "(x-1)(x+6)", false,
       "    -1 と 6 の積は -6 で合っていますが，和は 5 で，-5 ではありません。"},
      {quadratic(1, -5, -6), "(x-2)(x-3)", false,
       "    -2 と -3 の和は -5 で合っていますが，積は 6 で，-6 ではありません。"},
      {quadratic(1, -5, -6), "(x+2)(x+3)", true,
       "    2 と 3 の積は 6，和は 5 です。積が -6，和が -5 になる２数を探します。"},
      {quadratic(1, -5, 6), "(x+2)(x+3)", false,
       "    2 と 3 の積は 6 で合っていますが，和は 5 で，-5 ではありません。"},
      {quadratic(1, -5, 6), "(1-x)(x+6)", false,
       "    -1 と 6 の積は -6，和は 5 です。積が 6，和が -5 になる２数を探します。"},
      {quadratic(3, -15, -18), "3(x-1)(x+6)", false,
       "    -1 と 6 の積は -6 で合っていますが，和は 5 で，-5 ではありません。"},
      {quadratic(1, 5, 6), "x(x+5)", false,
       "    0 と 5 の和は 5 で合っていますが，積は 0 で，6 ではありません。"},
      {quadratic(1, 8, 16), "(x+2)(x+8)", false,
       "    2 と 8 の積は 16 で合っていますが，和は 10 で，8 ではありません。"},
      // 5. The cross method with -t: x's coefficients, then the numbers, then ad+bc.
      {quadratic(6, 5, 1), "(2x+1)(2x+1)", true, "    x の係数の積は 4 で，6 ではありません。"},
      {quadratic(6, 5, 1), "(2x+1)(3x-1)", true, "    数の積は -1 で，1 ではありません。"},
      {quadratic(6, 5, 1), "(6x+1)(x+1)", true, "    たすき掛けの ad+bc は 7 で，5 ではありません。"},
      {quadratic(1, 5, 6), "(2x+1)(x+3)", true, "    x の係数の積は 2 で，1 ではありません。"},
      {quadratic(12, 10, 2), "2(6x+1)(x+1)", true,
       "    たすき掛けの ad+bc は 7 で，5 ではありません。"},
      {quadratic(-6, -5, -1), "-(6x+1)(x+1)", true,
       "    たすき掛けの ad+bc は 7 で，5 ではありません。"},
      // The cross method speaks of brackets as typed: none for a common factor inside them
      // or in front of x, nor for a problem that the answer's number does not divide.
      {quadratic(3, 8, 0), "3x(x+8)", true, ""},
      {quadratic(6, 5, 1), "(4x+2)(x+1)", true, ""},
      {quadratic(6, 5, 1), "(1-6x)(x+1)", true, ""},
      // Without -t the cross method names nothing.
      {quadratic(6, 5, 1), "(6x+1)(x+1)", false, ""},
      // Nothing known: more or fewer brackets than two, a degree of its own, a ratio that is
      // no whole number.
      {quadratic(1, -5, -6), "(x+1)(x-6)(x+2)", true, ""},
      {quadratic(1, -5, -6), "x-6", true, ""},
      {quadratic(1, -5, -6), "xx+5x+6", true, ""},
      {quadratic(3, -15, -18), "2(x+1)(x-6)", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + (c.cross_method ? " -t" : ""));
    const Judgement judgement = judge_answer(c.problem, c.typed, {.cross_method = c.cross_method});
    EXPECT_EQ(judgement.verdict, Verdict::not_equal);
    EXPECT_EQ(judgement.diagnosis, c.diagnosis);
  }
}

// A right or unfinished answer gets no diagnosis, whatever the rules would say of its parts.
TEST(Diagnosis, OnlyForAnAnswerNotEqual) {
  for (const char* typed : {"2(x+1)(x-6)", "(2+2x)(x-6)", "-2(x+1)(6-x)", "2xx-10x-12",
                            "(2x+2)(x-6)", "2(xx-5x-6)"}) {
    SCOPED_TRACE(typed);
    const Judgement judgement =
        judge_answer(quadratic(2, -10, -12), typed, {.cross_method = true});
    EXPECT_NE(judgement.verdict, Verdict::not_equal);
    EXPECT_EQ(judgement.diagnosis, "");
  }
}

}  // namespace
}  // namespace plindor

namespace plindor {
namespace {

// With other letters: the same rules, the numbers of a two-letter quadratic carrying the
// second letter as the drill's pair lines carry it.
TEST(Diagnosis, InLettersTheNumbersCarryTheSecondLetter) {
  const struct {
    const char* problem;
    const char* typed;
    std::string diagnosis;
  } cases[] = {
      {"xx+5xy+6yy", "(x+y)(x+6y)", "    y と 6y の積は 6yy で合っていますが，和は 7y で，5y ではありません。"},
      {"xx+5xy+6yy", "(x+2y)(x-3y)", "    2y と -3y の積は -6yy，和は -y です。積が 6yy，和が 5y になる２数を探します。"},
      {"xx-xy-6yy", "(x+3y)(x-2y)", "    3y と -2y の積は -6yy で合っていますが，和は y で，-y ではありません。"},
      {"xx+xy-6yy", "(x+2y)(x-y)", "    2y と -y の和は y で合っていますが，積は -2yy で，-6yy ではありません。"},
      {"xx-5xy+6yy", "(x-y)(x-6y)", "    -y と -6y の積は 6yy で合っていますが，和は -7y で，-5y ではありません。"},
      {"aa+ab-12bb", "(a+6b)(a-2b)", "    6b と -2b の積は -12bb で合っていますが，和は 4b で，b ではありません。"},
      {"aa+ab-12bb", "(a+b)(a-b)", "    b と -b の積は -bb，和は 0 です。積が -12bb，和が b になる２数を探します。"},
      {"aa-5a-6", "(a-1)(a+6)", "    -1 と 6 の積は -6 で合っていますが，和は 5 で，-5 ではありません。"},
      {"3axx-12a", "-3a(x+2)(x-2)", "    符号が全体で逆です。-1 をかけた式になっています。"},
      {"3axx-12a", "a(x+2)(x-2)", "    数の共通因数 3 が抜けています。"},
      {"xx+5xy+6yy", "2(x+2y)(x+3y)", "    全体が 2 倍になっています。"},
      {"xx-9yy", "(x-3y)^2", "    aa-bb=(a+b)(a-b) の形です。"},
      {"9xx-12xy+4yy", "(3x+2y)(3x-2y)", "    aa+2ab+bb=(a+b)^2 の形です。"},
      {"4xxy-36y", "4y(x+3)(x+3)", "    aa-bb=(a+b)(a-b) の形です。"},
      {"10xxy+50xy+60y", "10y(x+1)(x+6)", "    1 と 6 の積は 6 で合っていますが，和は 7 で，5 ではありません。"},
      {"xyy+15xyz+54xzz", "x(y+6z)(y+8z)", "    6z と 8z の積は 48zz，和は 14z です。積が 54zz，和が 15z になる２数を探します。"},
      {"x^3-8", "(x-2)(xx-2x+4)", "    aaa-bbb=(a-b)(aa+ab+bb) の形です。"},
      {"x^3-8", "(x-2)(xx+4x+4)", "    aaa-bbb=(a-b)(aa+ab+bb) の形です。"},
      {"x^3+27", "(x+3)(xx+3x+9)", "    aaa+bbb=(a+b)(aa-ab+bb) の形です。"},
      {"8-x^3", "(2-x)(4-2x+xx)", "    aaa-bbb=(a-b)(aa+ab+bb) の形です。"},
      {"8a^3-1", "(2a-1)(4aa-2a+1)", "    aaa-bbb=(a-b)(aa+ab+bb) の形です。"},
      {"aaa+8bbb", "(a+2b)(aa+2ab+4bb)", "    aaa+bbb=(a+b)(aa-ab+bb) の形です。"},
      {"2x^3-16", "2(x+2)(xx+2x+4)", "    aaa-bbb=(a-b)(aa+ab+bb) の形です。"},
      {"x^3-8", "-(x-2)(xx+2x+4)", "    符号が全体で逆です。-1 をかけた式になっています。"},
      {"2x^3-16", "(x-2)(xx+2x+4)", "    数の共通因数 2 が抜けています。"},
      // No rule: a lost letter, or brackets of another shape.
      {"x^3-8", "(x-2)(x-2)(x-2)", ""},
      {"x^3-2", "(x-1)(xx+x+1)", ""},
      {"3axx-12a", "3(x+2)(x-2)", ""},
      {"xx+5xy+6yy", "(x+y)(x+y)(x+y)", ""},
      {"xx+5xy+6yy", "(2x+y)(x+6y)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " answered " + c.typed);
    const auto checked = check_problem(c.problem, {.letters = true});
    ASSERT_TRUE(std::holds_alternative<Problem>(checked));
    const Judgement judgement =
        judge_answer(std::get<Problem>(checked), TypedLine{c.typed}, {.letters = true});
    EXPECT_EQ(judgement.verdict, Verdict::not_equal);
    EXPECT_EQ(judgement.diagnosis, c.diagnosis);
  }
}

}  // namespace
}  // namespace plindor

namespace plindor {
namespace {

// With the cross method: its steps in the order of the drill's trial, named by the main letter,
// the numbers carrying the second letter; only for brackets typed with no common factor.
TEST(Diagnosis, InLettersTheCrossMethod) {
  const struct {
    const char* problem;
    const char* typed;
    std::string diagnosis;
  } cases[] = {
      {"6xx+5xy+yy", "(6x+y)(x+y)", "    たすき掛けの ad+bc は 7y で，5y ではありません。"},
      {"6xx+5xy+yy", "(2x+y)(3x-y)", "    数の積は -yy で，yy ではありません。"},
      {"6xx+xy-yy", "(2x+y)(2x-y)", "    x の係数の積は 4 で，6 ではありません。"},
      {"6aa+5a+1", "(6a+1)(a+1)", "    たすき掛けの ad+bc は 7 で，5 ではありません。"},
      {"6aa+5a+1", "(3a+1)(a+2)", "    a の係数の積は 3 で，6 ではありません。"},
      {"12axx+10ax+2a", "2a(6x+1)(x+1)", "    たすき掛けの ad+bc は 7 で，5 ではありません。"},
      {"6xx+5xy+yy", "(4x+2y)(x+y)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " answered " + c.typed);
    const DrillOptions options{.cross_method = true, .letters = true};
    const auto checked = check_problem(c.problem, options);
    ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
    const Judgement judgement = judge_answer(std::get<Problem>(checked), TypedLine{c.typed}, options);
    EXPECT_EQ(judgement.verdict, Verdict::not_equal);
    EXPECT_EQ(judgement.diagnosis, c.diagnosis);
    // Without the cross method, none of these.
    const Judgement without =
        judge_answer(std::get<Problem>(checked), TypedLine{c.typed}, {.letters = true});
    EXPECT_EQ(without.diagnosis, "");
  }
}

// The second letter's numbers as the pair lines write them, worked out here on their own.
std::string with_y(int number, int power) {
  if (number == 0) return "0";
  const std::string letters(static_cast<std::size_t>(power), 'y');
  if (number == 1) return letters;
  if (number == -1) return "-" + letters;
  return std::to_string(number) + letters;
}

// Truth in two letters: for every (x+ry)(x+sy) answered by every (x+ty)(x+uy), the line is
// the formula's when the answer is a square for a difference of squares or the other way round,
// else what the sum and the product of t and u are against those of r and s.
TEST(Diagnosis, InTwoLettersEveryStatementIsTrue) {
  int checked = 0;
  const auto bracket = [](int n) { return n == 0 ? std::string("(x)") : "(x+" + with_y(n, 1) + ")"; };
  for (int r = -4; r <= 4; ++r) {
    for (int s = r; s <= 4; ++s) {
      if (r == 0 || s == 0) continue;
      const std::string problem = "xx+" + with_y(r + s, 1) + "x+" + with_y(r * s, 2);
      const auto set = check_problem(problem, {.letters = true});
      ASSERT_TRUE(std::holds_alternative<Problem>(set)) << problem;
      for (int t = -4; t <= 4; ++t) {
        for (int u = -4; u <= 4; ++u) {
          if (t == 0 || u == 0 || (t * u == r * s && t + u == r + s)) continue;
          const std::string typed = bracket(t) + bracket(u);
          SCOPED_TRACE(problem + " answered " + typed);
          const Judgement judgement =
              judge_answer(std::get<Problem>(set), TypedLine{typed}, {.letters = true});
          ASSERT_EQ(judgement.verdict, Verdict::not_equal);
          std::string expected = "    " + with_y(t, 1) + " と " + with_y(u, 1) + " の";
          if (t == u && r == -s) {
            expected = "    aa-bb=(a+b)(a-b) の形です。";
          } else if (t == -u && r == s) {
            expected = "    aa+2ab+bb=(a+b)^2 の形です。";
          } else if (t * u == r * s) {
            expected += "積は " + with_y(r * s, 2) + " で合っていますが，和は " + with_y(t + u, 1) +
                        " で，" + with_y(r + s, 1) + " ではありません。";
          } else if (t + u == r + s) {
            expected += "和は " + with_y(r + s, 1) + " で合っていますが，積は " + with_y(t * u, 2) +
                        " で，" + with_y(r * s, 2) + " ではありません。";
          } else {
            expected += "積は " + with_y(t * u, 2) + "，和は " + with_y(t + u, 1) + " です。積が " +
                        with_y(r * s, 2) + "，和が " + with_y(r + s, 1) + " になる２数を探します。";
          }
          EXPECT_EQ(judgement.diagnosis, expected);
          ++checked;
        }
      }
    }
  }
  EXPECT_GT(checked, 2000);
}

}  // namespace
}  // namespace plindor
