/*
 * Judges typed answers to problems in several letters. The tables set a problem through
 * check_problem, as a teacher's file would, and compare the verdict and line of judge_answer with
 * fixed ones. The sweeps build thousands of problems, let the drill work each one, and type its
 * own answer back, which must be right, along with spoilt forms of it, which must not be. The
 * second sweep checks the drill against the separate polynomial arithmetic in tests/support.
 * Problems the drill leaves unanswered are passed over, so each sweep also demands a least number
 * of answered ones.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/letter_reader.hpp"
#include "drill/drill.hpp"
#include "practice/judgement.hpp"
#include "practice/problem_file.hpp"
#include "rules/answer_writer.hpp"
#include "tests/support/letter_polynomial.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

const std::string kRight = "    正解です。";
// Only the start of the line: the tables add what can still be taken out or which factor still
// splits, and check_answered_shape cuts this start off again to get at the factor named.
const std::string kUnfinished = "    まだ因数分解できます。";

// The problem a teacher's file sets for the line, with other letters switched on.
Problem set_problem(std::string_view text, bool cross_method = false) {
  auto checked = check_problem(text, {.cross_method = cross_method, .letters = true});
  // check_problem gives either the problem or the reason for refusing it. ADD_FAILURE records the
  // reason without leaving the function, so an empty problem is returned, and expect_judged tests
  // in_letters before it judges.
  if (auto* reason = std::get_if<std::string>(&checked)) {
    ADD_FAILURE() << text << ": " << *reason;
    return {};
  }
  // The move lets the problem be taken out of the variant instead of copied; checked is not used
  // after this.
  return std::get<Problem>(std::move(checked));
}

// Other letters are switched on here just as in set_problem, so a problem is judged under the same
// option it was set with.
Judgement judge(const Problem& problem, std::string_view typed) {
  return judge_answer(problem, TypedLine{std::string(typed)}, {.letters = true});
}

// An answer to a problem a file sets, and the verdict and line it is judged with.
struct JudgedAnswer {
  const char* problem;
  const char* typed;
  Verdict verdict;
  std::string line;
};

// Taking a span lets tables of different lengths share one loop. The ASSERT inside leaves this
// function, so a problem that cannot be set ends its table there, while a wrong verdict or line is
// reported and the next row still runs.
void expect_judged(std::span<const JudgedAnswer> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " answered " + c.typed);
    const Problem problem = set_problem(c.problem);
    ASSERT_TRUE(problem.in_letters);
    const Judgement judgement = judge(problem, c.typed);
    EXPECT_EQ(judgement.verdict, c.verdict);
    EXPECT_EQ(judgement.line, c.line);
  }
}

// The unfinished rows for 3axx-12a fix three wordings by what the brackets still hold: 3x+6 gives
// the number 3, ax+2a gives the letter a, and 3ax+6a gives 3a as one common factor. A line may
// also repeat the problem before an equals sign or end in =0, and capitals and full-width signs
// read as their plain forms.
TEST(LetterJudgement, JudgesEachFormALearnerWrites) {
  const JudgedAnswer cases[] = {
      {"xx+5xy+6yy", "(x+2y)(x+3y)", Verdict::right, kRight},
      {"xx+5xy+6yy", "(x+3y)(x+2y)", Verdict::right, kRight},
      {"xx+5xy+6yy", "(3y+x)(2y+x)", Verdict::right, kRight},
      {"xx+5xy+6yy", "(x+y*2)(X+3Y)", Verdict::right, kRight},
      {"xx+5xy+6yy", "（ｘ＋２ｙ）×（ｘ＋３ｙ）", Verdict::right, kRight},
      {"xx+5xy+6yy", "(-x-2y)(-x-3y)", Verdict::right, kRight},
      {"xx+5xy+6yy", "xx+5xy+6yy = (x+ 3y)(x+ 2y)", Verdict::right, kRight},
      {"xx+5xy+6yy", "(x+2y)(x+3y)=0", Verdict::right, kRight},
      {"xx+5xy+6yy", "(x+y)(x+6y)", Verdict::not_equal,
       "    展開すると xx+7xy+6yy になり，問題の式と違います。"},
      {"xx+5xy+6yy", "xx+5xy+6yy", Verdict::unfinished,
       kUnfinished + "xx+5xy+6yy はさらに因数分解できます。"},
      {"xx+5xy+6yy", "(x+2z)(x+3y)", Verdict::unreadable, "error 問題にない文字がある。"},
      {"xx+5xy+6yy", "できない", Verdict::factorises, "    この式は因数分解できます。"},
      {"3axx-12a", "3a(x+2)(x-2)", Verdict::right, kRight},
      {"3axx-12a", "-3a(2-x)(x+2)", Verdict::right, kRight},
      {"3axx-12a", "(x-2)*a*(x+2)*3", Verdict::right, kRight},
      {"3axx-12a", "3A(X+2)(X-2)", Verdict::right, kRight},
      {"3axx-12a", "a(3x+6)(x-2)", Verdict::unfinished, kUnfinished + "数の共通因数 3 がくくり出せます。"},
      {"3axx-12a", "3(ax+2a)(x-2)", Verdict::unfinished,
       kUnfinished + "文字の共通因数 a がくくり出せます。"},
      {"3axx-12a", "(3ax+6a)(x-2)", Verdict::unfinished, kUnfinished + "共通因数 3a がくくり出せます。"},
      {"3axx-12a", "3a(xx-4)", Verdict::unfinished, kUnfinished + "xx-4 はさらに因数分解できます。"},
      {"3axx-12a", "3(axx-4a)", Verdict::unfinished,
       kUnfinished + "文字の共通因数 a がくくり出せます。"},
      {"3axx-12a", "3a(x+2)(x+2)", Verdict::not_equal,
       "    展開すると 3axx+12ax+12a になり，問題の式と違います。"},
      {"-aa+9", "-(a-3)(a+3)", Verdict::right, kRight},
      {"-aa+9", "(3-a)(3+a)", Verdict::right, kRight},
      {"-aa+9", "(a-3)(a+3)", Verdict::not_equal, "    展開すると aa-9 になり，問題の式と違います。"},
      {"-aa+9", "(x-3)(x+3)", Verdict::unreadable, "error 問題にない文字がある。"},
      {"aa-5a-6", "(a+1)(a-6)", Verdict::right, kRight},
      {"a^3b+abcc", "ab(aa+cc)", Verdict::right, kRight},
      {"a^3b+abcc", "ab(a²+c^2)", Verdict::right, kRight},
      {"a^3b+abcc", "a^3b+abcc = ab(aa+cc)", Verdict::right, kRight},
      {"a^3b+abcc", "a(aab+bcc)", Verdict::unfinished,
       kUnfinished + "文字の共通因数 b がくくり出せます。"},
      {"a^3b+abcc", "できない", Verdict::factorises, "    この式は因数分解できます。"},
      {"xyy+15xyz+54xzz", "x(y+9z)(y+6z)", Verdict::right, kRight},
      {"xyy+15xyz+54xzz", "x(yy+15yz+54zz)", Verdict::unfinished,
       kUnfinished + "yy+15yz+54zz はさらに因数分解できます。"},
      {"xyy+15xyz+54xzz", "(xy+9xz)(y+6z)", Verdict::unfinished,
       kUnfinished + "文字の共通因数 x がくくり出せます。"},
      {"5ax+10ay", "5a(x+2y)", Verdict::right, kRight},
      {"5ax+10ay", "5(ax+2ay)", Verdict::unfinished, kUnfinished + "文字の共通因数 a がくくり出せます。"},
      {"9xx-12xy+4yy", "(3x-2y)^2", Verdict::right, kRight},
      {"9xx-12xy+4yy", "(2y-3x)²", Verdict::right, kRight},
      {"9xx-12xy+4yy", "(3x-2y)(3x-2y)", Verdict::right, kRight},
      {"9xx-12xy+4yy", "(3x+2y)(3x-2y)", Verdict::not_equal,
       "    展開すると 9xx-4yy になり，問題の式と違います。"},
      {"4xxy-36y", "4y(x+3)(x-3)", Verdict::right, kRight},
      {"4xxy-36y", "2y(2x+6)(x-3)", Verdict::unfinished, kUnfinished + "数の共通因数 2 がくくり出せます。"},
      {"2xxx-8x", "2x(x+2)(x-2)", Verdict::right, kRight},
      {"2xxx-8x", "2x(xx-4)", Verdict::unfinished, kUnfinished + "xx-4 はさらに因数分解できます。"},
      {"3xxy+6xy+9xyy", "3xy(x+2+3y)", Verdict::right, kRight},
      {"3xxy+6xy+9xyy", "3xy(x+3y+2)", Verdict::right, kRight},
      {"3xxy+6xy+9xyy", "xy(3x+6+9y)", Verdict::unfinished,
       kUnfinished + "数の共通因数 3 がくくり出せます。"},
      {"mm+4m", "m(m+4)", Verdict::right, kRight},
      {"8xx+6xy", "2x(4x+3y)", Verdict::right, kRight},
      {"10xxy+50xy+60y", "10y(x+2)(x+3)", Verdict::right, kRight},
      {"abcc+16abc+60ab", "ab(c+6)(c+10)", Verdict::right, kRight},
      {"2xxy-5xyy", "xy(2x-5y)", Verdict::right, kRight},
      {"15abbc-5abb", "5abb(3c-1)", Verdict::right, kRight},
      {"15abbc-5abb", "5ab(3bc-b)", Verdict::unfinished,
       kUnfinished + "文字の共通因数 b がくくり出せます。"},
      {"-4yy-3y", "-y(4y+3)", Verdict::right, kRight},
      {"-4yy-3y", "y(-4y-3)", Verdict::right, kRight},
      {"xx+xy+yy", "できない", Verdict::right, kRight},
      {"xx+xy+yy", "(x+y)(x+y)", Verdict::not_equal,
       "    展開すると xx+2xy+yy になり，問題の式と違います。"},
      {"aa+a+1", "出来ない", Verdict::right, kRight},
      {"aa+a+1", "aa+a+1", Verdict::right, kRight},
  };
  expect_judged(cases);
}

// A substitution, four terms, powers beyond the square and three letters: right in any form a
// learner writes, unfinished for a factor that still factorises (the problem typed back
// included), and not equal for an answer that multiplies out to another polynomial.
TEST(LetterJudgement, JudgesSubstitutionsGroupingsAndHigherPowers) {
  // The factor is expected as the judgement writes it, multiplied out and gathered, and not as
  // typed: (a-1)^2-4 typed back is named as aa-2a-3.
  const auto still = [](const std::string& factor) {
    return kUnfinished + factor + " はさらに因数分解できます。";
  };
  // Finished factors are passed over and the first unfinished one in typed order is named:
  // (xx+1)(xx-1) names xx-1, (xx-1)(xx-4) also names xx-1, and (x-1)(x+1)(xx-4) names xx-4. Signs
  // may be spread over the factors as long as the product agrees, as in (x-1)(-x-1)(-xx-1) for
  // x^4-1.
  const JudgedAnswer cases[] = {
      {"(x+y)^2-5(x+y)+6", "(x+ y-2)(x+ y-3)", Verdict::right, kRight},
      {"(x+y)^2-5(x+y)+6", "(x+y-3)(x+y-2)", Verdict::right, kRight},
      {"(x+y)^2-5(x+y)+6", "-(y+x-2)(3-x-y)", Verdict::right, kRight},
      {"(x+y)^2-5(x+y)+6", "（ｘ＋ｙ－２）×（ｘ＋ｙ－３）", Verdict::right, kRight},
      {"(x+y)^2-5(x+y)+6", "(x+y)^2-5(x+y)+6 = (x+ y-2)(x+ y-3)", Verdict::right, kRight},
      {"(x+y)^2-5(x+y)+6", "(x+y)^2-5(x+y)+6", Verdict::unfinished, still("xx+2xy+yy-5x-5y+6")},
      {"(x+y)^2-5(x+y)+6", "(x+y-1)(x+y-6)", Verdict::not_equal,
       "    展開すると xx+2xy+yy-7x-7y+6 になり，問題の式と違います。"},
      {"(x+y)^2-5(x+y)+6", "できない", Verdict::factorises, "    この式は因数分解できます。"},
      {"(a-1)^2-4", "(a+1)(a-3)", Verdict::right, kRight},
      {"(a-1)^2-4", "(a-1+2)(a-1-2)", Verdict::right, kRight},
      {"(a-1)^2-4", "(a-1)^2-4", Verdict::unfinished, still("aa-2a-3")},
      {"ab+a+b+1", "(a+ 1)(b+ 1)", Verdict::right, kRight},
      {"ab+a+b+1", "(b+1)(1+a)", Verdict::right, kRight},
      {"ab+a+b+1", "a(b+1)+(b+1)", Verdict::unfinished, still("ab+a+b+1")},
      {"ab+a+b+1", "ab+a+b+1", Verdict::unfinished, still("ab+a+b+1")},
      {"ab+a+b+1", "(a+1)(b-1)", Verdict::not_equal,
       "    展開すると ab-a+b-1 になり，問題の式と違います。"},
      {"xy-x-y+1", "(1-x)(1-y)", Verdict::right, kRight},
      {"xy-x-y+1", "x(y-1)-(y-1)", Verdict::unfinished, still("xy-x-y+1")},
      {"ab+ac+b+c", "(a+1)(b+c)", Verdict::right, kRight},
      {"ab+ac+b+c", "a(b+c)+b+c", Verdict::unfinished, still("ab+ac+b+c")},
      {"xx-yy+2y-1", "(x+ y-1)(x-y+ 1)", Verdict::right, kRight},
      {"xx-yy+2y-1", "(x-y+1)(x+y-1)", Verdict::right, kRight},
      {"xx-yy+2y-1", "(x+(y-1))(x-(y-1))", Verdict::right, kRight},
      {"xx-yy+2y-1", "xx-(y-1)^2", Verdict::unfinished, still("xx-yy+2y-1")},
      {"xx-yy+2y-1", "(x+y+1)(x-y-1)", Verdict::not_equal,
       "    展開すると xx-yy-2y-1 になり，問題の式と違います。"},
      {"xx+2xy+yy-zz", "(x+y+z)(x+y-z)", Verdict::right, kRight},
      {"xx+2xy+yy-zz", "(x+y)^2-zz", Verdict::unfinished, still("xx+2xy+yy-zz")},
      {"(x+y)^2-z^2", "(z+x+y)(x+y-z)", Verdict::right, kRight},
      {"x^3+xx+x+1", "(xx+ 1)(x+ 1)", Verdict::right, kRight},
      {"x^3+xx+x+1", "xx(x+1)+(x+1)", Verdict::unfinished, still("x^3+xx+x+1")},
      {"x^3+xx-x-1", "(x+ 1)^2(x-1)", Verdict::right, kRight},
      {"x^3+xx-x-1", "(x+1)(x+1)(x-1)", Verdict::right, kRight},
      {"x^3+xx-x-1", "(xx-1)(x+1)", Verdict::unfinished, still("xx-1")},
      {"x^4-2xx+1", "(x+ 1)^2(x-1)^2", Verdict::right, kRight},
      {"x^4-2xx+1", "(xx-1)^2", Verdict::unfinished, still("xx-1")},
      {"x^4-1", "(xx+ 1)(x+ 1)(x-1)", Verdict::right, kRight},
      {"x^4-1", "(x+1)(x-1)(xx+1)", Verdict::right, kRight},
      {"x^4-1", "(x^2+1)(x+1)(x-1)", Verdict::right, kRight},
      {"x^4-1", "(x²+1)(x+1)(x-1)", Verdict::right, kRight},
      {"x^4-1", "-(1-x)(x+1)(xx+1)", Verdict::right, kRight},
      {"x^4-1", "(x-1)(-x-1)(-xx-1)", Verdict::right, kRight},
      {"x^4-1", "(xx+1)(xx-1)", Verdict::unfinished, still("xx-1")},
      {"x^4-1", "(x^2-1)(x^2+1)", Verdict::unfinished, still("xx-1")},
      {"x^4-1", "x^4-1", Verdict::unfinished, still("x^4-1")},
      {"x^4-1", "(x+1)(x^3-xx+x-1)", Verdict::unfinished, still("x^3-xx+x-1")},
      {"x^4-1", "(xx+1)(x+1)^2", Verdict::not_equal,
       "    展開すると x^4+2x^3+2xx+2x+1 になり，問題の式と違います。"},
      {"x^4-1", "できない", Verdict::factorises, "    この式は因数分解できます。"},
      {"x^4-5xx+4", "(x+1)(x-1)(x+2)(x-2)", Verdict::right, kRight},
      {"x^4-5xx+4", "(x-2)(x-1)(x+1)(x+2)", Verdict::right, kRight},
      {"x^4-5xx+4", "(xx-1)(xx-4)", Verdict::unfinished, still("xx-1")},
      {"x^4-5xx+4", "(x-1)(x+1)(xx-4)", Verdict::unfinished, still("xx-4")},
      // x^4+3xx+2 on its own is of no shape told here: it is not finished as it is not one of
      // the problem's own factors, each finished.
      {"x^4+3xx+2", "(xx+1)(xx+2)", Verdict::right, kRight},
      {"x^4+3xx+2", "x^4+3xx+2", Verdict::unfinished, still("x^4+3xx+2")},
      {"x^4+3xx+2", "-(-x^4-3xx-2)", Verdict::unfinished, still("-x^4-3xx-2")},
      {"x^5-x", "x(xx+1)(x+1)(x-1)", Verdict::right, kRight},
      {"x^5-x", "x(x^4-1)", Verdict::unfinished, still("x^4-1")},
      {"x^3-8", "(x-2)(xx+2x+4)", Verdict::right, kRight},
      {"x^3-8", "(x-2)(x^2+2x+4)", Verdict::right, kRight},
      {"x^3-8", "(2-x)(-xx-2x-4)", Verdict::right, kRight},
      {"x^3-8", "(x-2)(xx+4x+4)", Verdict::not_equal,
       "    展開すると x^3+2xx-4x-8 になり，問題の式と違います。"},
      {"x^3-8", "x^3-8", Verdict::unfinished, still("x^3-8")},
      {"x^3+27", "(x+3)(xx-3x+9)", Verdict::right, kRight},
      {"8a^3-1", "( 2a-1)(4aa+2a+1)", Verdict::right, kRight},
      {"8a^3-1", "(2a-1)(4a^2+2a+1)", Verdict::right, kRight},
      {"aaa+bbb", "(a+b)(aa-ab+bb)", Verdict::right, kRight},
      {"aaa+bbb", "(b+a)(b²-ba+a²)", Verdict::right, kRight},
      {"2x^3-16", "2(x-2)(xx+2x+4)", Verdict::right, kRight},
      {"2x^3-16", "(2x-4)(xx+2x+4)", Verdict::unfinished, kUnfinished + "数の共通因数 2 がくくり出せます。"},
      {"2x^3-4", "2(x^3-2)", Verdict::right, kRight},
      {"3x^4-24x", "3x(x-2)(xx+2x+4)", Verdict::right, kRight},
      {"3x^4-24x", "3x(x^3-8)", Verdict::unfinished, still("x^3-8")},
      {"1-aa", "(a-1)(-a-1)", Verdict::right, kRight},
      {"1-aa", "(1-a)(1+a)", Verdict::right, kRight},
  };
  expect_judged(cases);
}

// A problem whose factors are shown neither on their own nor by the drill (no file sets one):
// an answer whose factors are told finished is right, and one that is not told either way, or
// 「できない」, is neither right nor wrong: the judgement says it cannot tell.
TEST(LetterJudgement, WhatCannotBeToldIsNeitherRightNorWrong) {
  // The problem is built straight from its terms because check_problem refuses it, which the last
  // check of this test confirms. It is the product (xx+x+1)(xx+2), so a right answer exists even
  // though the problem typed back cannot be decided.
  const auto problem = whole_polynomial(read_letter_terms("x^4+x^3+3xx+2x+2").terms);
  ASSERT_TRUE(problem);
  // The second member gives the order of the letters, here the single letter x.
  const LetterProblem in_letters{*problem, "x"};
  const struct {
    const char* typed;
    Verdict verdict;
    std::string line;
  } cases[] = {
      {"(xx+x+1)(xx+2)", Verdict::right, kRight},
      {"x^4+x^3+3xx+2x+2", Verdict::undecided,
       "    展開すると問題の式になりますが，これ以上因数分解できるかは判定できません。"},
      {"(x+1)^4-3x^3-3xx-2x+1", Verdict::undecided,
       "    展開すると問題の式になりますが，これ以上因数分解できるかは判定できません。"},
      {"できない", Verdict::undecided, "    この式が因数分解できるかは判定できません。"},
      {"(xx+x+1)(xx+x+1)", Verdict::not_equal,
       "    展開すると x^4+2x^3+3xx+2x+1 になり，問題の式と違います。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Equality is settled before finishedness. (xx+x+1)(xx+x+1) multiplies out to 2x^3 where the
    // problem has x^3, so it is plainly not equal, and undecided is left for answers whose product
    // agrees.
    const Judgement judgement = judge_answer(in_letters, c.typed, {.letters = true});
    EXPECT_EQ(judgement.verdict, c.verdict);
    EXPECT_EQ(judgement.line, c.line);
  }
  // Guards the ground the test stands on: if a file could set this problem, the undecided lines
  // above would no longer describe a case that files cannot reach.
  EXPECT_TRUE(
      std::holds_alternative<std::string>(check_problem("x^4+x^3+3xx+2x+2", {.letters = true})));
}

// Terms over the main letter m and the second n (in one letter, the number 1 for n).
struct Builder {
  char m, n;
  bool two_letters;
  PolynomialInLetters term(std::int64_t number, int m_power, int n_power) const {
    Monomial letters;
    letters.power(m) = static_cast<std::uint8_t>(m_power);
    // With one letter the power of n is dropped and the term keeps its number: term(6, 0, 2) is
    // 6yy over x and y, and plain 6 over x. The same loops therefore serve both sorts of problem.
    if (two_letters) letters.power(n) = static_cast<std::uint8_t>(n_power);
    return single_term(number, letters);
  }
  // The left side is taken by value because add_into changes it in place; the caller's polynomial
  // stays as it was.
  static PolynomialInLetters plus(PolynomialInLetters left, const PolynomialInLetters& right) {
    EXPECT_TRUE(add_into(left, right));
    return left;
  }
  static PolynomialInLetters times(const PolynomialInLetters& left,
                                   const PolynomialInLetters& right) {
    // The product is taken without a test, so the factors must have numbers small enough for
    // multiply to succeed. In the first set of loops below the largest number that arises is 45,
    // from 3 times (3·3+3·2).
    return *multiply(left, right);
  }
};

struct Tally {
  // Counts the problems the drill answered. Without it the sweep would pass even if the drill
  // answered none, since unanswered problems return early.
  int answered = 0;
};

// The drill's own answer, typed back alone and as its whole answer line, is right; the same
// without the factor outside the brackets is not.
void type_the_answer_back(const PolynomialInLetters& polynomial, const std::string& order,
                          const PolynomialInLetters& outside, bool cross_method, Tally& tally) {
  const std::string text = typed_form(polynomial, order);
  const DrillOptions options{.cross_method = cross_method, .letters = true};
  const WorkingState pass = work_pass(text, options);
  // The outcome is a variant, and the pointer is null when the pass ended in anything but a
  // factorisation. Such a problem is left out and not counted, because there is no answer to type
  // back.
  const auto* answer = std::get_if<Factorisation>(&pass.outcome);
  if (answer == nullptr) return;
  ++tally.answered;
  auto checked = check_problem(text, options);
  ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << text;
  const Problem& problem = std::get<Problem>(checked);
  const std::string form = factorised_form(pass, *answer);
  for (const std::string& typed : {form, text + " = " + form}) {
    const Judgement judgement = judge_answer(problem, TypedLine{typed}, options);
    // A failed ASSERT leaves only this function, so the loops in the test go on with the next
    // problem.
    ASSERT_EQ(judgement.verdict, Verdict::right) << text << " answered " << typed << ": "
                                                 << judgement.line;
  }
  // Only a single outside term whose number is larger than 1 in size is tried, here from k = 2 or
  // -3. For 2(x+1)(x+2) the brackets alone give xx+3x+2 and not 2xx+6x+4, so the judgement must
  // not call them right.
  if (outside.terms.size() == 1 && content(outside) > 1 && answer->kind != AnswerKind::factor_and_rest) {
    // The brackets alone: the common number is lost.
    const std::string brackets = form.substr(form.find('('));
    const Judgement judgement = judge_answer(problem, TypedLine{brackets}, options);
    EXPECT_NE(judgement.verdict, Verdict::right) << text << " answered " << brackets;
  }
}

TEST(LetterJudgement, TheDrillsAnswerTypedBackIsRight) {
  Tally tally;
  // The first letter of each pair is the main one. In the last pair it comes later in the
  // alphabet, so the order handed to typed_form is "nm" and not the alphabetical one.
  const std::pair<char, char> letter_pairs[] = {{'x', 'y'}, {'a', 'b'}, {'n', 'm'}};
  for (const auto& [m, n] : letter_pairs) {
    for (const bool two_letters : {false, true}) {
      const Builder b{m, n, two_letters};
      const std::string order = two_letters ? std::string{m, n} : std::string{m};
      for (const std::int64_t k : {1, -1, 2, -3}) {
        for (const auto& [i, j] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
          // With one letter, term drops the power of n, so j = 1 would only repeat the problems of
          // j = 0.
          if (!two_letters && j == 1) continue;
          const PolynomialInLetters outside = b.term(k, i, j);
          for (int p = 1; p <= 3; ++p) {
            for (int q = -3; q <= 3; ++q) {
              for (int r = 1; r <= 2; ++r) {
                for (int s = -3; s <= 3; ++s) {
                  // Builds (p·m+q·n)(r·m+s·n) times the outside term, so a factorisation is known
                  // to exist. With p = 1, q = 2, r = 1 and s = 3 over x and y this is xx+5xy+6yy.
                  const auto problem = Builder::times(
                      outside, Builder::times(Builder::plus(b.term(p, 1, 0), b.term(q, 0, 1)),
                                              Builder::plus(b.term(r, 1, 0), b.term(s, 0, 1))));
                  // When q and s are both 0 only one term is left, which has nothing to factorise.
                  if (problem.terms.size() < 2) continue;
                  for (const bool cross_method : {false, true}) {
                    type_the_answer_back(problem, order, outside, cross_method, tally);
                  }
                }
              }
            }
          }
          for (int p = 1; p <= 3; ++p) {
            for (int q = -4; q <= 4; ++q) {
              for (int r = -4; r <= 4; ++r) {
                // Here the three numbers are chosen freely, so many of the quadratics do not split
                // over the integers. They bring in problems where only the outside term comes out,
                // and others the drill does not answer.
                const auto quadratic = Builder::plus(
                    Builder::plus(b.term(p, 2, 0), b.term(q, 1, 1)), b.term(r, 0, 2));
                const auto problem = Builder::times(outside, quadratic);
                if (problem.terms.size() < 2) continue;
                for (const bool cross_method : {false, true}) {
                  type_the_answer_back(problem, order, outside, cross_method, tally);
                }
              }
            }
          }
        }
      }
    }
  }
  // The loops make 76032 calls, with both methods counted. The bound asks for far fewer answers,
  // since the free quadratics often have none, but it fails if the drill stops answering on a
  // large scale.
  EXPECT_GT(tally.answered, 10000);
}

// The oracle's product of factors, with a leading number and letters, typed back as a learner
// types it: "-2a(x+ 1)(x-2)".
std::string typed_product(const testing::FactorisedForm& form,
                          const std::vector<testing::LetterPolynomial>& brackets) {
  // The number and letters are written as a polynomial of one term. A bare 1 is then left out and
  // a bare -1 becomes a minus sign, as a learner writes them; with letters the whole term stays,
  // such as -3a. Each bracket follows multiplied out.
  const std::string lead = testing::typed_terms({{form.letters, form.number}});
  std::string typed = lead == "1" ? "" : lead == "-1" ? "-" : lead;
  for (const auto& bracket : brackets) typed += "(" + testing::typed_terms(bracket) + ")";
  return typed;
}

// A problem of a substitution, four terms or powers beyond the square: set from a teacher's
// file with its polynomial as the oracle multiplies it out; the drill's answer multiplies out
// to it (by the oracle), and typed back, alone or as its whole answer line, is right; the
// problem typed back, two of its factors typed multiplied together, or its sign changed are
// not.
void check_answered_shape(const std::string& text, int& answered_count) {
  SCOPED_TRACE(text);
  const DrillOptions options{.letters = true};
  // The text is expanded by the tests' own arithmetic, so the checks below do not lean on the
  // polynomial code under test.
  const auto problem = testing::expand(text);
  ASSERT_TRUE(problem);
  const auto pass = testing::run_pass_on(text, options);
  const auto answer = testing::answer_of(pass.screen);
  // An unanswered problem is no failure here; it is only missing from the count, which the calling
  // test holds to a least number.
  if (!answer) return;
  ++answered_count;
  const auto form = testing::factors_of(*answer);
  ASSERT_TRUE(form) << *answer;
  // The drill's answer must be correct before it is used to test the judgement; otherwise a wrong
  // drill and a wrong judgement could agree with each other.
  ASSERT_EQ(testing::product_of(*form), *problem) << *answer;
  auto checked = check_problem(text, options);
  ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
  const Problem& set = std::get<Problem>(checked);
  ASSERT_TRUE(set.in_letters);
  // The polynomial that check_problem stored is written out and expanded again, which shows that
  // setting the problem kept its value. A slip there would spoil all the verdicts that follow.
  EXPECT_EQ(testing::expand(typed_form(set.in_letters->polynomial, set.in_letters->letter_order)),
            *problem);
  const auto judged = [&](const std::string& typed) {
    return judge_answer(set, TypedLine{typed}, options);
  };
  for (const std::string& typed : {*answer, text + " = " + *answer}) {
    const Judgement judgement = judged(typed);
    EXPECT_EQ(judgement.verdict, Verdict::right) << typed << ": " << judgement.line;
  }
  // Changing the sign of the whole answer changes its product, because the problem is not zero, so
  // the factors being right must not save it.
  EXPECT_EQ(judged("-(" + *answer + ")").verdict, Verdict::not_equal);
  // With fewer than two brackets there is no pair to join, and the problem typed back may already
  // be as far as it goes.
  if (form->brackets.size() < 2) return;
  EXPECT_EQ(judged(text).verdict, Verdict::unfinished);
  EXPECT_EQ(judged("できない").verdict, Verdict::factorises);
  // The first bracket is joined with each other one in turn. For (x+1)(x-1)(xx+1) the typed lines
  // are (xx-1)(xx+1) and then (x^3+xx+x+1)(x-1).
  for (std::size_t i = 1; i < form->brackets.size(); ++i) {
    // The first factor times another, multiplied out, with the rest as they are.
    std::vector<testing::LetterPolynomial> joined = form->brackets;
    joined[0] = testing::times(joined[0], joined[i]);
    // The joined bracket is erased only after its product has gone into the first place, and the
    // copy is made afresh each round, so i still points at the intended factor. The cast is there
    // because iterators take a signed distance.
    joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(i));
    const std::string typed = typed_product(*form, joined);
    // Checks the line built here before it is judged: joining two brackets must leave the product
    // unchanged, or the verdict below would be about another polynomial.
    ASSERT_EQ(testing::expand(typed), *problem) << typed;
    const Judgement judgement = judged(typed);
    EXPECT_EQ(judgement.verdict, Verdict::unfinished) << typed << ": " << judgement.line;
    // The factor named is the one typed multiplied out.
    const std::string_view named = judgement.line;
    const std::string_view tail = " はさらに因数分解できます。";
    // Both ends are tested before the middle is cut out, as the lengths are unsigned and the
    // subtraction below would wrap on a line too short.
    ASSERT_TRUE(named.starts_with(kUnfinished) && named.ends_with(tail)) << judgement.line;
    const auto factor = testing::expand(
        named.substr(kUnfinished.size(), named.size() - kUnfinished.size() - tail.size()));
    ASSERT_TRUE(factor) << judgement.line;
    // The judgement may name the factor with its sign changed, so the joined bracket is accepted
    // in either sign. Any other polynomial, even another factor of the problem, fails.
    EXPECT_TRUE(*factor == joined[0] || testing::times(*factor, testing::expand("-1").value()) == joined[0])
        << typed << ": " << judgement.line;
  }
}

// Writes a number so that it can follow a term: 3 becomes +3, 0 becomes +0 and -3 stays as it is.
// Brackets such as (xx+0) can arise from this, and multiplying out removes the zero.
std::string signed_number(int number, bool first) {
  if (number < 0) return std::to_string(number);
  return first ? std::to_string(number) : "+" + std::to_string(number);
}

// k·(G + p)(G + q) typed in the group G; k·(m² + p)(m² + q), k·(A·m³ ± B·n³) with cubes A and B,
// and k·(a·m² + b·n²)(c·m + d·n), k·(a·m + b·n)(c·p + d·q) of four terms, multiplied out.
TEST(LetterJudgement, EveryAnswerOfTheNewShapesTypedBackIsRight) {
  int answered_count = 0;
  // Expands the product and writes it as a plain sum, so the drill is given terms to factorise and
  // never sees the factors the loops started from.
  const auto multiplied_out = [](const std::string& product) {
    return testing::typed_terms(*testing::expand(product));
  };
  const std::string k_texts[] = {"", "-", "2", "-3"};
  for (const char* group : {"x+y", "x-3", "a-1", "2x+1", "a-b", "m+2n", "x+y-z"}) {
    for (const std::string& k : {std::string(""), std::string("-"), std::string("2")}) {
      for (int p = -4; p <= 4; ++p) {
        // Starting q at p keeps each pair once, since exchanging p and q gives the same problem.
        for (int q = p; q <= 4; ++q) {
          if (p == 0 && q == 0) continue;
          const std::string g = std::string("(") + group + ")";
          std::string typed = k + g + "^2";
          const int sign = k == "-" ? -1 : k == "2" ? 2 : 1;
          // The outside factor goes into all three numbers of the typed line. With k = 2, G = x+y,
          // p = -3 and q = -2 the middle is -10 and the last number 12, so the line is
          // 2(x+y)^2-10(x+y)+12.
          const int middle = sign * (p + q), constant = sign * p * q;
          // A middle of zero is left out altogether, and a middle of 1 or -1 leaves only its sign
          // before the group.
          if (middle != 0) typed += (middle > 0 ? "+" : "-") + (std::abs(middle) == 1 ? std::string() : std::to_string(std::abs(middle))) + g;
          if (constant != 0) typed += signed_number(constant, false);
          check_answered_shape(typed, answered_count);
        }
      }
    }
  }
  for (const char m : {'x', 'a'}) {
    for (const std::string& k : k_texts) {
      for (int p = -4; p <= 4; ++p) {
        for (int q = p; q <= 4; ++q) {
          const std::string square = std::string(2, m);
          check_answered_shape(multiplied_out(k + "(" + square + signed_number(p, false) + ")(" +
                                              square + signed_number(q, false) + ")"),
                               answered_count);
        }
      }
    }
  }
  // A null character for n means that the second cube is a plain number.
  for (const auto& [m, n] : {std::pair{'x', '\0'}, {'a', '\0'}, {'x', 'y'}, {'a', 'b'}}) {
    for (const std::string& k : k_texts) {
      for (int a = 1; a <= 3; ++a) {
        for (int b = 1; b <= 4; ++b) {
          for (const char* sign : {"+", "-"}) {
            // The number is cubed and the letter written three times, so b = 2 gives 8yyy, or 8
            // alone. With a = 3 and a minus sign the bracket is 27xxx-8yyy.
            const std::string second = std::to_string(b * b * b) + (n == '\0' ? "" : std::string(3, n));
            check_answered_shape(multiplied_out(k + "(" + std::to_string(a * a * a) + std::string(3, m) +
                                                sign + second + ")"),
                                 answered_count);
          }
        }
      }
    }
  }
  // k·(a·m² + b·n²)(c·m + d·n) of four terms, n a letter or 1.
  for (const auto& [m, n] : {std::pair{"x", ""}, {"a", ""}, {"a", "b"}, {"x", "y"}}) {
    for (const std::string& k : {std::string(""), std::string("-"), std::string("2")}) {
      for (int a = 1; a <= 2; ++a) {
        for (int b = -4; b <= 4; ++b) {
          for (int c = 1; c <= 2; ++c) {
            for (int d = -3; d <= 3; ++d) {
              if (b == 0 || d == 0) continue;
              // An empty n adds no letters, so the same expression gives 2xx-3yy over two letters
              // and 2xx-3 over one.
              const std::string square = std::to_string(a) + m + m + signed_number(b, false) + n + n;
              const std::string typed = multiplied_out(k + "(" + square + ")(" + std::to_string(c) + m +
                                                       signed_number(d, false) + n + ")");
              if (testing::expand(typed)->size() == 4) check_answered_shape(typed, answered_count);
            }
          }
        }
      }
    }
  }
  // The four places are the letters of (a·m+b·n)(c·p+d·q), and an empty one stands for 1. The last
  // row therefore gives brackets such as (2p+3q)(m-1).
  const std::array<std::string, 4> letter_sets[] = {
      {"a", "", "b", ""}, {"x", "", "y", "z"}, {"a", "b", "x", "y"}, {"p", "q", "m", ""}};
  for (const auto& [m, n, p, q] : letter_sets) {
    for (const std::string& k : {std::string(""), std::string("-"), std::string("2")}) {
      for (int a = 1; a <= 3; ++a) {
        for (int b = -3; b <= 3; ++b) {
          for (int c = 1; c <= 3; ++c) {
            for (int d = -3; d <= 3; ++d) {
              // Brackets with a common number are left out: 2a-2 has gcd 2, and its 2 would belong
              // outside. The tests for zero are needed as well, because gcd(1, 0) is 1 and a
              // bracket of a single term would slip through.
              if (b == 0 || d == 0 || std::gcd(a, b) != 1 || std::gcd(c, d) != 1) continue;
              const std::string product = k + "(" + std::to_string(a) + m + signed_number(b, false) +
                                          n + ")(" + std::to_string(c) + p + signed_number(d, false) + q + ")";
              const std::string typed = multiplied_out(product);
              if (testing::expand(typed)->size() == 4) check_answered_shape(typed, answered_count);
            }
          }
        }
      }
    }
  }
  // The five groups of loops make 6324 calls in all, and more than 3000 must have been answered by
  // the drill for the verdicts above to carry weight.
  EXPECT_GT(answered_count, 3000);
}

}  // namespace
}  // namespace plindor
