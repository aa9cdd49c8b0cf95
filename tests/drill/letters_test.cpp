// The drill with other letters switched on: what it answers, what it says of what it does not
// take, that it changes nothing for expressions in x alone, and that every answer is true.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drill/drill.hpp"
#include "rules/answer_writer.hpp"
#include "tests/support/golden_sessions.hpp"
#include "tests/support/letter_polynomial.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using testing::ExactDecimal;
using testing::LetterPolynomial;
using testing::plus;
using testing::times;
using testing::typed_terms;

constexpr DrillOptions kLetters{.cross_method = false, .letters = true};
constexpr DrillOptions kLettersAndCrossMethod{.cross_method = true, .letters = true};

// A typed line and the answer line its pass with letters ends with.
struct AnswerLine {
  const char* typed;
  const char* answer_line;
};

void expect_answer_lines(std::span<const AnswerLine> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = testing::run_pass_on(c.typed, kLetters);
    EXPECT_EQ(testing::last_line(pass.screen), c.answer_line) << pass.screen;
  }
}

TEST(Letters, AnswersWithLetters) {
  const AnswerLine cases[] = {
      {"aa-9", "aa-9 = (a+ 3)(a-3)"},
      {"-4yy-3y", "-4yy-3y = -y( 4y+ 3)"},
      {"mm+4m", "mm+4m = m(m+ 4)"},
      {"xx+5xy+6yy", "xx+5xy+6yy = (x+ 3y)(x+ 2y)"},
      {"aa-bb", "aa-bb = (a+ b)(a-b)"},
      {"9xx-12xy+4yy", "9xx-12xy+4yy = ( 3x-2y)^2"},
      {"8xx+6xy", "8xx+6xy =  2x( 4x+ 3y)"},
      {"3axx-12a", "3axx-12a =  3a(x+ 2)(x-2)"},
      {"4xxy-36y", "4xxy-36y =  4y(x+ 3)(x-3)"},
      {"10xxy+50xy+60y", "10xxy+50xy+60y =  10y(x+ 3)(x+ 2)"},
      {"xyy+15xyz+54xzz", "xyy+15xyz+54xzz = x(y+ 9z)(y+ 6z)"},
      {"abcc+16abc+60ab", "abcc+16abc+60ab = ab(c+ 10)(c+ 6)"},
      {"2xxx-8x", "2xxx-8x =  2x(x+ 2)(x-2)"},
      {"5ax+10ay", "5ax+10ay =  5a(x+2y)"},
      {"2xxy-5xyy", "2xxy-5xyy = xy(2x-5y)"},
      {"a^3b+abcc", "a^3b+abcc = ab(aa+cc)"},
      {"15abbc-5abb", "15abbc-5abb =  5abb(3c-1)"},
      {"3xxy+6xy+9xyy", "3xxy+6xy+9xyy =  3xy(x+2+3y)"},
      {"yx+yy", "yx+yy = y(y+ x)"},  // the main letter is the one squared
      {"x*y-y^2", "x*y-y^2 = -y(y-x)"},
      {"A²-B²", "A²-B² = (a+ b)(a-b)"},
      {"ｘｘ＋５ｘｙ＋６ｙｙ", "ｘｘ＋５ｘｙ＋６ｙｙ = (x+ 3y)(x+ 2y)"},
      {"aa−6ab+9bb", "aa−6ab+9bb = (a-3b)^2"},
      {"-aa+ab+2bb", "-aa+ab+2bb = -(a+ b)(a-2b)"},
      {"xx-xy-2yy", "xx-xy-2yy = (x+ y)(x-2y)"},
      {"0.25aa-bb", "0.25aa-bb = ( 0.5a+ b)( 0.5a-b)"},
  };
  expect_answer_lines(cases);
}

TEST(Letters, TheCrossMethodWithTwoLetters) {
  const auto pass = testing::run_pass_on("2xx+3xy+yy", kLettersAndCrossMethod);
  EXPECT_NE(pass.screen.find("    1  y と 2  y で，  ad+bc は   3y   ○\n"), std::string::npos)
      << pass.screen;
  EXPECT_EQ(testing::last_line(pass.screen), "2xx+3xy+yy = (x+ y)( 2x+ y)");
}

TEST(Letters, TheLetterCommonFactorHasItsLines) {
  const auto pass = testing::run_pass_on("3axx-12a", kLetters);
  EXPECT_EQ(pass.screen,
            "数の共通因数を調べます。 3 がありました。\n"
            "    今後は3axx-12aを 3 で割った式で考えていきます。\n"
            "文字の共通因数を調べます。a がありました。\n"
            "    今後はaxx-4aをa で割った式で考えていきます。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
            "Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。\n"
            "## 答え ##\n"
            "3axx-12a =  3a(x+ 2)(x-2)\n");
  // Without a letter factor, no line of it.
  EXPECT_EQ(testing::run_pass_on("aa-9", kLetters).screen.find("文字の共通因数"),
            std::string::npos);
}

TEST(Letters, TextsNameTheMainLetter) {
  const struct {
    const char* typed;
    const char* line;
  } cases[] = {
      {"2aa-9", "    Ａの２乗の係数が何かの２乗ではないので、"},
      {"aa-9", "Ａの項がないので、aa-bb=(a+b)(a-b) を考えます。"},
      {"3bb+5b+1", "    Ｂの係数が何かの２乗ではないので、"},
      {"mm+5m+4", "    Ｍの係数が、Ｍの２乗の係数と数の積の２倍ではないので、できません。"},
      {"4pp+4p-3", "    Ｐの係数が１ではないので、"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_NE(testing::run_pass_on(c.typed, kLetters).screen.find(c.line), std::string::npos);
  }
}

TEST(Letters, TwoCubes) {
  const AnswerLine cases[] = {
      {"x^3-8", "x^3-8 = (x-2)(xx+2x+4)"},
      {"x^3+27", "x^3+27 = (x+ 3)(xx-3x+9)"},
      {"8a^3-1", "8a^3-1 = ( 2a-1)(4aa+2a+1)"},
      {"2x^3-16", "2x^3-16 =  2(x-2)(xx+2x+4)"},
      {"xxx+1", "xxx+1 = (x+ 1)(xx-x+1)"},
      {"8-x^3", "8-x^3 = -(x-2)(xx+2x+4)"},
      {"a^3+8b^3", "a^3+8b^3 = (a+ 2b)(aa-2ab+4bb)"},
      {"27y^3-x^3", "27y^3-x^3 = ( 3y-x)(9yy+3yx+xx)"},
      {"3x^4-24x", "3x^4-24x =  3x(x-2)(xx+2x+4)"},
      {"0.125m^3-1", "0.125m^3-1 = ( 0.5m-1)(0.25mm+0.5m+1)"},
      {"2x^3-4", "2x^3-4 =  2(x^3-2)"},
  };
  expect_answer_lines(cases);
  EXPECT_EQ(testing::run_pass_on("x^3-8", kLetters).screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) か aaa+bbb=(a+b)(aa-ab+bb) か "
            "aaa-bbb=(a-b)(aa+ab+bb) です。\n"
            "３乗の項があるので、aaa-bbb=(a-b)(aa+ab+bb) を考えます。\n"
            "## 答え ##\n"
            "x^3-8 = (x-2)(xx+2x+4)\n");
}

