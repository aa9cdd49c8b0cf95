// The numbers the page draws a pass's graph from, for each way a pass ends.
#include "web/pass_figure.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "drill/drill.hpp"
#include "web/page_drill.hpp"

namespace plindor {
namespace {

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
    EXPECT_FALSE(figure.cross_method_factorises);
  }
}

TEST(PassFigure, VerdictsSayWhetherTheCrossMethodWouldFactorise) {
  struct Case {
    std::string typed;
    bool cross_method;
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
    EXPECT_EQ(figure.kind, 0);
    EXPECT_EQ(figure.cross_method_factorises, c.factorises);
  }
}

TEST(PassFigure, NothingToDrawForARefusedLineOrTheEnd) {
  const std::array<std::string, 5> lines = {"abc", "xx+x+x", "5x+1",
                                            std::string(kLongestLine + 1, 'x'), ""};
  for (const std::string& typed : lines) {
    SCOPED_TRACE(typed.substr(0, 10));
    EXPECT_FALSE(figure_after(typed).drawn);
  }
  // The coefficients are the typed line's even after a line before it.
  PageDrill drill;
  drill.start({});
  drill.submit("3xx+6x+3");
  drill.submit("abc");
  EXPECT_FALSE(drill.figure().drawn);
}

TEST(PassFigure, ThePageReadsItAsNamedFieldsWithExactNumbers) {
  EXPECT_EQ(figure_json(figure_after("xx-5x-6")),
            R"({"drawn":true,"letter":"x","a":1,"b":-5,"c":-6,"kind":2,"M1":1,"M2":1,"M3":1,)"
            R"("M4":-6,"M5":0,"crossMethodFactorises":false,"lettersFactorise":false})");
  EXPECT_EQ(figure_json(figure_after("2xx+3x+1")),
            R"({"drawn":true,"letter":"x","a":2,"b":3,"c":1,"kind":0,"M1":0,"M2":0,"M3":0,)"
            R"("M4":0,"M5":0,"crossMethodFactorises":true,"lettersFactorise":false})");
  EXPECT_EQ(figure_json(figure_after("0.5xx-0.75x")),
            R"({"drawn":true,"letter":"x","a":0.5,"b":-0.75,"c":0,"kind":1,"M1":1,"M2":0.5,)"
            R"("M3":-0.75,"M4":0,"M5":0,"crossMethodFactorises":false,"lettersFactorise":false})");
  EXPECT_EQ(figure_json(figure_after("abc")),
            R"({"drawn":false,"crossMethodFactorises":false,"lettersFactorise":false})");
}

TEST(PassFigure, WithOtherLettersAQuadraticInOneLetterIsDrawnOnItsAxis) {
  const PassFigure one = figure_after("-2aa+18", false, true);
  EXPECT_TRUE(one.drawn);
  EXPECT_EQ(one.letter, 'a');
  EXPECT_EQ(one.typed, (std::array<double, 3>{-2, 0, 18}));
  EXPECT_EQ(one.kind, 2);
  EXPECT_EQ((std::array{one.M1, one.M2, one.M3, one.M4}), (std::array<double, 4>{-2, 1, 3, -3}));
  // Two letters, or a letter taken out: no graph of one variable.
  for (const std::string typed :
       {"xx+5xy+6yy", "3axx-12a", "4xxy-36y", "5ax+10ay", "xxx+1", "xx+3y", "ab+a+b+1"}) {
    SCOPED_TRACE(typed);
    EXPECT_FALSE(figure_after(typed, false, true).drawn);
  }
}

TEST(PassFigure, ALineRefusedForItsLettersSaysWhetherTheyWouldFactoriseIt) {
  const struct {
    std::string typed;
    bool cross_method;
    bool factorise;
  } cases[] = {
      {"aa-9", false, true},       {"xx+5xy+6yy", false, true}, {"3axx-12a", false, true},
      {"2aa+3a+1", false, false},  {"2aa+3a+1", true, true},    {"aa+a+1", false, false},
      {"abc", false, false},       {"xx+x+x", false, false},    {"xx-9", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(figure_after(c.typed, c.cross_method).letters_factorise, c.factorise);
    EXPECT_FALSE(figure_after(c.typed, c.cross_method, true).letters_factorise);
  }
}

}  // namespace
}  // namespace plindor
