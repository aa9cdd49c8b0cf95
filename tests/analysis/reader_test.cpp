/*
 * Gives typed lines to read_expression, and to the pass built on it, and checks the coefficients,
 * the refusal and the printed messages. Tests of the reader alone mostly go through the local read
 * helper; those that need a finished answer go through run_pass_on or run_pass. A refused line
 * keeps the coefficients stored before the reader stopped, and a missing square adds a message of
 * its own after an earlier one.
 */
#include "analysis/reader.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dialogue/memory_screen.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

using namespace std::string_literals;

// Each message carries its line break, so two can be joined with + where a line draws both: 3x+2x
// repeats a term and has no square either.
const std::string kBadTerm = "error 同類項があるか，ｘ以外の文字がある。\n";
const std::string kNoSquare = "error Ｘの２乗の項がない。\n";
const std::string kTooBig = "error 数が大きすぎる。\n";
const std::string kInexact = "error 正確に扱えない小数がある。\n";

// One reading in a form that is easy to compare. A holds the coefficients of xx, x and 1 in that
// order, ER is 1 for a refused line and 0 otherwise, and screen is everything printed.
struct Read {
  std::array<float, 3> A;
  float ER;
  std::string screen;
};

Read read(const std::string& typed) {
  MemoryScreen screen;
  // The cut mark is false here, so a refusal can come only from the text itself.
  const auto [read, refused] = read_expression(typed, false, screen);
  return {{read[0].number, read[1].number, read[2].number}, refused ? 1.0F : 0.0F,
          screen.transcript()};
}