TEST(Letters, FourTerms) {
  const AnswerLine cases[] = {
      {"ab+a+b+1", "ab+a+b+1 = (a+ 1)(b+ 1)"},
      {"xy-x-y+1", "xy-x-y+1 = (x-1)(y-1)"},
      {"ax+ay-bx-by", "ax+ay-bx-by = (a-b)(x+ y)"},
      {"ax-by+ay-bx", "ax-by+ay-bx = (a-b)(x+ y)"},  // the first term's partner is the third
      {"2ab+2a+2b+2", "2ab+2a+2b+2 =  2(a+ 1)(b+ 1)"},
      {"6xy+4x-9y-6", "6xy+4x-9y-6 = ( 2x-3)( 3y+ 2)"},
      {"xx-yy+2y-1", "xx-yy+2y-1 = (x+ y-1)(x-y+ 1)"},
      {"xx+2xy+yy-9", "xx+2xy+yy-9 = (x+ y+ 3)(x+ y-3)"},
      {"4xx-yy+6y-9", "4xx-yy+6y-9 = ( 2x+ y-3)( 2x-y+ 3)"},
      {"1-aa+2ab-bb", "1-aa+2ab-bb = ( 1+ a-b)( 1-a+ b)"},
      // A factor of the grouping that is not of degree 1: finished, or taken on.
      {"x^3+xx+x+1", "x^3+xx+x+1 = (xx+ 1)(x+ 1)"},
      {"x^3-xx+x-1", "x^3-xx+x-1 = (xx+ 1)(x-1)"},
      {"xxy+xx+y+1", "xxy+xx+y+1 = (xx+ 1)(y+ 1)"},
      {"x^3+xx-x-1", "x^3+xx-x-1 = (x+ 1)^2(x-1)"},
      {"x^3-2xx-x+2", "x^3-2xx-x+2 = (x+ 1)(x-1)(x-2)"},
      {"x^3-x+xx-1", "x^3-x+xx-1 = (x+ 1)^2(x-1)"},  // the bracket taken on
      {"a^3+aab-abb-b^3", "a^3+aab-abb-b^3 = (a+ b)^2(a-b)"},
      {"2x^3+2xx-2x-2", "2x^3+2xx-2x-2 =  2(x+ 1)^2(x-1)"},
      {"-x^3-xx+x+1", "-x^3-xx+x+1 = -(x+ 1)^2(x-1)"},
      {"x^4+x^3-x-1", "x^4+x^3-x-1 = (x-1)(xx+ x+ 1)(x+ 1)"},
      // Two cubes that are not both cubes of whole numbers: finished, not taken on.
      {"3x^4-2x^3-6x+4", "3x^4-2x^3-6x+4 = (x^3-2)( 3x-2)"},
      {"2xxy^3-y^4-6xx+3y", "2xxy^3-y^4-6xx+3y = (y^3-3)( 2xx-y)"},
      {"2x^4+2x^3-16x-16", "2x^4+2x^3-16x-16 =  2(x-2)(xx+ 2x+ 4)(x+ 1)"},
      // A difference of squares beside a pair with one of its brackets.
      {"xx-yy+x+y", "xx-yy+x+y = (x+ y)(x-y+ 1)"},
      {"aa-bb-a-b", "aa-bb-a-b = (a+ b)(a-b-1)"},
      {"x+y+xx-yy", "x+y+xx-yy = (x+ y)(x-y+ 1)"},
      {"4xx-9yy+2x+3y", "4xx-9yy+2x+3y = ( 2x+ 3y)( 2x-3y+ 1)"},
      {"xx-yy+xz-yz", "xx-yy+xz-yz = (x-y)(x+ y+ z)"},
      {"(x-1)^2-(y+1)^2", "(x-1)^2-(y+1)^2 = (x+ y)(x-y-2)"},
      {"2xx-2yy+x+y", "2xx-2yy+x+y = (x+ y)( 2x-2y+ 1)"},  // the pair's own common factor
      {"x^3-xyy+xx+xy", "x^3-xyy+xx+xy = x(x+ y)(x-y+ 1)"},
  };
  expect_answer_lines(cases);
  EXPECT_EQ(testing::run_pass_on("aa-bb-a-b", kLetters).screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 4 です。組にして共通因数をくくり出すか，平方の形にまとめるかを考えます。\n"
            "項を２つずつ組にして，共通因数をくくり出します。\n"
            "    (a+b)(a-b)-(a+b)\n"
            "    共通因数 a+b をくくり出します。\n"
            "## 答え ##\n"
            "aa-bb-a-b = (a+ b)(a-b-1)\n");
  EXPECT_EQ(testing::run_pass_on("xy-x-y+1", kLetters).screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 4 です。組にして共通因数をくくり出すか，平方の形にまとめるかを考えます。\n"
            "項を２つずつ組にして，共通因数をくくり出します。\n"
            "    x(y-1)-(y-1)\n"
            "    共通因数 y-1 をくくり出します。\n"
            "## 答え ##\n"
            "xy-x-y+1 = (x-1)(y-1)\n");
  EXPECT_EQ(testing::run_pass_on("x^3+xx-x-1", kLetters).screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 4 です。組にして共通因数をくくり出すか，平方の形にまとめるかを考えます。\n"
            "項を２つずつ組にして，共通因数をくくり出します。\n"
            "    xx(x+1)-(x+1)\n"
            "    共通因数 x+1 をくくり出します。\n"
            "xx-1 を因数分解します。\n"
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
            "Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。\n"
            "    xx-1 = (x+ 1)(x-1)\n"
            "## 答え ##\n"
            "x^3+xx-x-1 = (x+ 1)^2(x-1)\n");
  EXPECT_EQ(testing::run_pass_on("xx-yy+2y-1", kLetters).screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 4 です。組にして共通因数をくくり出すか，平方の形にまとめるかを考えます。\n"
            "平方の形にまとめます。\n"
            "    xx-(y-1)^2\n"
            "そこで aa-bb=(a+b)(a-b) を考えます。\n"
            "## 答え ##\n"
            "xx-yy+2y-1 = (x+ y-1)(x-y+ 1)\n");
}

