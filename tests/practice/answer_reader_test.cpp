#include "practice/answer_reader.hpp"

#include <gtest/gtest.h>

#include <string>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

const Polynomial kX = quadratic(0, 1, 0);

Polynomial linear(std::int64_t a, std::int64_t b) { return quadratic(0, a, b); }

TEST(AnswerReader, ReadsTheFactorsOfAnAnswer) {
  const struct {
    std::string typed;
    Answer answer;
  } cases[] = {
      {"(x+2)(x+3)", {1, {{linear(1, 2), 1}, {linear(1, 3), 1}}}},
      {"(x+ 2)(x+ 3)", {1, {{linear(1, 2), 1}, {linear(1, 3), 1}}}},
      {" 2(x+ 1)( 2x-1)", {2, {{linear(1, 1), 1}, {linear(2, -1), 1}}}},
      {"-(x-3)(x+2)", {-1, {{linear(1, -3), 1}, {linear(1, 2), 1}}}},
      {"(3-x)(x+2)", {1, {{linear(-1, 3), 1}, {linear(1, 2), 1}}}},
      {"(x-3)(-x-2)", {1, {{linear(1, -3), 1}, {linear(-1, -2), 1}}}},
      {"(x+4)^2", {1, {{linear(1, 4), 2}}}},
      {"(x+4)²", {1, {{linear(1, 4), 2}}}},
      {"(x+4)(x+4)", {1, {{linear(1, 4), 1}, {linear(1, 4), 1}}}},
      {"2*(x+3)*(x+2)", {2, {{linear(1, 3), 1}, {linear(1, 2), 1}}}},
      {"x(x+ 7)", {1, {{kX, 1}, {linear(1, 7), 1}}}},
      {" 2x(x-3)", {2, {{kX, 1}, {linear(1, -3), 1}}}},
      {"-x( 2x-3)", {-1, {{kX, 1}, {linear(2, -3), 1}}}},
      {"-6(x+ 1)^2", {-6, {{linear(1, 1), 2}}}},
      {"-4(x-1)( 3x+ 1)", {-4, {{linear(1, -1), 1}, {linear(3, 1), 1}}}},
      {"3xx", {3, {{kX, 2}}}},
      {"3x^2", {3, {{kX, 2}}}},
      {"3X²", {3, {{kX, 2}}}},
      {"x*x", {1, {{kX, 2}}}},
      {"(x+1)x(x+2)x", {1, {{kX, 2}, {linear(1, 1), 1}, {linear(1, 2), 1}}}},
      {"(x+1)2", {2, {{linear(1, 1), 1}}}},  // a number after a factor multiplies too
      {"--(x+1)", {1, {{linear(1, 1), 1}}}},
      {"+(x+1)", {1, {{linear(1, 1), 1}}}},
      // A bracket holding a product is its factors; one holding a number is that number.
      {"((x+1)(x+2))", {1, {{linear(1, 1), 1}, {linear(1, 2), 1}}}},
      {"(2x)(x+3)", {2, {{kX, 1}, {linear(1, 3), 1}}}},
      {"(-2)(x+3)^2", {-2, {{linear(1, 3), 2}}}},
      {"((x+1)^2)^3", {1, {{linear(1, 1), 6}}}},
      {"2^3(x+1)", {8, {{linear(1, 1), 1}}}},
      {"(2x+4)(x+3)", {1, {{linear(2, 4), 1}, {linear(1, 3), 1}}}},
      // A bracket holding a sum is that sum multiplied out, powers of x included.
      {"(xx+5x+6)", {1, {{quadratic(1, 5, 6), 1}}}},
      {"2(x^2+5x+6)", {2, {{quadratic(1, 5, 6), 1}}}},
      {"(x²-1)", {1, {{quadratic(1, 0, -1), 1}}}},
      {"(x^3+1)", {1, {{Polynomial{{1, 0, 0, 1}}, 1}}}},
      {"(x³+1)(x+1)⁴", {1, {{Polynomial{{1, 0, 0, 1}}, 1}, {linear(1, 1), 4}}}},  // raised digits
      {"(x(x+5)+6)", {1, {{quadratic(1, 5, 6), 1}}}},
      {"(x+2-2)", {1, {{kX, 1}}}},
      {"(x-x+5)", {5, {}}},
      // An answer that is a sum is one factor, the sum multiplied out.
      {"xx+5x+6", {1, {{quadratic(1, 5, 6), 1}}}},
      {"x(x+5)+6", {1, {{quadratic(1, 5, 6), 1}}}},
      {"-xx-x", {1, {{quadratic(-1, -1, 0), 1}}}},
      {"x-x", {0, {}}},
      {"0", {0, {}}},
      {"1+2", {3, {}}},
      {"16777216", {16777216, {}}},
      {"0016777216", {16777216, {}}},
      // Blanks and full-width forms anywhere.
      {"（ｘ＋２）（ｘ＋３）", {1, {{linear(1, 2), 1}, {linear(1, 3), 1}}}},
      {"ｘ（ｘ＋７）", {1, {{kX, 1}, {linear(1, 7), 1}}}},
      // Square brackets and the product signs of a Japanese keyboard.
      {"[x+1]×(x+2)", {1, {{linear(1, 1), 1}, {linear(1, 2), 1}}}},
      {"（ｘ＋１）・［ｘ－２］", {1, {{linear(1, 1), 1}, {linear(1, -2), 1}}}},
      {"2･x＊(x+[3])", {2, {{kX, 1}, {linear(1, 3), 1}}}},
      {"[x+1)(x+2]", {1, {{linear(1, 1), 1}, {linear(1, 2), 1}}}},
      {"（ｘ＋４）＾２", {1, {{linear(1, 4), 2}}}},
      {"\u3000( x +\t4 ) ^ 2 ", {1, {{linear(1, 4), 2}}}},
      {"1 2(x+1)", {12, {{linear(1, 1), 1}}}},  // a blank within a number, as in the drill
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const AnswerReading reading = read_answer(c.typed);
    EXPECT_EQ(reading.error, "");
    EXPECT_EQ(reading.answer, c.answer);
  }
}