TEST(Reader, CoefficientsOfReadableExpressions) {
  const struct {
    std::string typed;
    std::array<float, 3> A;
  } cases[] = {
      {"xx-5x-6", {1, -5, -6}},
      {"-6+xx-5x", {1, -5, -6}},
      {"XX-5X-6", {1, -5, -6}},
      {"-xx+1", {-1, 0, 1}},
      {"xx--5", {1, 0, 5}},  // the signs in front of a term multiply
      {"xx-+5", {1, 0, -5}},
      {"xx+-5", {1, 0, -5}},
      {"xx---9", {1, 0, -9}},
      {"xx+2x-", {1, 2, 0}},  // a trailing sign is dropped
      {"xx+2.5x", {1, 2.5, 0}},
      {".5xx+5.x", {0.5, 5, 0}},
      {"0xx+xx", {1, 0, 0}},  // a zero coefficient leaves its slot free
      {"xx+0x-4", {1, 0, -4}},
      {"3xx", {3, 0, 0}},
      {"xx - 5x - 6", {1, -5, -6}},  // blanks are not part of the expression
      {"\txx\u3000-5 x-6 ", {1, -5, -6}},
      {" xx-1", {1, 0, -1}},
      {"1 6xx", {16, 0, 0}},
      {"ｘｘ－５ｘ－６", {1, -5, -6}},  // full-width forms read as ASCII
      {"ＸＸ＋３．５Ｘ＋１", {1, 3.5, 1}},
      {"xx+2x+1+--", {1, 2, 1}},  // only signs after the third term
      {"xx-16777216", {1, 0, -16777216}},
      {"xx+000000000000016777216.000", {1, 0, 16777216}},
      {"xx+0.50000000000000000000000000000x", {1, 0.5, 0}},
      {"4194304.5xx-0.000000000931322574615478515625",
       {4194304.5, 0, -0.000000000931322574615478515625F}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const Read result = read(c.typed);
    // Exact equality is meant, because the numbers in this table all fit a 32-bit float. 4194304.5
    // is 2^22 plus a half and takes up all 24 bits of the significand.
    EXPECT_EQ(result.A, c.A);
    EXPECT_EQ(result.ER, 0);
    EXPECT_EQ(result.screen, "");
  }
}

TEST(Reader, MessagesForUnusableExpressions) {
  const struct {
    std::string typed;
    std::string screen;
    std::array<float, 3> A;  // what was read before the reader stopped
  } cases[] = {
      {"xx+2xx", kBadTerm, {1, 0, 0}},
      {"xx+3x-x", kBadTerm, {1, 3, 0}},
      {"xx+1+2", kBadTerm, {1, 0, 1}},
      {"3x+2x", kBadTerm + kNoSquare, {0, 3, 0}},
      {"xx+3y", kBadTerm, {1, 0, 0}},  // no letter but x
      {"xx-9y", kBadTerm, {1, 0, 0}},
      {"xx+y", kBadTerm, {1, 0, 0}},
      {"y+xx", kBadTerm + kNoSquare, {0, 0, 0}},
      {"xxx+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"Xx+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"xx+2x3", kBadTerm, {1, 0, 0}},
      {"x^3+1", kBadTerm + kNoSquare, {0, 0, 0}},  // no power but the square
      {"xx+x^3", kBadTerm, {1, 0, 0}},
      {"x^1+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"x^22+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"x^+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"x^2^2+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"xx^2+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"x²²+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"x^2x+1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"X^2+x^2", kBadTerm, {1, 0, 0}},  // the same term twice
      {"2^2+xx", kBadTerm + kNoSquare, {0, 0, 0}},
      {"xx+x³", kBadTerm, {1, 0, 0}},
      {"xx+1e5", kBadTerm, {1, 0, 0}},
      {"xx+1.2.3x", kBadTerm, {1, 0, 0}},
      {"xx+.x", kBadTerm, {1, 0, 0}},
      {"xx+1\0"s, kBadTerm, {1, 0, 0}},
      {"xx\x1b[A-1", kBadTerm + kNoSquare, {0, 0, 0}},
      {"xx+x+1+2", kBadTerm, {1, 1, 1}},  // a fourth term
      {"xx+2x+1+5", kBadTerm, {1, 2, 1}},
      {"x", kNoSquare, {0, 1, 0}},
      {"5", kNoSquare, {0, 0, 5}},
      {"+", kNoSquare, {0, 0, 0}},
      {"0xx+1", kNoSquare, {0, 0, 1}},
      {"xx-16777217", kTooBig, {1, 0, 0}},
      {"16777216.5xx", kTooBig + kNoSquare, {0, 0, 0}},
      {"xx+1" + std::string(300, '0'), kTooBig, {1, 0, 0}},
      {"xx+99999999xx", kTooBig, {1, 0, 0}},  // size is judged before the slot
      {"xx+99999999y", kBadTerm, {1, 0, 0}},  // form is judged before size
      {"xx+0.1x", kInexact, {1, 0, 0}},
      {"xx+2.00000001x+1", kInexact, {1, 0, 0}},
      // Read as the nearest 32-bit numbers, 0.29999995 + 1 would make 1.3.
      {"xx+1.3x+0.29999995", kInexact, {1, 0, 0}},
      {"16777215.5xx", kInexact + kNoSquare, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const Read result = read(c.typed);
    // The message about the square follows another one only if the slot of the square is still 0
    // when reading stops: xx+2xx draws one message, 3x+2x two.
    EXPECT_EQ(result.screen, c.screen);
    EXPECT_EQ(result.ER, 1);
    // The slots filled before the refusal keep their values: xx+3x-x stops at the second x term
    // with 1 and 3 stored and the constant still 0.
    EXPECT_EQ(result.A, c.A);
  }
}

// A square typed as a power must fill the same slot as xx and print nothing. Blanks may part the
// power sign from its digit, so x ^ 2 - 9 reads as 1, 0, -9.
TEST(Reader, ReadsXSquaredTypedAsAPower) {
  const struct {
    std::string typed;
    std::array<float, 3> A;
  } cases[] = {
      {"x^2-5x-6", {1, -5, -6}},
      {"X^2-5X-6", {1, -5, -6}},
      {"x²-5x-6", {1, -5, -6}},
      {"X²-5x-6", {1, -5, -6}},
      {"ｘ＾２－５ｘ－６", {1, -5, -6}},
      {"Ｘ＾２－５ｘ－６", {1, -5, -6}},
      {"ｘ²－５ｘ－６", {1, -5, -6}},
      {"x ^ 2 - 9", {1, 0, -9}},
      {"-3x^2+2.5x", {-3, 2.5, 0}},
      {"6-x-x²", {-1, -1, 6}},
      {"ｘ＾２ ＋ １６７７７２１６ｘ － １６７７７２１６", {1, 16777216, -16777216}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const Read result = read(c.typed);
    EXPECT_EQ(result.A, c.A);
    EXPECT_EQ(result.ER, 0);
    EXPECT_EQ(result.screen, "");
  }
}

// In a new row as_xx must not contain typed. The replacing loop searches on from the spot it has
// just rewritten, so it would find its own replacement again and never end.
TEST(Reader, KeepsXSquaredAsTypedOnTheScreen) {
  const struct {
    std::string typed;
    std::string as_xx;  // the same expression with the square typed "xx"
    std::string answer_line;
  } cases[] = {
      {"x^2-5x-6", "xx-5x-6", "x^2-5x-6 = (x+ 1)(x-6)"},
      {"ｘ²＋６ｘ＋９", "ｘｘ＋６ｘ＋９", "ｘ²＋６ｘ＋９ = (x+ 3)^2"},
      {"2X^2-8", "2XX-8", "2X^2-8 =  2(x+ 2)(x-2)"},
      {"x^2+x+1", "xx+x+1", "    すべて × なので、因数分解はできません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string screen = testing::run_pass_on(c.typed).screen;
    EXPECT_EQ(testing::last_line(screen), c.answer_line);
    // Apart from the typed text itself, the pass is that of the "xx" form.
    for (auto at = screen.find(c.typed); at != std::string::npos; at = screen.find(c.typed, at))
      screen.replace(at, c.typed.size(), c.as_xx);
    // With each echo of x^2-5x-6 turned into xx-5x-6, the two transcripts must agree to the last
    // byte, so the spelling of the square changes no other step of the pass.
    EXPECT_EQ(screen, testing::run_pass_on(c.as_xx).screen);
  }
}

TEST(Reader, ReadsALineOfAMebibyteInFull) {
  // An even run of minus signs gives the term a plus.
  const std::string typed = "xx" + std::string(1 << 20, '-') + "5x-6";
  const Read result = read(typed);
  EXPECT_EQ(result.A, (std::array<float, 3>{1, 5, -6}));
  EXPECT_EQ(result.ER, 0);

  // One sign more makes 1048577, an odd count, so the coefficient of x turns from 5 to -5. A
  // reader that lost a single sign of the run would swap the two results.
  const std::string odd = "xx" + std::string((1 << 20) + 1, '-') + "5x-6";
  EXPECT_EQ(read(odd).A, (std::array<float, 3>{1, -5, -6}));
}

TEST(Reader, RefusesALineLongerThanTheDialogueTakes) {
  const std::string verdict = "因数分解はできません。\n";
  // The expression takes 7 bytes, so the blanks fill the line up to exactly kLongestLine. As
  // blanks are not part of the expression, only the length can make a difference.
  const std::string blanks(kLongestLine - 7, ' ');
  const std::string longest = "xx-5x-6" + blanks;
  ASSERT_EQ(longest.size(), kLongestLine);
  EXPECT_TRUE(testing::answer_of(testing::run_pass_on(longest).screen));
  // A single blank more crosses the limit. The screen then holds the length message and the
  // verdict and nothing else.
  EXPECT_EQ(testing::run_pass_on(longest + " ").screen, "error 式が長すぎる。\n" + verdict);
}

// The screen's mark decides, not the length: a converted line may have shrunk or grown.
TEST(Reader, RefusesALineTheScreenCutWhateverItsLength) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "whole");
    MemoryScreen screen;
    // The expression is short and readable, so the mark alone causes the refusal and the message.
    EXPECT_EQ(read_expression("xx-5x-6", cut, screen).refused, cut);
    EXPECT_EQ(screen.transcript(), cut ? "error 式が長すぎる。\n" : "");
  }
}

TEST(Reader, KeepsTheTypedLineAsTyped) {
  WorkingState state;
  state.typed = "xx-5x-6";
  MemoryScreen screen;
  // The pass works on the state it is given: afterwards the state counts as answered, while typed
  // still has to hold the line unchanged.
  run_pass(state, screen);
  EXPECT_EQ(state.typed, "xx-5x-6");
  EXPECT_TRUE(answered(state));
}

}  // namespace
}  // namespace plindor