TEST(Letters, Substitution) {
  const AnswerLine cases[] = {
      {"(x+y)^2-5(x+y)+6", "(x+y)^2-5(x+y)+6 = (x+ y-2)(x+ y-3)"},
      {"(a-1)^2-4", "(a-1)^2-4 = (a+ 1)(a-3)"},
      {"(x-3)^2-2(x-3)-35", "(x-3)^2-2(x-3)-35 = (x+ 2)(x-10)"},
      {"(x+1)^2-(x+1)-12", "(x+1)^2-(x+1)-12 = (x+ 4)(x-3)"},
      {"(x+1)(x+1)-4", "(x+1)(x+1)-4 = (x+ 3)(x-1)"},
      // The group's negative, and the group beside a number, in the same letter.
      {"(x-y)^2+3(y-x)+2", "(x-y)^2+3(y-x)+2 = (x-y-1)(x-y-2)"},
      {"(x+y)(x+y+2)-8", "(x+y)(x+y+2)-8 = (x+ y+ 4)(x+ y-2)"},
      {"(x+y+1)(x+y-3)+4", "(x+y+1)(x+y-3)+4 = (x+ y-1)^2"},
      // Like terms of the group, gathered in the new letter.
      {"(x+y)^2-2(x+y)-3(x+y)+6", "(x+y)^2-2(x+y)-3(x+y)+6 = (x+ y-2)(x+ y-3)"},
      {"(a+b)^2+(a+b)^2-2", "(a+b)^2+(a+b)^2-2 =  2(a+ b+ 1)(a+ b-1)"},
      {"x⁴-1", "x⁴-1 = (xx+ 1)(x+ 1)(x-1)"},
      // A letter of the group as a factor of every term, taken out in the new letter's steps.
      {"y(x+y)^2+5y(x+y)+6y", "y(x+y)^2+5y(x+y)+6y = y(x+ y+ 3)(x+ y+ 2)"},
      {"y(x+y)^2+y", "y(x+y)^2+y = y(xx+ 2xy+ yy+ 1)"},
      {"x(x+1)^2-x", "x(x+1)^2-x = xx(x+ 2)"},  // raised digits, as a tablet's keyboard gives them
      {"(x+y)²-5(x+y)+6", "(x+y)²-5(x+y)+6 = (x+ y-2)(x+ y-3)"},
      {"(2x+1)^2-1", "(2x+1)^2-1 =  4x(x+ 1)"},
      {"x^4-5xx+4", "x^4-5xx+4 = (x+ 1)(x-1)(x+ 2)(x-2)"},
      {"x^4-2xx+1", "x^4-2xx+1 = (x+ 1)^2(x-1)^2"},
      {"(x+y)^2+2(x+y)+1", "(x+y)^2+2(x+y)+1 = (x+ y+ 1)^2"},
      {"x^4-1", "x^4-1 = (xx+ 1)(x+ 1)(x-1)"},
      {"2x^4-32", "2x^4-32 =  2(xx+ 4)(x+ 2)(x-2)"},
      {"x^5-x", "x^5-x = x(xx+ 1)(x+ 1)(x-1)"},
      {"a^4-3aa+2", "a^4-3aa+2 = (a+ 1)(a-1)(aa-2)"},
      // Fourth powers gathered into a difference of squares, and factors they leave.
      {"x^4+4", "x^4+4 = (xx+ 2x+ 2)(xx-2x+ 2)"},
      {"1+xx+x^4", "1+xx+x^4 = (xx+ x+ 1)(xx-x+ 1)"},
      {"x^4-11xx+1", "x^4-11xx+1 = (xx+ 3x-1)(xx-3x-1)"},
      {"4x^4+1", "4x^4+1 = ( 2xx+ 2x+ 1)( 2xx-2x+ 1)"},
      {"2x^5+2x^3+2x", "2x^5+2x^3+2x =  2x(xx+ x+ 1)(xx-x+ 1)"},
      {"x^6-1", "x^6-1 = (x+ 1)(x-1)(xx+ x+ 1)(xx-x+ 1)"},
      {"x^8-1", "x^8-1 = (x^4+ 1)(xx+ 1)(x+ 1)(x-1)"},
      {"x^5+x^4+4x+4", "x^5+x^4+4x+4 = (xx+ 2x+ 2)(xx-2x+ 2)(x+ 1)"},
      {"x^5+x^4+3x+3", "x^5+x^4+3x+3 = (x^4+ 3)(x+ 1)"},
      {"x^4+xxyy+y^4", "x^4+xxyy+y^4 = (xx+ xy+ yy)(xx-xy+ yy)"},
      {"4a^4+b^4", "4a^4+b^4 = ( 2aa+ 2ab+ bb)( 2aa-2ab+ bb)"},
      // The square of a letter beside other letters.
      {"x^4-y^4", "x^4-y^4 = (xx+ yy)(x+ y)(x-y)"},
      {"2a^4-2b^4", "2a^4-2b^4 =  2(aa+ bb)(a+ b)(a-b)"},
      {"x^4-5xxyy+4y^4", "x^4-5xxyy+4y^4 = (x+ y)(x-y)(x+ 2y)(x-2y)"},
      {"x^4-5xxy+4yy", "x^4-5xxy+4yy = (xx-y)(xx-4y)"},
      // A square beside an even power of another letter: a difference of squares, or finished.
      {"4xx-9y^6", "4xx-9y^6 = ( 2x+ 3y^3)( 2x-3y^3)"},
      {"x^8-y^8", "x^8-y^8 = (x^4+ y^4)(xx+ yy)(x+ y)(x-y)"},
      // The square of a product of letters, written as a new letter.
      {"xxyy-4", "xxyy-4 = (xy+ 2)(xy-2)"},
      {"8aabb-18", "8aabb-18 =  2( 2ab+ 3)( 2ab-3)"},
      {"x^3y^3-xy", "x^3y^3-xy = xy(xy+ 1)(xy-1)"},
      {"xxyy-z^4", "xxyy-z^4 = (xy+ zz)(xy-zz)"},
      {"9-xxyyzz", "9-xxyyzz = -(xyz+ 3)(xyz-3)"},
      {"2xx+2y^4", "2xx+2y^4 =  2(xx+y^4)"},
      // The common number with the sign of the square's coefficient, as for every quadratic.
      {"x^4-yy", "x^4-yy = -(y+ xx)(y-xx)"},
      {"9x^4-4yy", "9x^4-4yy = -( 2y+ 3xx)( 2y-3xx)"},
      {"44x^4-12yy", "44x^4-12yy = -4(3yy-11x^4)"},
      // Brackets that do not repeat are multiplied out first.
      {"(x+1)(x-3)+4", "(x+1)(x-3)+4 = (x-1)^2"},
      {"x(x+3)-10", "x(x+3)-10 = (x+ 5)(x-2)"},
      {"(a+b)(a-b)+2b-1", "(a+b)(a-b)+2b-1 = (a+ b-1)(a-b+ 1)"},
      {"(x+1)^2", "(x+1)^2 = (x+ 1)^2"},
      {"2(x+y)^2-4(x+y)-6", "2(x+y)^2-4(x+y)-6 =  2(x+ y+ 1)(x+ y-3)"},
      {"-(x+y)^2+5(x+y)-6", "-(x+y)^2+5(x+y)-6 = -(x+ y-2)(x+ y-3)"},
      // Letters outside the group's brackets stay beside the new letter.
      {"(a-b)^2-2(a-b)c+cc", "(a-b)^2-2(a-b)c+cc = (a-b-c)^2"},
      {"(x+y)^2+3(x+y)z+2zz", "(x+y)^2+3(x+y)z+2zz = (x+ y+ 2z)(x+ y+ z)"},
      {"zz-(x+y)^2", "zz-(x+y)^2 = (z+ x+ y)(z-x-y)"},
      {"a(x+y)+b(x+y)", "a(x+y)+b(x+y) = (x+ y)(a+ b)"},
      {"c(x+y)^2+c(x+y)", "c(x+y)^2+c(x+y) = c(x+ y)(x+ y+ 1)"},
      {"(a+b)^3-cc(a+b)", "(a+b)^3-cc(a+b) = (a+ b)(a+ b+ c)(a+ b-c)"},
      {"(x+y)^3+(x+y)zz", "(x+y)^3+(x+y)zz = (x+ y)(xx+ 2xy+ yy+ zz)"},
  };
  expect_answer_lines(cases);
  EXPECT_NE(testing::run_pass_on("(a-b)^2-2(a-b)c+cc", kLetters)
                .screen.find("a-b を D とおきます。\n    D の式にすると DD-2Dc+cc です。\n"),
            std::string::npos);
  // The new letter's expression has its own common factor, with the sign of its square.
  const struct {
    const char* typed;
    const char* lines;
  } common_factors[] = {
      {"2(x+y)^2-4(x+y)-6",
       "    A の式にすると 2AA-4A-6 です。\n"
       "数の共通因数を調べます。 2 がありました。\n"
       "    今後は2AA-4A-6を 2 で割った式で考えていきます。\n"
       "項の数を調べます。\n"},
      {"-(x+y)^2+5(x+y)-6",
       "    A の式にすると -AA+5A-6 です。\n"
       "数の共通因数を調べます。-1 がありました。\n"
       "    今後は-AA+5A-6を-1 で割った式で考えていきます。\n"
       "項の数を調べます。\n"},
      {"4-5xx-x^4",
       "    A の式にすると 4-5A-AA です。\n"
       "数の共通因数を調べます。-1 がありました。\n"
       "    今後は4-5A-AAを-1 で割った式で考えていきます。\n"
       "項の数を調べます。\n"},
  };
  for (const auto& c : common_factors) {
    const std::string screen = testing::run_pass_on(c.typed, kLetters).screen;
    EXPECT_NE(screen.find(c.lines), std::string::npos) << c.typed << "\n" << screen;
  }
  // Every step on the new letter's expression writes the new letter as a capital, and a new
  // letter within it is none of the line's letters either.
  const struct {
    const char* typed;
    const char* lines;
  } new_letters[] = {
      {"(x+y)^3+(x+y)",
       "文字の共通因数を調べます。A がありました。\n"
       "    今後はA^3+AをA で割った式で考えていきます。\n"},
      {"(x+1)^3+(x+1)^2-(x+1)-1", "    AA(A+1)-(A+1)\n    共通因数 A+1 をくくり出します。\n"},
      {"(x+y)^4-1",
       "AA を B とおきます。\n"},
      {"(x+y)^4-1",
       "B を AA にもどします。\n"
       "    (AA+ 1)(AA-1)\n"
       "AA-1 を因数分解します。\n"},
      {"(x+y)^4-1", "    AA-1 = (A+ 1)(A-1)\n"},
      {"(a+b)^4-1", "a+b を C とおきます。\n    C の式にすると C^4-1 です。\n"},
      {"(a+b)^4-1", "CC を D とおきます。\n    D の式にすると DD-1 です。\n"},
  };
  for (const auto& c : new_letters) {
    const std::string screen = testing::run_pass_on(c.typed, kLetters).screen;
    EXPECT_NE(screen.find(c.lines), std::string::npos) << c.typed << "\n" << screen;
  }
  EXPECT_EQ(testing::run_pass_on("x^4-1", kLetters).screen,
            "数の共通因数を調べます。ありませんでした。\n"
            "xx を A とおきます。\n"
            "    A の式にすると AA-1 です。\n"
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
            "Ａの項がないので、aa-bb=(a+b)(a-b) を考えます。\n"
            "    AA-1 = (A+ 1)(A-1)\n"
            "A を xx にもどします。\n"
            "    (xx+ 1)(xx-1)\n"
            "xx-1 を因数分解します。\n"
            "数の共通因数を調べます。ありませんでした。\n"
            "項の数を調べます。\n"
            "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
            "Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。\n"
            "    xx-1 = (x+ 1)(x-1)\n"
            "## 答え ##\n"
            "x^4-1 = (xx+ 1)(x+ 1)(x-1)\n");
  // A factor that comes twice is taken on once, and counted twice.
  const auto twice = testing::run_pass_on("x^4-2xx+1", kLetters);
  std::size_t taken_on = 0;
  for (auto at = twice.screen.find("を因数分解します。"); at != std::string::npos;
       at = twice.screen.find("を因数分解します。", at + 1)) {
    ++taken_on;
  }
  EXPECT_EQ(taken_on, 1U) << twice.screen;
  EXPECT_TRUE(twice.screen.ends_with("    xx-1 = (x+ 1)(x-1)\n## 答え ##\nx^4-2xx+1 = (x+ 1)^2(x-1)^2\n"))
      << twice.screen;
  // x^4+xx+1 has no factorisation in the new letter, but gathers into a difference of squares.
  EXPECT_TRUE(testing::run_pass_on("x^4+xx+1", kLetters)
                  .screen.ends_with("数の共通因数を調べます。ありませんでした。\n"
                                    "平方の形にまとめます。\n"
                                    "    (xx+1)^2-xx\n"
                                    "そこで aa-bb=(a+b)(a-b) を考えます。\n"
                                    "## 答え ##\n"
                                    "x^4+xx+1 = (xx+ x+ 1)(xx-x+ 1)\n"));
  EXPECT_NE(testing::run_pass_on("x^4-y^4", kLetters)
                .screen.find("    A の式にすると AA-y^4 です。\n"
                             "数の共通因数を調べます。ありませんでした。\n"
                             "項の数を調べます。\n"
                             "    項の数は 2 です。Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。\n"
                             "Ａの項がないので、aa-bb=(a+b)(a-b) を考えます。\n"
                             "    AA-y^4 = (A+ yy)(A-yy)\n"
                             "A を xx にもどします。\n"
                             "    (xx+ yy)(xx-yy)\n"),
            std::string::npos);
  EXPECT_NE(testing::run_pass_on("x^4+4y^4", kLetters)
                .screen.find("平方の形にまとめます。\n    (xx+2yy)^2-4xxyy\n"),
            std::string::npos);
  // 2x^4+3xx+1 factorises in the new letter only with the cross method, and says so.
  EXPECT_TRUE(testing::run_pass_on("2x^4+3xx+1", kLetters)
                  .screen.ends_with("たすき掛けを使うと因数分解できます。\n"));
  EXPECT_NE(testing::run_pass_on("x(x+3)-10", kLetters)
                .screen.find("かっこをはずして整理します。\n    xx+3x-10 になります。\n"),
            std::string::npos);
  // A group that comes once and is not squared is no substitution.
  EXPECT_EQ(testing::run_pass_on("(x+1)+3", kLetters).screen.find("とおきます"), std::string::npos);
}

