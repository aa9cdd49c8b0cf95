// The numbers the page draws a pass's graph from, for each way a pass ends.
#include "web/pass_figure.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "drill/drill.hpp"
#include "web/page_drill.hpp"

namespace plindor {
namespace {

// Plays one typed line through a fresh PageDrill, start before submit, and hands back the figure
// the drill then holds. The tests read from it the typed coefficients, the kind of answer with its
// numbers M1 to M5, and, for products beyond the quadratic, the polynomial with its roots. They
// also check when nothing is drawn, the two flags telling whether another option would have
// factorised the line, and the JSON the page receives.
PassFigure figure_after(const std::string& typed, bool cross_method = false,
                        bool letters = false) {
  PageDrill drill;
  drill.start({.cross_method = cross_method, .letters = letters});
  drill.submit(typed);
  return drill.figure();
}

TEST(PassFigure, AnswersCarryTheTypedCoefficientsAndTheBrackets) {
  struct Case {
    std::string typed;
    bool cross_method;
    std::array<double, 3> typed_coefficients;
    int kind;
    // What they stand for depends on the kind. Kind 2 is M1(M2x+M3)(M2x+M4), so xx-5x-6 =
    // (x+1)(x-6) gives 1, 1, 1, -6; kind 3 is M1(M2x+M3)^2, so 2(x+2)^2 gives 2, 1, 2; kind 1 is
    // M1x(M2x+M3), so -x(x-3) gives -1, 1, -3. In kind 4 the 2 of (x+1)(2x+1) stands in M5.
    // Numbers a kind does not use are 0.
    std::array<double, 5> numbers;  // M1 to M5
  };
  const Case cases[] = {
      {"xx-5x-6", false, {1, -5, -6}, 2, {1, 1, 1, -6, 0}},
      {"2xx+8x+8", false, {2, 8, 8}, 3, {2, 1, 2, 0, 0}},
      {"-xx+3x", false, {-1, 3, 0}, 1, {-1, 1, -3, 0, 0}},
      {"2xx+3x+1", true, {2, 3, 1}, 4, {1, 1, 1, 1, 2}},
      {"ｘｘ－０.５ｘ", false, {1, -0.5, 0}, 1, {1, 1, -0.5, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const PassFigure figure = figure_after(c.typed, c.cross_method);
    EXPECT_TRUE(figure.drawn);
    EXPECT_EQ(figure.typed, c.typed_coefficients);
    EXPECT_EQ(figure.kind, c.kind);
    EXPECT_EQ((std::array{figure.M1, figure.M2, figure.M3, figure.M4, figure.M5}), c.numbers);
    // The flag belongs to verdicts; a line that has its answer leaves it false.
    EXPECT_FALSE(figure.cross_method_factorises);
  }
}

TEST(PassFigure, VerdictsSayWhetherTheCrossMethodWouldFactorise) {
  struct Case {
    std::string typed;
    bool cross_method;
    // The flag follows the cross method, not the mere existence of rational roots: 6xx+5x+1 =
    // (2x+1)(3x+1) sets it, while 2xx+1.5x+0.25, which equals 2(x+0.5)(x+0.25), does not.
    bool factorises;
  };
  const Case cases[] = {
      {"2xx+3x+1", false, true},  {"6xx+5x+1", false, true},  {"-2xx-3x-1", false, true},
      {"2xx+3x+5", false, false}, {"2xx+6x+2", false, false}, {"xx+x+1", false, false},
      {"xx-2", false, false},     {"2xx+3x+5", true, false},  {"2xx+1.5x+0.25", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const PassFigure figure = figure_after(c.typed, c.cross_method);
    EXPECT_TRUE(figure.drawn);
    // Kind 0 is the verdict that there is no factorisation; the curve is drawn all the same.
    EXPECT_EQ(figure.kind, 0);
    EXPECT_EQ(figure.cross_method_factorises, c.factorises);
  }
}

TEST(PassFigure, NothingToDrawForARefusedLineOrTheEnd) {
  const std::array<std::string, 5> lines = {"abc", "xx+x+x", "5x+1",
                                            std::string(kLongestLine + 1, 'x'), ""};
  for (const std::string& typed : lines) {
    // Cut to ten characters, or the overlong line would fill the failure message.
    SCOPED_TRACE(typed.substr(0, 10));
    EXPECT_FALSE(figure_after(typed).drawn);
  }
  // The coefficients are the typed line's even after a line before it.
  PageDrill drill;
  drill.start({});
  // This is 3(x+1)^2, so there is a figure that the refused line after it has to clear.
  drill.submit("3xx+6x+3");
  drill.submit("abc");
  EXPECT_FALSE(drill.figure().drawn);
}

TEST(PassFigure, ThePageReadsItAsNamedFieldsWithExactNumbers) {
  // The whole string is compared, so the order of the fields counts as well as their names and
  // values.
  EXPECT_EQ(figure_json(figure_after("xx-5x-6")),
            R"({"drawn":true,"letter":"x","a":1,"b":-5,"c":-6,"kind":2,"M1":1,"M2":1,"M3":1,)"
            R"("M4":-6,"M5":0,"crossMethodFactorises":false,"lettersFactorise":false})");
  EXPECT_EQ(figure_json(figure_after("2xx+3x+1")),
            R"({"drawn":true,"letter":"x","a":2,"b":3,"c":1,"kind":0,"M1":0,"M2":0,"M3":0,)"
            R"("M4":0,"M5":0,"crossMethodFactorises":true,"lettersFactorise":false})");
  EXPECT_EQ(figure_json(figure_after("0.5xx-0.75x")),
            R"({"drawn":true,"letter":"x","a":0.5,"b":-0.75,"c":0,"kind":1,"M1":1,"M2":0.5,)"
            R"("M3":-0.75,"M4":0,"M5":0,"crossMethodFactorises":false,"lettersFactorise":false})");
  // When nothing is drawn the letter and the numbers are left out, and just the flags remain
  // beside drawn.
  EXPECT_EQ(figure_json(figure_after("abc")),
            R"({"drawn":false,"crossMethodFactorises":false,"lettersFactorise":false})");
}

TEST(PassFigure, WithOtherLettersAQuadraticInOneLetterIsDrawnOnItsAxis) {
  const PassFigure one = figure_after("-2aa+18", false, true);
  EXPECT_TRUE(one.drawn);
  EXPECT_EQ(one.letter, 'a');
  EXPECT_EQ(one.typed, (std::array<double, 3>{-2, 0, 18}));
  EXPECT_EQ(one.kind, 2);
  // The answer is -2(a+3)(a-3), in the same form as for x.
  EXPECT_EQ((std::array{one.M1, one.M2, one.M3, one.M4}), (std::array<double, 4>{-2, 1, 3, -3}));
  // Two letters, or a letter taken out: no graph of one variable.
  for (const std::string typed :
       {"xx+5xy+6yy", "3axx-12a", "4xxy-36y", "5ax+10ay", "xx+3y", "ab+a+b+1", "a^3+8b^3"}) {
    SCOPED_TRACE(typed);
    EXPECT_FALSE(figure_after(typed, false, true).drawn);
  }
}

TEST(PassFigure, AnAnswerInOneLetterBeyondTheQuadraticIsDrawnFromItsProduct) {
  using Root = std::array<double, 3>;  // numerator, denominator, times
  const struct {
    std::string typed;
    // For example, x^3-8 is -8, 0, 0, 1: the index is the power, and missing powers hold 0.
    std::vector<double> polynomial;  // lowest power first
    // Roots run from the smallest up, as fractions that stay exact: 2a-1 gives 1 over 2, and
    // (x+1)^2 gives -1 with times 2.
    std::vector<Root> roots;
    std::string factors;
    // Factors with real but irrational zeros. xx+3x-1 has discriminant 13 and is listed; xx+x+1
    // has -3, never meets the axis and is not.
    std::vector<std::string> other_zeros;
  } cases[] = {
      {"x^3-8", {-8, 0, 0, 1}, {{2, 1, 1}}, "(x-2)(xx+2x+4)", {}},
      {"x^4-1", {-1, 0, 0, 0, 1}, {{-1, 1, 1}, {1, 1, 1}}, "(xx+1)(x+1)(x-1)", {}},
      {"x^4-5xx+4", {4, 0, -5, 0, 1}, {{-2, 1, 1}, {-1, 1, 1}, {1, 1, 1}, {2, 1, 1}},
       "(x+1)(x-1)(x+2)(x-2)", {}},
      // Gathered into a difference of squares: no rational root, and real ones or none.
      {"x^4+xx+1", {1, 0, 1, 0, 1}, {}, "(xx+x+1)(xx-x+1)", {}},
      {"x^4-11xx+1", {1, 0, -11, 0, 1}, {}, "(xx+3x-1)(xx-3x-1)", {"xx+3x-1", "xx-3x-1"}},
      // A substitution that leaves a quadratic: drawn from its product as well.
      {"(x-3)^2-2(x-3)-35", {-20, -8, 1}, {{-2, 1, 1}, {10, 1, 1}}, "(x+2)(x-10)", {}},
      {"xxx+1", {1, 0, 0, 1}, {{-1, 1, 1}}, "(x+1)(xx-x+1)", {}},
      {"-x^3+8", {8, 0, 0, -1}, {{2, 1, 1}}, "-(x-2)(xx+2x+4)", {}},
      {"2x^3-16", {-16, 0, 0, 2}, {{2, 1, 1}}, "2(x-2)(xx+2x+4)", {}},
      {"8a^3-1", {-1, 0, 0, 8}, {{1, 2, 1}}, "(2a-1)(4aa+2a+1)", {}},
      // x taken out is a root 0; a square's root comes twice.
      {"xxx-x", {0, -1, 0, 1}, {{-1, 1, 1}, {0, 1, 1}, {1, 1, 1}}, "x(x+1)(x-1)", {}},
      {"x^3+2xx+x", {0, 1, 2, 1}, {{-1, 1, 2}, {0, 1, 1}}, "x(x+1)^2", {}},
      {"x^4-2xx+1", {1, 0, -2, 0, 1}, {{-1, 1, 2}, {1, 1, 2}}, "(x+1)^2(x-1)^2", {}},
      {"x^3+xx-x-1", {-1, -1, 1, 1}, {{-1, 1, 2}, {1, 1, 1}}, "(x+1)^2(x-1)", {}},
      // Where the curve meets the axis at no rational root, the factor says so.
      {"x^4-3xx+2", {2, 0, -3, 0, 1}, {{-1, 1, 1}, {1, 1, 1}}, "(x+1)(x-1)(xx-2)", {"xx-2"}},
      {"2x^3-4", {-4, 0, 0, 2}, {}, "2(x^3-2)", {"x^3-2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const PassFigure figure = figure_after(c.typed, false, true);
    ASSERT_TRUE(figure.drawn);
    EXPECT_EQ(figure.letter, c.typed.find('a') != std::string::npos ? 'a' : 'x');
    EXPECT_EQ(figure.polynomial, c.polynomial);
    std::vector<Root> roots;
    // Turned into plain arrays, which compare with ==; times becomes a double to fit beside the
    // other two.
    for (const auto& root : figure.roots) roots.push_back({root.numerator, root.denominator, double(root.times)});
    EXPECT_EQ(roots, c.roots);
    EXPECT_EQ(figure.factors, c.factors);
    EXPECT_EQ(figure.other_zeros, c.other_zeros);
  }
  // No answer, or more letters than one: nothing drawn.
  for (const std::string typed : {"x^4+x+1", "a^3+8b^3", "xx-yy+2y-1"}) {
    SCOPED_TRACE(typed);
    EXPECT_FALSE(figure_after(typed, false, true).drawn);
  }
  // The factors end in a bracket and a quote, which would close a raw string without a delimiter,
  // hence the json one. The roots are written as p over q, and c still carries the constant -1.
  EXPECT_EQ(figure_json(figure_after("x^4-1", false, true)),
            R"json({"drawn":true,"letter":"x","a":0,"b":0,"c":-1,"kind":7,"M1":1,"M2":0,)json"
            R"json("M3":0,"M4":0,"M5":0,"polynomial":[-1,0,0,0,1],"roots":[{"p":-1,"q":1,)json"
            R"json("times":1},{"p":1,"q":1,"times":1}],"factors":"(xx+1)(x+1)(x-1)",)json"
            R"json("otherZeros":[],"crossMethodFactorises":false,"lettersFactorise":false})json");
}

TEST(PassFigure, ALineRefusedForItsLettersSaysWhetherTheyWouldFactoriseIt) {
  const struct {
    std::string typed;
    bool cross_method;
    // True where allowing other letters would bring an answer under the same cross_method setting:
    // 2aa+3a+1 = (a+1)(2a+1) needs both. xx-9 is false because it is not refused.
    bool factorise;
  } cases[] = {
      {"aa-9", false, true},       {"xx+5xy+6yy", false, true}, {"3axx-12a", false, true},
      {"2aa+3a+1", false, false},  {"2aa+3a+1", true, true},    {"aa+a+1", false, false},
      {"abc", false, false},       {"xx+x+x", false, false},    {"xx-9", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(figure_after(c.typed, c.cross_method).letters_factorise, c.factorise);
    // With letters already allowed there is nothing left to suggest, so the flag stays false for
    // each case.
    EXPECT_FALSE(figure_after(c.typed, c.cross_method, true).letters_factorise);
  }
}

}  // namespace
}  // namespace plindor
