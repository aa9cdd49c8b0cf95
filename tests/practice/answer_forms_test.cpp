// Answers that are not a product to multiply out: roots, an equation, a square written with a
// 2 after its bracket, and 「できない」 as it is typed.
#include "practice/answer_forms.hpp"

#include <gtest/gtest.h>

#include <string>

#include "practice/judgement.hpp"

namespace plindor {
namespace {

// The four leading blanks are part of the expected text: lines are compared whole, so a change of
// indent in the judged line fails every row that uses this.
const std::string kRight = "    正解です。";
// Stands alone when a listed root is wrong or one is missing, as for "x=-1" or "x=1,-6" against
// xx-5x-6. When the list holds all the roots, the rows append the sentence that repeats them.
const std::string kRoots = "    因数分解した式を答えます。";
// Expected in the note, apart from the line, so a typed "=0" leaves the verdict on the left side
// as it is. It is expected even when that side does not read, as in "(x+1)(x-6=0".
const std::string kNoEquals = "    「=0」はつけずに答えます。";

// Each row gives a problem, a typed answer and the three results expected of judge_answer. A row
// that leaves out the note expects an empty one. Roots are shown in lowest terms: "-2/6" comes
// back as -1/3, which solves 6xx+5x+1=0 since 6/9 - 5/3 + 1 = 0.
TEST(AnswerForms, EachFormIsNamedAndJudged) {
  const Polynomial p = quadratic(1, -5, -6);  // (x+1)(x-6)
  const struct {
    Polynomial problem;
    std::string typed;
    Verdict verdict;
    std::string line;
    std::string note = {};
  } cases[] = {
      // Roots: the second sentence only for all the problem's roots, as written.
      {p, "x=-1,6", Verdict::other_form, kRoots + "x = -1, 6 は xx-5x-6=0 の解です。"},
      {p, "x=-1, x=6", Verdict::other_form, kRoots + "x = -1, 6 は xx-5x-6=0 の解です。"},
      {p, "-1,6", Verdict::other_form, kRoots + "x = -1, 6 は xx-5x-6=0 の解です。"},
      {p, "ｘ＝６，－１", Verdict::other_form, kRoots + "x = 6, -1 は xx-5x-6=0 の解です。"},
      {p, "x=-1、x=6", Verdict::other_form, kRoots + "x = -1, 6 は xx-5x-6=0 の解です。"},
      {p, "x=-1", Verdict::other_form, kRoots},
      {p, "x=1,-6", Verdict::other_form, kRoots},
      {p, "x=-1,6,7", Verdict::other_form, kRoots},
      {quadratic(1, -6, 9), "x=3", Verdict::other_form,
       kRoots + "x = 3 は xx-6x+9=0 の解です。"},
      {quadratic(1, -6, 9), "x=3,3", Verdict::other_form,
       kRoots + "x = 3, 3 は xx-6x+9=0 の解です。"},
      {quadratic(6, 5, 1), "x=-1/2,-2/6", Verdict::other_form,
       kRoots + "x = -1/2, -1/3 は 6xx+5x+1=0 の解です。"},
      {quadratic(1, 1, 1), "1,2", Verdict::other_form, kRoots},
      // A single number is an answer to judge, a fraction or x= alone no list.
      {p, "6", Verdict::not_equal, "    展開すると 6 になり，問題の式と違います。"},
      {p, "x=", Verdict::unreadable, "error 使えない記号「=」がある。"},
      {p, "x=1/0", Verdict::unreadable, "error 使えない記号「=」がある。"},
      // An equation "=0" is judged on its left side; the problem before or after its
      // factorisation, on the other side.
      {p, "(x+1)(x-6)=0", Verdict::right, kRight, kNoEquals},
      {p, "(x+1)(x-6) ＝ ０", Verdict::right, kRight, kNoEquals},
      {p, "xx-5x-6=0", Verdict::unfinished,
       "    まだ因数分解できます。xx-5x-6 はさらに因数分解できます。", kNoEquals},
      {p, "(x-1)(x+6)=0", Verdict::not_equal,
       "    展開すると xx+5x-6 になり，問題の式と違います。", kNoEquals},
      {p, "(x+1)(x-6=0", Verdict::unreadable, "error かっこが閉じていない。", kNoEquals},
      {p, "xx-5x-6 = (x+ 1)(x-6)", Verdict::right, kRight},
      {p, "(x+1)(x-6)=xx-5x-6", Verdict::right, kRight},
      {p, "xx-5x-6=xx-5x-6", Verdict::unfinished,
       "    まだ因数分解できます。xx-5x-6 はさらに因数分解できます。"},
      {p, "xx-5x-6=(x+1)(x+6)", Verdict::not_equal,
       "    展開すると xx+7x+6 になり，問題の式と違います。"},
      {p, "(x+1)=(x-6)", Verdict::unreadable, "error 使えない記号「=」がある。"},
      {p, "(x+1)(x-6)=0=0", Verdict::unreadable, "error 使えない記号「=」がある。"},
      // A 2 after a bracket where the square is meant.
      {quadratic(1, 14, 49), "(x+7)2", Verdict::other_form,
       "    ２乗は (x+7)^2 か (x+7)² と書きます。"},
      {quadratic(1, 14, 49), "（７＋ｘ）２", Verdict::other_form,
       "    ２乗は (x+7)^2 か (x+7)² と書きます。"},
      {quadratic(-2, 12, -18), "-2[x-3]2", Verdict::other_form,
       "    ２乗は (x-3)^2 か (x-3)² と書きます。"},
      {quadratic(1, 14, 49), "(x+7)(x+7)2", Verdict::not_equal,
       "    展開すると 2xx+28x+98 になり，問題の式と違います。"},
      {quadratic(1, 5, 6), "(x+7)2", Verdict::not_equal,
       "    展開すると 2x+14 になり，問題の式と違います。"},
      {quadratic(1, 14, 49), "(x+7)22", Verdict::not_equal,
       "    展開すると 22x+154 になり，問題の式と違います。"},
      {quadratic(1, 14, 49), "(x+7)^2", Verdict::right, kRight},
      // 「できない」 as typed.
      {quadratic(1, 1, 1), "出来ない", Verdict::right, kRight},
      {quadratic(1, 1, 1), "できない。", Verdict::right, kRight},
      {quadratic(1, 1, 1), "ﾃﾞｷﾅｲ", Verdict::right, kRight},
      {quadratic(1, 1, 1), "デキナイ", Verdict::right, kRight},
      {quadratic(1, 1, 1), "因数分解できない", Verdict::right, kRight},
      {quadratic(1, 1, 1), " 因数分解はできません。　", Verdict::right, kRight},
      {quadratic(1, 1, 1), "出来ません．", Verdict::right, kRight},
      {p, "因数分解できない", Verdict::factorises, "    この式は因数分解できます。"},
      {quadratic(1, 1, 1), "できないできない", Verdict::unreadable,
       "error 使えない記号「で」がある。"},
      {quadratic(1, 1, 1), "因数分解", Verdict::unreadable, "error 使えない記号「因」がある。"},
  };
  for (const auto& c : cases) {
    // The typed text does not always single out a row: "(x+7)2" is other_form for xx+14x+49 but
    // not_equal for xx+5x+6, so look at the expected verdict as well.
    SCOPED_TRACE(c.typed);
    const Judgement judgement = judge_answer(c.problem, c.typed);
    // These checks do not stop the loop, so one run reports every row that fails.
    EXPECT_EQ(judgement.verdict, c.verdict);
    // The verdict alone cannot tell the forms apart, as other_form covers both a list of roots and
    // a 2 typed after a bracket; the line shows which was recognised.
    EXPECT_EQ(judgement.line, c.line);
    EXPECT_EQ(judgement.note, c.note);
  }
}

TEST(AnswerForms, EquationSidesNeedASingleEquals) {
  // The equals sign is full-width with a blank on either side: the left part keeps its blank, the
  // right part comes back without one.
  const auto sides = equation_sides("(x+1)(x-6) ＝ 0");
  // Has to stop the test here, because the next lines dereference sides.
  ASSERT_TRUE(sides);
  EXPECT_EQ(sides->left, "(x+1)(x-6) ");
  EXPECT_EQ(sides->right, "0");
  EXPECT_FALSE(equation_sides("(x+1)(x-6)"));
  // A second equals sign gives no sides at all, not a split at the first one. This agrees with the
  // row "(x+1)(x-6)=0=0" above, which is unreadable because of its 「=」.
  EXPECT_FALSE(equation_sides("a=b=c"));
}

}  // namespace
}  // namespace plindor