// An answer whose sums the steps wrote as they went is the answer the writer would write from
// the sums themselves: with every power, the common factor, and the brackets of the factors
// taken on and of those finished as they came.
TEST(Letters, TheSumsWrittenByTheStepsAreTheWritersOwn) {
  const char* lines[] = {"x^4-5xx+4",      "x^4-1",          "2x^4-32",
                         "x^5-x",          "x^4-2xx+1",      "a^4-3aa+2",
                         "x^4-13xx+36",    "(x+y)^2-5(x+y)+6", "-(x+y)^2+5(x+y)-6",
                         "(x+y)^4-1",      "(a+b)^3-cc(a+b)", "xxx+xx-x-1",
                         "ax+ay-bx-by",    "(x+y)^2-zz",     "x^4-16",
                         "x^8-1",          "(x-1)^4-1"};
  int written = 0;
  for (const char* typed : lines) {
    SCOPED_TRACE(typed);
    const WorkingState state = work_pass(typed, kLetters);
    const auto* answer = std::get_if<Factorisation>(&state.outcome);
    ASSERT_NE(answer, nullptr);
    if (answer->kind != AnswerKind::polynomial_factors || answer->rest.empty()) continue;
    ++written;
    Factorisation from_the_sums = *answer;
    from_the_sums.rest.clear();
    EXPECT_EQ(factorised_form(state, *answer), factorised_form(state, from_the_sums));
  }
  EXPECT_GT(written, 8);
}