TEST(AnswerReader, NamesTheFirstThingItCannotRead) {
  const std::string kNotClosed = "error かっこが閉じていない。";
  const std::string kNotOpened = "error 閉じかっこが多い。";
  const std::string kTooDeep = "error かっこが多すぎる。";
  const std::string kOtherLetter = "error ｘ以外の文字がある。";
  const std::string kDecimal = "error 小数は使えない。答えは整数で書く。";
  const std::string kFraction = "error 分数は使えない。答えは整数で書く。";
  const std::string kTooBig = "error 数が大きすぎる。";
  const std::string kBadPower = "error 累乗は２乗から９乗まで。";
  const std::string kDegreeTooHigh = "error 次数が大きすぎる。";
  const std::string kMissingTerm = "error 項が抜けている。";
  const auto other_symbol = [](const std::string& symbol) {
    return "error 使えない記号「" + symbol + "」がある。";
  };
  const struct {
    std::string typed;
    std::string error;
  } cases[] = {
      {"(x+2)(x+3", kNotClosed},
      {"((x+2)(x+3)", kNotClosed},
      {"(", kNotClosed},
      {"(x+", kNotClosed},
      {"(x+2))(x+3)", kNotOpened},
      {"x+2)", kNotOpened},
      {std::string(kDeepestBrackets + 1, '(') + "x" + std::string(kDeepestBrackets + 1, ')'),
       kTooDeep},
      {"(x+2)(y+3)", kOtherLetter},
      {"2a", kOtherLetter},
      {"(x+2)(x+3)z", kOtherLetter},
      {"(x+1.5)(x+2)", kDecimal},
      {"0.5(x+1)", kDecimal},
      {"(x+1)(x+2).", kDecimal},
      {"(x+1/2)(x+2)", kFraction},
      {"x/2", kFraction},
      {"ｘ／２", kFraction},
      {"16777217(x+1)", kTooBig},
      {"(x+99999999999999999999999)", kTooBig},
      {"4096^6", kTooBig},  // the product of the numbers leaves 64 bits
      {"65536*65536*65536*65536", kTooBig},
      {"(x+16777216*16777216*16777216)", kTooBig},
      {"(x+1)^1", kBadPower},
      {"(x+1)^0", kBadPower},
      {"(x+1)^10", kBadPower},
      {"(x+1)¹⁰", kBadPower},
      {"x¹+1", kBadPower},
      {"x^-2", kBadPower},
      {"x^", kBadPower},
      {"x^x", kBadPower},
      {"x**2", kMissingTerm},
      {"(x+1)^9(x+1)^8", kDegreeTooHigh},
      {"(x+1)^9^2", kDegreeTooHigh},
      {"(x^9+1)^2", kDegreeTooHigh},
      {"", kMissingTerm},
      {"   ", kMissingTerm},
      {"()", kMissingTerm},
      {"(x+)(x+2)", kMissingTerm},
      {"(x+2)(x+3)+", kMissingTerm},
      {"2*", kMissingTerm},
      {"*x", kMissingTerm},
      {"²", kMissingTerm},
      // The symbol as typed; a control character or a byte of no UTF-8 character as "?".
      {"(x+2)=(x+3)", other_symbol("=")},
      {"(x+2)(x+3)。", other_symbol("。")},
      {"(x+2)？", other_symbol("？")},
      {"(x+2)(x+3)÷2", other_symbol("÷")},
      {"(x+2){x+3}", other_symbol("{")},
      {"(x+2)\x1b[A", other_symbol("?")},
      {std::string("(x+2)\0", 6), other_symbol("?")},
      {"(x+2)\xC2", other_symbol("?")},  // a cut UTF-8 sequence at the end
      {"(x+2)\xE3\x81", other_symbol("?")},
      {"(x+2)(x+3)\U0001F600", other_symbol("\U0001F600")},
      // The first thing that does not read decides.
      {"(x+1.5)(y+2", kDecimal},
      {"(y+2)(x+1.5", kOtherLetter},
      {"(x+2)^1(x+3", kBadPower},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(read_answer(c.typed).error, c.error);
  }
}

