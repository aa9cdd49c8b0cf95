/*
 * Judges typed answers to quadratics in x and checks what the learner is told. Each table row goes
 * through judge_answer, which gives a verdict, a line to show and, for some wrong answers, a
 * diagnosis; the texts are compared letter for letter. Further tests cover the cap on a line's
 * length, the wording for a foreign letter, and the question of whether a quadratic factorises at
 * all, on which the verdict for 「できない」 depends. That last test runs up to the ends of the 64-bit
 * range.
 */
#include "practice/judgement.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

const std::string kRight = "    正解です。";

// The rows show which finding wins. An answer that multiplies out to the problem can still be
// unfinished, and a common number is named before a bracket that factorises: 2xx+10x+12 typed back
// is told of the 2, while 2(xx+5x+6) is told of xx+5x+6. The number named is gathered over the
// brackets alone: in 2(2x+4)(3x+9) they hold 2 and 3, so it is 6, without the 2 already outside.
TEST(Judgement, JudgesEachKindOfAnswer) {
  const struct {
    Polynomial problem;
    std::string typed;
    Verdict verdict;
    std::string line;
    // Rows that leave this out expect an empty diagnosis, not an unchecked one. The sign-reversed
    // answer has one, while the answers that multiply out to a cubic, to 0 or to a sixteenth power
    // have none.
    std::string diagnosis = {};
  } cases[] = {
      {quadratic(1, 5, 6), "(x+3)(x+2)", Verdict::right, kRight},
      {quadratic(1, 5, 6), "(x+2)(x+3)", Verdict::right, kRight},
      {quadratic(-1, 1, 6), "-(x-3)(x+2)", Verdict::right, kRight},
      {quadratic(-1, 1, 6), "(3-x)(x+2)", Verdict::right, kRight},
      {quadratic(-1, 1, 6), "(x-3)(-x-2)", Verdict::right, kRight},
      {quadratic(1, 8, 16), "(x+4)^2", Verdict::right, kRight},
      {quadratic(1, 8, 16), "(x+4)(x+4)", Verdict::right, kRight},
      {quadratic(1, 8, 16), "(x+4)²", Verdict::right, kRight},
      {quadratic(1, 8, 16), "(-x-4)^2", Verdict::right, kRight},
      {quadratic(2, 10, 12), "2(x+2)(x+3)", Verdict::right, kRight},
      {quadratic(2, 10, 12), "2*(x+3)*(x+2)", Verdict::right, kRight},
      {quadratic(2, 10, 12), "-2(-x-3)(x+2)", Verdict::right, kRight},
      {quadratic(2, 10, 12), "(x+3)(-2)(-x-2)", Verdict::right, kRight},
      {quadratic(1, 7, 0), "x(x+7)", Verdict::right, kRight},
      {quadratic(3, 0, 0), "3xx", Verdict::right, kRight},
      {quadratic(3, 0, 0), "-3x(-x)", Verdict::right, kRight},
      {quadratic(9, 0, -16), "(3x+4)(3x-4)", Verdict::right, kRight},
      {quadratic(2, 2, 2), "2(xx+x+1)", Verdict::right, kRight},
      {quadratic(1, 1, 1), "x^2+x+1", Verdict::right, kRight},
      {quadratic(1, 5, 6), "(x+2)(x+2)", Verdict::not_equal,
       "    展開すると xx+4x+4 になり，問題の式と違います。",
       "    2 と 2 の積は 4，和は 4 です。積が 6，和が 5 になる２数を探します。"},
      {quadratic(1, 5, 6), "(x+1)(x+6)", Verdict::not_equal,
       "    展開すると xx+7x+6 になり，問題の式と違います。",
       "    1 と 6 の積は 6 で合っていますが，和は 7 で，5 ではありません。"},
      {quadratic(1, 5, 6), "-(x+2)(x+3)", Verdict::not_equal,
       "    展開すると -xx-5x-6 になり，問題の式と違います。",
       "    符号が全体で逆です。-1 をかけた式になっています。"},
      {quadratic(1, 5, 6), "(x+1)^3", Verdict::not_equal,
       "    展開すると x^3+3xx+3x+1 になり，問題の式と違います。"},
      {quadratic(1, 5, 6), "x-x", Verdict::not_equal,
       "    展開すると 0 になり，問題の式と違います。"},
      {quadratic(1, 5, 6), "(x+1)^9(x-1)^7", Verdict::not_equal,
       "    展開すると x^16+2x^15-6x^14-14x^13+14x^12+42x^11-14x^10-70x^9+70x^7+14x^6-42x^5-"
       "14x^4+14x^3+6xx-2x-1 になり，問題の式と違います。"},
      {quadratic(2, 10, 12), "(2x+4)(x+3)", Verdict::unfinished,
       "    まだ因数分解できます。数の共通因数 2 がくくり出せます。"},
      {quadratic(12, 60, 72), "2(2x+4)(3x+9)", Verdict::unfinished,
       "    まだ因数分解できます。数の共通因数 6 がくくり出せます。"},
      {quadratic(2, 10, 12), "2xx+10x+12", Verdict::unfinished,
       "    まだ因数分解できます。数の共通因数 2 がくくり出せます。"},
      {quadratic(2, 10, 12), "2(xx+5x+6)", Verdict::unfinished,
       "    まだ因数分解できます。xx+5x+6 はさらに因数分解できます。"},
      {quadratic(1, 5, 6), "xx+5x+6", Verdict::unfinished,
       "    まだ因数分解できます。xx+5x+6 はさらに因数分解できます。"},
      {quadratic(1, 5, 6), "x(x+5)+6", Verdict::unfinished,
       "    まだ因数分解できます。xx+5x+6 はさらに因数分解できます。"},
      {quadratic(-1, 0, 1), "-(x^2-1)", Verdict::unfinished,
       "    まだ因数分解できます。xx-1 はさらに因数分解できます。"},
      {quadratic(1, 7, 0), "xx+7x", Verdict::unfinished,
       "    まだ因数分解できます。xx+7x はさらに因数分解できます。"},
      {quadratic(4, -4, 1), "(4xx-4x+1)", Verdict::unfinished,
       "    まだ因数分解できます。4xx-4x+1 はさらに因数分解できます。"},
      {quadratic(1, 5, 6), "できない", Verdict::factorises, "    この式は因数分解できます。"},
      {quadratic(2, 2, 2), "できません", Verdict::factorises, "    この式は因数分解できます。"},
      {quadratic(1, 1, 1), "できない", Verdict::right, kRight},
      {quadratic(-1, 3, 1), " \u3000できません\t", Verdict::right, kRight},
      {quadratic(1, 1, 1), "できないです", Verdict::unreadable, "error 使えない記号「で」がある。"},
      {quadratic(1, 1, 1), std::string(kLongestLine, ' ') + "できない", Verdict::unreadable,
       "error 式が長すぎる。"},
      {quadratic(1, 5, 6), "(x+2)(y+3)", Verdict::unreadable, "error ｘ以外の文字がある。"},
      // Readable, but its product leaves 64 bits.
      {quadratic(1, 5, 6), "(16777216x+16777216)^3", Verdict::unreadable, "error 数が大きすぎる。"},
      {quadratic(1, 5, 6), "(x+16777216)^9", Verdict::unreadable, "error 数が大きすぎる。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Verdict, line and diagnosis are compared together. In the overflow rows the typed numbers
    // can be read but the product cannot be held: 16777216 is 2^24, so its cube is already 2^72.
    EXPECT_EQ(judge_answer(c.problem, c.typed), (Judgement{c.verdict, c.line, c.diagnosis}));
  }
}

// With other letters switched on, a letter that the problem lacks is named so.
// The cap counts the bytes as typed: a screen that converts a line (Shift_JIS to UTF-8 makes
// each ideographic blank half as long again) may hand on more than the cap of a line under it.
TEST(Judgement, ALineUnderTheCapAsTypedIsJudgedWhateverItsLengthOnceConverted) {
  const struct {
    Polynomial problem;
    std::string answer;
  } cases[] = {{quadratic(1, -5, -6), "(x+1)(x-6)"}, {quadratic(1, 1, 1), "できない"}};
  for (const auto& c : cases) {
    // Only the text is given, and nothing is said of how many bytes were typed. A plain string
    // over the cap is refused in the table above; this form must not be.
    TypedLine typed{.text = c.answer};
    while (typed.text.size() <= kLongestLine) typed.text += "\u3000";
    SCOPED_TRACE(c.answer);
    EXPECT_EQ(judge_answer(c.problem, typed, {}).line, kRight);
  }
}

TEST(Judgement, ALetterNotInTheProblem) {
  for (const bool letters : {false, true}) {
    // The same answer is judged with the option off and on. Both times it is unreadable because of
    // y; only the reason given differs.
    const Judgement judgement = judge_answer(quadratic(1, 5, 6), "(x+2)(y+3)", {.letters = letters});
    EXPECT_EQ(judgement.verdict, Verdict::unreadable);
    EXPECT_EQ(judgement.line, letters ? "error 問題にない文字がある。" : "error ｘ以外の文字がある。");
  }
}

// A common number other than 1 counts as a factorisation, so 2xx+2x+2 is true and -xx-x-1 is
// false. This must agree with judge_answer, which accepts 「できない」 only where nothing can be taken
// out or split.
TEST(Judgement, KnowsWhichProblemsFactorise) {
  // The ends of the range make the arithmetic itself the subject: with kLeast as first and last
  // number, 4ac is 4 times 2^63 times 2^63, which is 2^128. Rows that factorise there do so for a
  // plain reason, such as three equal numbers or a missing last term.
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  const struct {
    Polynomial problem;
    bool factorises;
  } cases[] = {
      {quadratic(1, 5, 6), true},
      {quadratic(1, 7, 0), true},
      {quadratic(3, 0, 0), true},
      {quadratic(9, 0, -16), true},
      {quadratic(6, 5, 1), true},
      {quadratic(2, 2, 2), true},      // only a common factor
      {quadratic(-1, -1, -1), false},  // taking out -1 alone is no factorisation
      {quadratic(1, 1, 1), false},
      {quadratic(1, 3, 1), false},
      {quadratic(1, 0, 1), false},
      {quadratic(1, 0, -2), false},
      {quadratic(2, 3, 2), false},
      {quadratic(16777216, 16777215, -1), true},
      // The discriminant leaves 128 bits at the ends of the range.
      {quadratic(kLeast, 1, kLeast), false},
      {quadratic(kLeast, kMost, kLeast), false},
      {quadratic(kMost, kMost, kMost), true},
      {quadratic(kLeast + 1, 1, kMost), false},
      {quadratic(1, kLeast, 0), true},
      {quadratic(kMost, 1, -1), false},
      {quadratic(kMost, kMost - 1, -1), true},  // (x+1)(kMost x-1)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(typed_form(c.problem));
    EXPECT_EQ(factorises_over_integers(c.problem), c.factorises);
  }
}

}  // namespace
}  // namespace plindor