// What the drill does not take says why, and never that it cannot be factorised when it can.
TEST(Letters, WhatIsNotTakenSaysWhy) {
  const struct {
    const char* typed;
    const char* ending;
  } cases[] = {
      {"xx+3y", "２次の項と次数のちがう項があるので，使える公式がありません。\nこの式は扱えません。\n"},
      // Put back, the group's fifth power is of degree 10, beyond what the reader takes.
      {"-(aa-2)^7-(aa-2)^2y", "B を aa-2 にもどします。\nこの式は扱えません。\n"},
      // Put back, the common number would be 5·16777215, beyond the numbers kept exactly.
      {"-(5-16777215z^3)^2+25", "A を 5-16777215z^3 にもどします。\nこの式は扱えません。\n"},
      {"xxx+x+1", "３次以上の項があるので，使える公式がありません。\nこの式は扱えません。\n"},
      {"x^3y^3-1", "３次以上の項があるので，使える公式がありません。\nこの式は扱えません。\n"},
      // No difference of squares: an odd power beside the squared letters, a number no square.
      {"xxyy-zzz", "３次以上の項があるので，使える公式がありません。\nこの式は扱えません。\n"},
      {"xxyy-2", "３次以上の項があるので，使える公式がありません。\nこの式は扱えません。\n"},
      {"x^3-2", "    数の絶対値が何かの３乗ではないので、因数分解はできません。\n"},
      {"2x^3+y^3", "    Ｘの３乗の係数が何かの３乗ではないので、因数分解はできません。\n"},
      {"x^3-9y^3", "    Ｙの３乗の係数の絶対値が何かの３乗ではないので、因数分解はできません。\n"},
      {"0.5x^3-4", "    Ｘの３乗の係数が何かの３乗ではないので、この式は扱えません。\n"},
      {"ab+c", "文字が３つ以上あるので，使える公式がありません。\nこの式は扱えません。\n"},
      {"a+b", "２乗の項がないので，使える公式がありません。\nこの式は扱えません。\n"},
      {"ab+ac+b+c+1", "error 項が５つ以上ある。\nこの式は扱えません。\n"},
      {"ab+a+b+2",
       "    組にしても共通因数がなく，平方の形にもまとまらないので，使える公式がありません。\n"
       "この式は扱えません。\n"},
      {"x^3+xx+x+2",
       "    組にしても共通因数がなく，平方の形にもまとまらないので，使える公式がありません。\n"
       "この式は扱えません。\n"},
      // Grouped, but the factor taken on, x^4+4, is beyond the steps.
      {"2x^5+2x^4+3x+3", "A の式では因数分解できません。\nこの式は扱えません。\n"},
      {"0.5ab+a+b+2",
       "    組にしても共通因数がなく，平方の形にもまとまらないので，使える公式がありません。\n"
       "この式は扱えません。\n"},
      {"ab+2ab", "error 同類項がある。\nこの式は扱えません。\n"},
      {"abcde+1", "error 文字が５つ以上ある。\nこの式は扱えません。\n"},
      {"a^10+1", "error 指数が９より大きい。\nこの式は扱えません。\n"},
      // In x alone too: the reader of x would take them for no quadratic, and x^12-1 factorises.
      {"x^12-1", "error 指数が９より大きい。\nこの式は扱えません。\n"},
      {"x¹²-1", "error 指数が９より大きい。\nこの式は扱えません。\n"},
      {"x^10", "error 指数が９より大きい。\nこの式は扱えません。\n"},
      {"x^09-1", "error 読めない項がある。\nこの式は扱えません。\n"},
      {"(x+1)^10-1", "error 読めない項がある。\nこの式は扱えません。\n"},
      {"((x+1))^2-1", "error 読めない項がある。\nこの式は扱えません。\n"},
      // A number after a letter or a bracket is more likely a power mistyped than a product.
      {"(x+y)2-5(x+y)+6", "error 読めない項がある。\nこの式は扱えません。\n"},
      {"(x2+1)^2-4", "error 読めない項がある。\nこの式は扱えません。\n"},
      {"a^5a^5", "error 指数が９より大きい。\nこの式は扱えません。\n"},
      {"a+?", "error 読めない項がある。\nこの式は扱えません。\n"},
      {"2aa+3a+1", "    Ａの係数が何かの２乗ではないので、たすき掛けを使うと因数分解できます。\n"},
      {"6ab", "項の数が少なすぎます。\nこの式は扱えません。\n"},
      {"aa+a+1", "    すべて × なので、因数分解はできません。\n"},
      // No factorisation in a group x+y, nor then in x and y; (2x+1)^2+(2x+1)+2 is 2(2xx+3x+2).
      {"(x+y)^2+(x+y)+1", "    すべて × なので、A の式では因数分解できません。\n因数分解はできません。\n"},
      {"(x-3)^2+1", "    数が負の数ではないので、A の式では因数分解できません。\n因数分解はできません。\n"},
      {"(2x+1)^2+(2x+1)+2", "    すべて × なので、A の式では因数分解できません。\nこの式は扱えません。\n"},
      {"x^4+3", "    数が負の数ではないので、A の式では因数分解できません。\nこの式は扱えません。\n"},
      // Multiplied out to x alone: 3xx-10x-8 factorises with the cross method, 2xx-2x-3 not.
      {"(2x-1)^2-(x+3)^2", "    Ｘの係数が何かの２乗ではないので、たすき掛けを使うと因数分解できます。\n"},
      {"(x+1)(2x-3)-x", "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto pass = testing::run_pass_on(c.typed, kLetters);
    EXPECT_TRUE(pass.screen.ends_with(c.ending)) << pass.screen;
    EXPECT_FALSE(answered(pass.state));
  }
}

// True when the line has a letter other than x, in ASCII or full-width.
bool has_another_letter(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = [&](std::size_t at) {
      return at < line.size() ? static_cast<unsigned char>(line[at]) : 0;
    };
    char letter = 0;
    if (std::isalpha(byte(i)) != 0) letter = static_cast<char>(std::tolower(byte(i)));
    if (byte(i) == 0xEF && byte(i + 1) == 0xBC && byte(i + 2) >= 0xA1 && byte(i + 2) <= 0xBA) {
      letter = static_cast<char>('a' + byte(i + 2) - 0xA1);
    }
    if (byte(i) == 0xEF && byte(i + 1) == 0xBD && byte(i + 2) >= 0x81 && byte(i + 2) <= 0x9A) {
      letter = static_cast<char>('a' + byte(i + 2) - 0x81);
    }
    if (letter != 0 && letter != 'x') return true;
  }
  return false;
}

// The typed lines of an expression in x alone, or of none, that the drill shows the same way
// with other letters on: the golden sessions' and a table of every kind of line.
std::vector<std::string> lines_in_x() {
  std::vector<std::string> lines = {
      "",        "xx",      "x",        "5",         "+",        "xx+2xx",     "xx+3x-x",
      "x^1+1",   "x^",      "x^0",
      "xx+1+2",  "3x+2x",   "x^2-1",     "x²-1",     "XX-9",     "x+1)",
      "Xx-9",    "xx+x+1+2", "xx-16777217", "xx+0.1x", "0xx+xx",    "x*x-1",
      "xx-5x-6", "xx+?",    " xx-1",    "2xx+3x+1", "4xx+6x+2", "xx-2.25",
  };
  for (int a = -4; a <= 4; ++a) {
    for (int b = -6; b <= 6; ++b) {
      for (int c = -9; c <= 9; ++c) {
        lines.push_back(std::to_string(a) + "xx+" + std::to_string(b) + "x+" + std::to_string(c));
      }
    }
  }
  return lines;
}

