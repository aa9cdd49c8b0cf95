/*
 * Builds Factorisation values by hand, has write_answer put them on a MemoryScreen and compares
 * the transcript byte for byte, so the layout is checked without any search for an answer. The
 * last test goes the other way: testing::multiply_out reads bracket text in that layout and gives
 * back the coefficients of xx, x and the constant.
 */
#include "rules/answer_writer.hpp"

#include <gtest/gtest.h>

#include "dialogue/memory_screen.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

TEST(AnswerWriter, WritesEachKind) {
  // M1 goes in as the common factor, T as the number of the AnswerKind, M2 as the x coefficient of
  // both brackets, M3 and M4 as their constants. A positive number keeps a blank in its sign
  // position, a factor 1 is left out and -1 leaves only its sign.
  const struct {
    const char* typed;
    float M1, T, M2, M3, M4;
    const char* answer_line;
  } cases[] = {
      {"xx+3x", 1, 1, 1, 3, 0, "xx+3x = x(x+ 3)"},
      {"2xx-6x", 2, 1, 1, -3, 0, "2xx-6x =  2x(x-3)"},
      {"3xx+2x", 1, 1, 3, 2, 0, "3xx+2x = x( 3x+ 2)"},
      {"-xx+4x", -1, 1, 1, -4, 0, "-xx+4x = -x(x-4)"},
      {"-2xx+3x", -1, 1, 2, -3, 0, "-2xx+3x = -x( 2x-3)"},
      {"xx-9", 1, 2, 1, 3, -3, "xx-9 = (x+ 3)(x-3)"},
      {"4xx-9", 1, 2, 2, 3, -3, "4xx-9 = ( 2x+ 3)( 2x-3)"},
      {"2xx-8", 2, 2, 1, 2, -2, "2xx-8 =  2(x+ 2)(x-2)"},
      {"xx-5x-6", 1, 2, 1, 1, -6, "xx-5x-6 = (x+ 1)(x-6)"},
      {"-xx+5x-6", -1, 2, 1, -2, -3, "-xx+5x-6 = -(x-2)(x-3)"},
      {"xx+6x+9", 1, 3, 1, 3, 0, "xx+6x+9 = (x+ 3)^2"},
      {"4xx-4x+1", 1, 3, 2, -1, 0, "4xx-4x+1 = ( 2x-1)^2"},
      {"2xx+4x+2", 2, 3, 1, 1, 0, "2xx+4x+2 =  2(x+ 1)^2"},
      {"-6xx-12x-6", -6, 3, 1, 1, 0, "-6xx-12x-6 = -6(x+ 1)^2"},
      {"XX-9", 1, 2, 1, 3, -3, "XX-9 = (x+ 3)(x-3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The cast ties the rows to the enumerator values 1 to 3, so renumbering AnswerKind breaks
    // them. Kinds 1 and 3 show one bracket; their second one is filled in but must not appear.
    const Factorisation answer{.kind = static_cast<AnswerKind>(c.T),
                               .first = {c.M2, {c.M3, 0}},
                               .second = {c.M2, {c.M4, 0}},
                               .rest = {},
                               .factors = {}};
    WorkingState state;
    state.typed = c.typed;
    state.common_factor.number = c.M1;
    MemoryScreen screen;
    write_answer(state, answer, screen);
    // The typed text comes back unchanged, so XX-9 keeps its capitals while the answer has a small
    // x.
    EXPECT_EQ(screen.transcript(), std::string("## 答え ##\n") + c.answer_line + "\n");
  }
}

TEST(AnswerWriter, WritesTwoBracketsWithTheirOwnXCoefficients) {
  // The rows are filled by position, and M5 stands before M4. For -12xx+8x+4 the row gives
  // -4(x-1)( 3x+ 1) = -4(3xx-2x-1).
  const struct {
    const char* typed;
    float M1, M2, M3, M5, M4;
    const char* answer_line;
  } cases[] = {
      {"2xx+3x+1", 1, 1, 1, 2, 1, "2xx+3x+1 = (x+ 1)( 2x+ 1)"},
      {"4xx+2x-2", 2, 1, 1, 2, -1, "4xx+2x-2 =  2(x+ 1)( 2x-1)"},
      {"-2xx-3x-1", -1, 1, 1, 2, 1, "-2xx-3x-1 = -(x+ 1)( 2x+ 1)"},
      {"-12xx+8x+4", -4, 1, -1, 3, 1, "-12xx+8x+4 = -4(x-1)( 3x+ 1)"},
      {"6xx+5x+1", 1, 2, 1, 3, 1, "6xx+5x+1 = ( 2x+ 1)( 3x+ 1)"},
      {"4xx+4x-3", 1, 2, -1, 2, 3, "4xx+4x-3 = ( 2x-1)( 2x+ 3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const Factorisation answer{.kind = AnswerKind::cross_brackets,
                               .first = {c.M2, {c.M3, 0}},
                               .second = {c.M5, {c.M4, 0}},
                               .rest = {},
                               .factors = {}};
    WorkingState state;
    state.typed = c.typed;
    state.common_factor.number = c.M1;
    MemoryScreen screen;
    write_answer(state, answer, screen);
    EXPECT_EQ(screen.transcript(), std::string("## 答え ##\n") + c.answer_line + "\n");
  }
}

TEST(AnswerWriter, MultiplyOutReadsWhatTheWriterWrites) {
  EXPECT_EQ(testing::multiply_out(" 2(x+ 2)(x-2)"),
            (std::array<testing::ExactDecimal, 3>{2, 0, -8}));
  EXPECT_EQ(testing::multiply_out("-x( 2x-3)"), (std::array<testing::ExactDecimal, 3>{-2, 3, 0}));
  EXPECT_EQ(testing::multiply_out("-6(x+ 1)^2"),
            (std::array<testing::ExactDecimal, 3>{-6, -12, -6}));
  EXPECT_EQ(testing::multiply_out("(x+ 2.5)(x+ 1)"),
            (std::array<testing::ExactDecimal, 3>{1, 3.5, 2.5}));
  EXPECT_EQ(testing::multiply_out(" 2(x+ 1)( 2x-1)"),
            (std::array<testing::ExactDecimal, 3>{4, 2, -2}));
  EXPECT_EQ(testing::multiply_out("-( 3x+ 2)( 3x-4)"),
            (std::array<testing::ExactDecimal, 3>{-9, 6, 8}));
  // Text the writer would not produce is refused even where its value is clear: a written
  // coefficient 1, or a positive constant without its blank.
  EXPECT_EQ(testing::multiply_out("(x+ 1)( 1x+ 1)"), std::nullopt);
  EXPECT_EQ(testing::multiply_out("( 1x+ 2)^2"), std::nullopt);
  EXPECT_EQ(testing::multiply_out("(x+2)^2"), std::nullopt);
}

}  // namespace
}  // namespace plindor