TEST(AnswerReader, ReadsTheLongestLineAndRefusesALongerOne) {
  const std::string blanks(kLongestLine - 10, ' ');
  const std::string longest = "(x+2)" + blanks + "(x+3)";
  ASSERT_EQ(longest.size(), kLongestLine);
  EXPECT_EQ(read_answer(longest).error, "");
  EXPECT_EQ(read_answer(longest + " ").error, "error 式が長すぎる。");
}

TEST(AnswerReader, StopsEarlyOnLinesThatWouldGrowWithoutEnd) {
  // Each of these is 4 MiB: x after x is capped by the degree, brackets by their depth; a long
  // product of ones and a long sum in a bracket are read in full, a term at a time.
  std::string x_after_x;
  while (x_after_x.size() < kLongestLine - 2) x_after_x += "x*";
  EXPECT_EQ(read_answer(x_after_x + "x").error, "error 次数が大きすぎる。");
  EXPECT_EQ(read_answer(std::string(kLongestLine, '(')).error, "error かっこが多すぎる。");

  std::string ones;
  while (ones.size() < kLongestLine - 8) ones += "1*";
  const AnswerReading product = read_answer(ones + "(x+1)^2");
  EXPECT_EQ(product.error, "");
  EXPECT_EQ(product.answer, (Answer{1, {{linear(1, 1), 2}}}));

  std::string sum = "(";
  while (sum.size() < kLongestLine - 8) sum += "x-x+";
  const AnswerReading summed = read_answer(sum + "x+1)");
  EXPECT_EQ(summed.error, "");
  EXPECT_EQ(summed.answer, (Answer{1, {{linear(1, 1), 1}}}));
}

TEST(AnswerReader, MultipliesAnAnswerOut) {
  EXPECT_EQ(multiply_out(read_answer("-2(x+1)^2(x-3)").answer), (Polynomial{{6, 10, 2, -2}}));
  EXPECT_EQ(multiply_out(read_answer("(3-x)(x+2)").answer), quadratic(-1, 1, 6));
  EXPECT_EQ(multiply_out(read_answer("0(x+1)").answer), Polynomial{});
  EXPECT_EQ(multiply_out(read_answer("16777216(16777216x+16777216)^2").answer), std::nullopt);
}

}  // namespace
}  // namespace plindor