TEST(Letters, ExpressionsInXAloneAreShownAsWithoutTheSwitch) {
  for (const bool cross_method : {false, true}) {
    for (const std::string& typed : lines_in_x()) {
      SCOPED_TRACE(typed);
      ASSERT_EQ(testing::run_pass_on(typed, {.cross_method = cross_method, .letters = true}).screen,
                testing::run_pass_on(typed, {.cross_method = cross_method, .letters = false}).screen);
    }
  }
  const auto sessions = testing::golden_sessions(PLINDOR_TRANSCRIPTS);
  ASSERT_FALSE(sessions.empty());
  for (const auto& session : sessions) {
    if (session.practice()) continue;
    SCOPED_TRACE(session.name);
    DrillOptions options = session.options();
    options.letters = true;
    const bool in_x = std::none_of(session.typed_lines.begin(), session.typed_lines.end(),
                                   has_another_letter);
    if (in_x) {
      EXPECT_EQ(testing::run_dialogue(session.typed_lines, false, options), session.screen);
    }
    for (const std::string& typed : session.typed_lines) {
      if (has_another_letter(typed)) continue;
      SCOPED_TRACE(typed);
      EXPECT_EQ(testing::run_pass_on(typed, options).screen,
                testing::run_pass_on(typed, session.options()).screen);
    }
  }
}

LetterPolynomial monomial(int number, int m_power, int n_power, char m, char n) {
  testing::Powers powers{};
  powers[static_cast<std::size_t>(m - 'a')] += m_power;
  powers[static_cast<std::size_t>(n - 'a')] += n_power;
  LetterPolynomial p;
  if (number != 0) p[powers] = number;
  return p;
}

// Checks one pass: an answer multiplies out to the problem, has the whole common factor out
// and only finished brackets; a problem that factorises gets no verdict that it cannot be
// (but an expression in x alone keeps, without the cross method, the drill's own verdict).
void check_truth(const LetterPolynomial& problem, bool factorises, bool cross_method,
                 bool x_alone, int& answered_count) {
  const std::string typed = typed_terms(problem);
  SCOPED_TRACE(typed + (cross_method ? " with the cross method" : ""));
  const auto pass =
      testing::run_pass_on(typed, {.cross_method = cross_method, .letters = true});
  const auto answer = testing::answer_of(pass.screen);
  if (!answer) {
    ASSERT_FALSE(factorises && !(x_alone && !cross_method) &&
                 pass.screen.ends_with("因数分解はできません。\n"))
        << pass.screen;
    ASSERT_FALSE(cross_method && factorises) << pass.screen;
    return;
  }
  ++answered_count;
  const auto form = testing::factors_of(*answer);
  ASSERT_TRUE(form) << *answer;
  ASSERT_EQ(testing::product_of(*form), problem) << *answer;
  for (const auto& bracket : form->brackets) {
    ASSERT_TRUE(testing::is_finished_bracket(bracket)) << *answer;
  }
}

