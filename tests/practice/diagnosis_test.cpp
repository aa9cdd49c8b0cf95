// The line that names the mistake of an answer not equal to the problem: each rule, and the
// first that applies where more than one does.
#include "practice/diagnosis.hpp"

#include <gtest/gtest.h>

#include <string>

#include "practice/judgement.hpp"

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