// Every k·m^i·n^j·(am + bn)(cm + dn) and k·(am² + bmn + cn²) in small ranges, in one letter
// (n for the number 1) and in two, with and without the cross method.
TEST(Letters, EveryAnswerIsTrueAndFinished) {
  int answered_count = 0;
  const std::pair<char, char> letter_pairs[] = {{'x', 'y'}, {'a', 'b'}, {'n', 'm'}};
  for (const auto& [m, n] : letter_pairs) {
    for (const bool two_letters : {false, true}) {
      // In one letter, the second "letter" is the number 1.
      const auto term = [&](int number, int m_power, int n_power) {
        return monomial(number, m_power, two_letters ? n_power : 0, m, n);
      };
      for (const int k : {1, -1, 2, -3}) {
        for (const auto& [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          const LetterPolynomial outside = term(k, i, j);
          const bool x_alone = m == 'x' && !two_letters && i == 0;
          for (int a = 1; a <= 3; ++a) {
            for (int b = -3; b <= 3; ++b) {
              for (int c = 1; c <= 2; ++c) {
                for (int d = -3; d <= 3; ++d) {
                  const LetterPolynomial first = plus(term(a, 1, 0), term(b, 0, 1));
                  const LetterPolynomial second = plus(term(c, 1, 0), term(d, 0, 1));
                  const LetterPolynomial problem = times(outside, times(first, second));
                  if (problem.size() < 2 || (!two_letters && j == 1)) continue;
                  for (const bool cross_method : {false, true}) {
                    check_truth(problem, true, cross_method, x_alone, answered_count);
                  }
                }
              }
            }
          }
          for (int a = 1; a <= 3; ++a) {
            for (int b = -4; b <= 4; ++b) {
              for (int c = -4; c <= 4; ++c) {
                const LetterPolynomial quadratic =
                    plus(plus(term(a, 2, 0), term(b, 1, 1)), term(c, 0, 2));
                const LetterPolynomial problem = times(outside, quadratic);
                if (problem.size() < 2 || (!two_letters && j == 1)) continue;
                const bool factorises = [&] {
                  const int discriminant = b * b - 4 * a * c;
                  for (int r = 0; r * r <= discriminant; ++r) {
                    if (r * r == discriminant) return true;
                  }
                  return false;
                }();
                for (const bool cross_method : {false, true}) {
                  check_truth(problem, factorises || i + j > 0 || k * k > 1, cross_method,
                              x_alone, answered_count);
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(answered_count, 10000);
}

// Every k·(a·m + b·n)(c·p + d·q), k·(a·m² + b·n²)(c·m + d·n) of four terms (n, q letters or 1)
// and k·(±(a·m + b·n)² ∓ (c·p)²) of four terms, and a difference of squares beside a multiple of
// one of its brackets: each is answered, multiplied out to the problem and finished.
TEST(Letters, EveryAnswerOfFourTermsIsTrueAndFinished) {
  int answered_count = 0;
  const std::array<char, 4> letter_sets[] = {
      {'a', '\0', 'b', '\0'}, {'x', '\0', 'y', 'z'}, {'a', 'b', 'x', 'y'}, {'p', 'q', 'm', '\0'}};
  const auto term = [](int number, char letter, int power) {
    return letter == '\0' ? monomial(number, 0, 0, 'a', 'a') : monomial(number, power, 0, letter, letter);
  };
  const auto check = [&](const LetterPolynomial& problem) {
    if (problem.size() != 4) return;
    check_truth(problem, true, false, false, answered_count);
    const auto pass = testing::run_pass_on(typed_terms(problem), kLetters);
    EXPECT_TRUE(answered(pass.state)) << pass.screen;
  };
  for (const auto& [m, n, p, q] : letter_sets) {
    for (const int k : {1, -1, 2}) {
      for (int a = 1; a <= 3; ++a) {
        for (int b = -3; b <= 3; ++b) {
          for (int c = 1; c <= 3; ++c) {
            for (int d = -3; d <= 3; ++d) {
              if (b == 0 || d == 0 || std::gcd(a, b) != 1 || std::gcd(c, d) != 1) continue;
              const LetterPolynomial first = plus(term(a, m, 1), term(b, n, 1));
              check(times(term(k, '\0', 0), times(first, plus(term(c, p, 1), term(d, q, 1)))));
              // (a·m³ + b·n³)(c·p + d·q): two cubes, finished unless both are cubes.
              check(times(term(k, '\0', 0),
                          times(plus(term(a, m, 3), term(b, n, 3)), plus(term(c, p, 1), term(d, q, 1)))));
              if (p == '\0' || std::gcd(std::gcd(a, b), c) != 1) continue;
              // (a·m² + b·n²)(c·m + d·n): a factor not of degree 1, finished or taken on.
              check(times(term(k, '\0', 0),
                          times(plus(term(a, m, 2), term(b, n, 2)), plus(term(c, m, 1), term(d, n, 1)))));
              const LetterPolynomial square = times(first, first);
              for (const int sign : {1, -1}) {
                check(times(term(k * sign, '\0', 0),
                            plus(square, term(-c * c, p, 2))));
              }
            }
          }
        }
      }
    }
  }
  // (a·m + b·n)(k·(a·m - b·n) + f) for a number or a letter term f: a difference of squares
  // beside f times one of its brackets.
  for (const auto& [m, n] : {std::pair{'x', 'y'}, {'a', 'b'}}) {
    for (int a = 1; a <= 3; ++a) {
      for (int b = -3; b <= 3; ++b) {
        if (b == 0 || std::gcd(a, b) != 1) continue;
        for (const int k : {1, 2, -3}) {
          for (int f = -3; f <= 3; ++f) {
            for (const char letter : {'\0', 'z'}) {
              if (f == 0) continue;
              const LetterPolynomial other = times(term(k, '\0', 0), plus(term(a, m, 1), term(-b, n, 1)));
              check(times(plus(term(a, m, 1), term(b, n, 1)), plus(other, term(f, letter, 1))));
            }
          }
        }
      }
    }
  }
  EXPECT_GT(answered_count, 1000);
}

// Every k·(G + p)(G + q) typed in the group G, every k·(m² + p)(m² + q) multiplied out, and
// powers of groups that leave a quadratic with no factorisation: each is answered, multiplied
// out to the problem and finished.
TEST(Letters, EveryAnswerOfASubstitutionIsTrueAndFinished) {
  int answered_count = 0;
  const auto check = [&](const std::string& typed) {
    SCOPED_TRACE(typed);
    const auto problem = testing::expand(typed);
    ASSERT_TRUE(problem);
    const auto pass = testing::run_pass_on(typed, kLetters);
    const auto answer = testing::answer_of(pass.screen);
    ASSERT_TRUE(answer) << pass.screen;
    ++answered_count;
    const auto form = testing::factors_of(*answer);
    ASSERT_TRUE(form) << *answer;
    ASSERT_EQ(testing::product_of(*form), *problem) << *answer;
    for (const auto& bracket : form->brackets) {
      ASSERT_TRUE(testing::is_finished_bracket(bracket)) << *answer;
    }
  };
  const char* groups[] = {"x+y", "x-3", "a-1", "2x+1", "a-b", "m+2n"};
  for (const char* group : groups) {
    for (const int k : {1, -1, 2}) {
      for (int p = -4; p <= 4; ++p) {
        for (int q = p; q <= 4; ++q) {
          // k·(G² + (p+q)·G + pq), the middle and constant terms left out where they are 0.
          std::string typed = (k == -1 ? "-" : k == 1 ? "" : std::to_string(k)) + "(" + group + ")^2";
          const int middle = k * (p + q);
          const int constant = k * p * q;
          if (middle != 0) {
            typed += (middle > 0 ? "+" : "-") +
                     (std::abs(middle) == 1 ? std::string() : std::to_string(std::abs(middle))) +
                     "(" + group + ")";
          }
          if (constant != 0) typed += (constant > 0 ? "+" : "") + std::to_string(constant);
          if (middle == 0 && constant == 0) continue;
          check(typed);
        }
      }
    }
  }
  for (const char m : {'x', 'a'}) {
    for (const int k : {1, -1, 3}) {
      for (int p = -4; p <= 4; ++p) {
        for (int q = p; q <= 4; ++q) {
          const LetterPolynomial problem =
              times(monomial(k, 0, 0, m, m), times(plus(monomial(1, 2, 0, m, m), monomial(p, 0, 0, m, m)),
                                                  plus(monomial(1, 2, 0, m, m), monomial(q, 0, 0, m, m))));
          if (problem.size() < 2) continue;
          check(typed_terms(problem));
        }
      }
    }
  }
  // A quadratic in a group of degree 1 that has no factorisation (A²+1 for A = x+y) has none
  // once the group is put back, as that is a change of letters that can be undone: the answer
  // is finished with it.
  const char* shapes[] = {"(G)^3+(G)", "2(G)^3+6(G)", "-(G)^3-5(G)", "(G)^3-8",
                          "(G)^3+27",  "(G)^4-1",     "(G)^4-16",    "-(G)^4+1"};
  for (const std::string group : {"x+y", "a-b", "m+2n", "2x+1", "x-3"}) {
    for (const std::string shape : shapes) {
      std::string typed = shape;
      for (auto at = typed.find('G'); at != std::string::npos; at = typed.find('G', at)) {
        typed.replace(at, 1, group);
      }
      check(typed);
    }
  }
  // k·(G + p·u)(G + q·u) for a letter u outside the group's brackets, and the shapes above
  // with u beside the group.
  const struct {
    const char* group;
    const char* other;
  } beside[] = {{"x+y", "z"}, {"a-b", "c"}, {"m+2n", "x"}, {"2x+1", "y"}};
  for (const auto& [group, other] : beside) {
    const std::string g = std::string("(") + group + ")";
    const std::string u = other;
    for (const int k : {1, -1, 2}) {
      for (int p = -3; p <= 3; ++p) {
        for (int q = p; q <= 3; ++q) {
          const auto coefficient = [](int c, bool first) {
            if (c == 1) return std::string(first ? "" : "+");
            if (c == -1) return std::string("-");
            return (c > 0 && !first ? "+" : "") + std::to_string(c);
          };
          std::string typed = coefficient(k, true) + g + "^2";
          if (k * (p + q) != 0) typed += coefficient(k * (p + q), false) + g + u;
          if (k * p * q != 0) typed += coefficient(k * p * q, false) + u + u;
          if (p + q == 0 && p * q == 0) continue;
          check(typed);
        }
      }
    }
    for (const std::string shape : {"U(G)^2-U(G)", "UU-(G)^2", "2U(G)^2-8U", "(G)^3+(G)UU",
                                    "(G)^3-UU(G)", "-(G)^2+U(G)", "U(G)^3+2UU(G)"}) {
      std::string typed;
      for (const char c : shape) {
        typed += c == 'G' ? std::string(group) : c == 'U' ? u : std::string(1, c);
      }
      check(typed);
    }
  }
  // (G + r)(G + s) typed with the group reversed in its middle term (3(y-x) beside (x-y)^2),
  // and typed as (G)(G + r + s) + rs.
  const auto signed_number = [](int c) { return (c < 0 ? "" : "+") + std::to_string(c); };
  for (const auto& [group, reversed] :
       {std::pair{"x-y", "y-x"}, {"a-1", "1-a"}, {"2x-3", "3-2x"}, {"x+y", "-x-y"}}) {
    for (int r = -3; r <= 3; ++r) {
      for (int s = r; s <= 3; ++s) {
        if (r + s == 0 || r * s == 0) continue;
        check(std::string("(") + group + ")^2" + signed_number(-(r + s)) + "(" + reversed + ")" +
              signed_number(r * s));
        if (std::string_view(group) == "x+y") {
          check(std::string("(") + group + ")(" + group + signed_number(r + s) + ")" +
                signed_number(r * s));
        }
      }
    }
  }
  // k·v·(G + p)(G + q) typed in G, for a letter v of the group: v is a common factor.
  for (const auto& [group, factor] : {std::pair{"x+y", "y"}, {"a-b", "a"}, {"2x+1", "x"},
                                      {"m+2n", "nn"}}) {
    const std::string g = std::string("(") + group + ")";
    for (const int k : {1, -2}) {
      for (int p = -3; p <= 3; ++p) {
        for (int q = p; q <= 3; ++q) {
          const auto times_factor = [&](int c, bool first) {
            const std::string sign = c < 0 ? "-" : first ? "" : "+";
            return sign + (std::abs(c) == 1 ? std::string() : std::to_string(std::abs(c))) + factor;
          };
          std::string typed = times_factor(k, true) + g + "^2";
          if (k * (p + q) != 0) typed += times_factor(k * (p + q), false) + g;
          if (k * p * q != 0) typed += times_factor(k * p * q, false);
          if (p + q == 0 && p * q == 0) continue;
          check(typed);
        }
      }
    }
  }
  EXPECT_GT(answered_count, 700);
}

// Every k·(p·m² + e·m + d)(p·m² - e·m + d), which gathers into a difference of squares or
// factorises in m², and every m⁴ + b·m² + c in a range: each answer is true and finished, and
// no verdict says that what factorises cannot be.
TEST(Letters, EveryAnswerOfFourthPowersIsTrueAndFinished) {
  int answered_count = 0;
  // In x alone, in a alone (n the number 1), and in x and y.
  const std::pair<char, char> letter_pairs[] = {{'x', '\0'}, {'a', '\0'}, {'x', 'y'}};
  for (const auto& [m, n] : letter_pairs) {
    // number·m^power·n^(degree - power).
    const auto term = [&](int number, int power, int degree) {
      return n == '\0' ? monomial(number, power, 0, m, m)
                       : monomial(number, power, degree - power, m, n);
    };
    for (const int k : {1, -1, 3}) {
      for (int p = 1; p <= 2; ++p) {
        for (int e = 0; e <= 3; ++e) {
          for (int d = -3; d <= 3; ++d) {
            if (d == 0) continue;
            const LetterPolynomial square = plus(term(p, 2, 2), term(d, 0, 2));
            const LetterPolynomial problem =
                times(term(k, 0, 0),
                      times(plus(square, term(e, 1, 2)), plus(square, term(-e, 1, 2))));
            for (const bool cross_method : {false, true}) {
              check_truth(problem, true, cross_method, false, answered_count);
            }
          }
        }
      }
    }
    for (int b = -12; b <= 12; ++b) {
      for (int c = -12; c <= 12; ++c) {
        if (c == 0) continue;
        const LetterPolynomial problem =
            plus(plus(term(1, 4, 4), term(b, 2, 4)), term(c, 0, 4));
        check_truth(problem, false, false, false, answered_count);
      }
    }
  }
  // k·(x² + d·yʲ)(x² + d'·yʲ): the square of x as a new letter beside y.
  for (const int j : {1, 2}) {
    for (const int k : {1, -2}) {
      for (int d = -3; d <= 3; ++d) {
        for (int other = d; other <= 3; ++other) {
          if (d == 0 || other == 0) continue;
          const LetterPolynomial problem =
              times(monomial(k, 0, 0, 'x', 'y'),
                    times(plus(monomial(1, 2, 0, 'x', 'y'), monomial(d, 0, j, 'x', 'y')),
                          plus(monomial(1, 2, 0, 'x', 'y'), monomial(other, 0, j, 'x', 'y'))));
          check_truth(problem, true, false, false, answered_count);
        }
      }
    }
  }
  // a·y² + c·x^2j: a difference of squares when -ac is a square, else finished.
  for (const int a : {1, -1, 4, -9, 11}) {
    for (const int c : {1, -1, -4, 9, -3, 2}) {
      for (const int j : {2, 3}) {
        const LetterPolynomial problem =
            plus(monomial(a, 0, 2, 'x', 'y'), monomial(c, 2 * j, 0, 'x', 'y'));
        int root = 0;
        while (root * root < -a * c) ++root;
        check_truth(problem, root * root == -a * c && root > 0, false, false, answered_count);
      }
    }
  }
  // (x + q)(x⁴ + c), grouped: the fourth powers a finished factor, gathered or taken on.
  for (const int q : {1, -2, 3}) {
    for (const int c : {1, 3, -3, 4, -4, 5, 64}) {
      const LetterPolynomial problem =
          times(plus(monomial(1, 1, 0, 'x', 'y'), monomial(q, 0, 0, 'x', 'y')),
                plus(monomial(1, 4, 0, 'x', 'y'), monomial(c, 0, 0, 'x', 'y')));
      check_truth(problem, true, false, false, answered_count);
      EXPECT_TRUE(answered(testing::run_pass_on(typed_terms(problem), kLetters).state))
          << typed_terms(problem);
    }
  }
  EXPECT_GT(answered_count, 300);
}

// Every k·m^i·(A·m³ + B·n³) with A, B from ±1 to ±4 cubed or not, in one letter (n³ = 1) and in
// two: the cubes are answered and true, and the rest never gets a verdict when it factorises.
TEST(Letters, EveryAnswerOfCubesIsTrueAndFinished) {
  int answered_count = 0;
  const auto is_cube = [](int value) {
    for (int r = 0; r * r * r <= std::abs(value); ++r) {
      if (r * r * r == std::abs(value)) return true;
    }
    return false;
  };
  const std::pair<char, char> letter_pairs[] = {{'x', 'y'}, {'a', 'b'}, {'n', 'm'}};
  for (const auto& [m, n] : letter_pairs) {
    for (const bool two_letters : {false, true}) {
      for (const int k : {1, -1, 2, -3}) {
        for (const int i : {0, 1}) {
          for (int a = 1; a <= 4; ++a) {
            for (int b = -4; b <= 4; ++b) {
              for (const bool cubes : {true, false}) {
                if (b == 0) continue;
                const int A = cubes ? a * a * a : a + 1;
                const int B = cubes ? b * b * b : b;
                const LetterPolynomial problem = times(
                    monomial(k, i, 0, m, n),
                    plus(monomial(A, 3, 0, m, n), monomial(B, 0, two_letters ? 3 : 0, m, n)));
                const int content = std::gcd(A, B);
                const bool factorises =
                    k * k > 1 || i > 0 || content > 1 || (is_cube(A / content) && is_cube(B / content));
                for (const bool cross_method : {false, true}) {
                  check_truth(problem, factorises, cross_method, false, answered_count);
                }
                if (cubes) {
                  const auto pass = testing::run_pass_on(typed_terms(problem), kLetters);
                  EXPECT_TRUE(answered(pass.state)) << pass.screen;
                }
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(answered_count, 1000);
}

}  // namespace
}  // namespace plindor
