// A teacher's file of problems, checked whole: what is set, and the first line refused and why.
#include "practice/problem_file.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

// A file's problems, or its first refused line: what most cases here look at.
std::variant<std::vector<Problem>, Refusal> read_problem_file(std::string_view contents,
                                                              const DrillOptions& options) {
  // The result holds either the problems or a list of refusals, never both, so one refused line
  // anywhere leaves no problems to return.
  auto read = read_problem_text(contents, options);
  if (auto* refusals = std::get_if<std::vector<Refusal>>(&read)) {
    // front() needs a list with at least one refusal in it, so even an empty file has to give one.
    // It is the first refused line because refusals come in line order.
    return std::move(refusals->front());
  }
  // Taking the alternative from an rvalue moves the problems out instead of copying them.
  return std::get<std::vector<Problem>>(std::move(read));
}

// Order and repeats are kept, so comparing the result with a list checks both as well as the
// spelling.
std::vector<std::string> texts_of(const std::vector<Problem>& problems) {
  std::vector<std::string> texts;
  for (const Problem& problem : problems) texts.push_back(problem.text);
  return texts;
}

// Each text is expected as the teacher typed it: the blanks inside "xx - 4" and full-width
// characters stay, while the byte-order mark, outer blanks (the full-width one too) and line ends
// go.
TEST(ProblemFile, TheProblemsInTheFilesOrder) {
  const struct {
    const char* name;
    std::string contents;
    std::vector<std::string> texts;
  } cases[] = {
      {"one line, no line end", "xx+5x+6", {"xx+5x+6"}},
      {"blank and comment lines",
       "# 1組\n\nxx+5x+6\n   \n  # 次\n＃ 全角\n2xx-8\n",
       {"xx+5x+6", "2xx-8"}},
      {"a byte-order mark", "\xEF\xBB\xBFxx-4\n", {"xx-4"}},
      {"CR LF line ends", "xx-4\r\n\r\nxx+x+1\r\n", {"xx-4", "xx+x+1"}},
      {"blanks around", " \txx - 4\t　\n", {"xx - 4"}},
      {"full-width", "ｘｘ－５ｘ－６\n", {"ｘｘ－５ｘ－６"}},
      {"repeats", "xx-1\nxx-1\n", {"xx-1", "xx-1"}},
      {"no factorisation", "xx+1\nxx+x+1\n2xx+x+1\n", {"xx+1", "xx+x+1", "2xx+x+1"}},
      {"the steps take out the factor", "3xx+6x+3\n-xx+x+6\n", {"3xx+6x+3", "-xx+x+6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = read_problem_file(c.contents, {});
    // This has to stop the test on a refusal, or the std::get below would throw. The streamed
    // reason is evaluated only on failure, when the variant does hold a Refusal.
    ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(read))
        << std::get<Refusal>(read).reason;
    EXPECT_EQ(texts_of(std::get<std::vector<Problem>>(read)), c.texts);
  }
}

TEST(ProblemFile, EachProblemKeepsItsPolynomial) {
  const auto read = read_problem_file("xx-5x-6\n-2xx+8\nｘｘ＋４ｘ\n", {});
  ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(read));
  const auto& problems = std::get<std::vector<Problem>>(read);
  // The count is asserted first because the lines below index the vector.
  ASSERT_EQ(problems.size(), 3u);
  // Coefficients go from the square down: xx-5x-6 is 1, -5, -6.
  EXPECT_EQ(problems[0].polynomial, quadratic(1, -5, -6));
  // A missing term counts as 0, here the one in x; in the next line it is the constant.
  EXPECT_EQ(problems[1].polynomial, quadratic(-2, 0, 8));
  EXPECT_EQ(problems[2].polynomial, quadratic(1, 4, 0));
}

TEST(ProblemFile, TheFirstLineThatCannotBeSet) {
  // 64 << 20 is 67,108,864 bytes, sixteen times the 4 MiB a line may have. The parentheses matter:
  // braces would ask for a list of characters instead of a repeat count.
  const std::string too_long(std::size_t{64} << 20, 'x');
  const struct {
    const char* name;
    std::string contents;
    bool cross_method;
    // Lines count from 1, blank ones included: in "xx+5x+6\n\nxx+y\n" the refused line is 3. A 0
    // means the file as a whole, when it holds no problem at all.
    std::size_t line;
    // A reason quotes the line as typed, except that a byte which is not UTF-8 shows as ? and an
    // overlong line is not quoted.
    std::string reason;
  } cases[] = {
      {"empty", "", false, 0, "no problems in the file"},
      {"only a byte-order mark", "\xEF\xBB\xBF", false, 0, "no problems in the file"},
      {"only comments and blanks", "# none\n\n  \r\n", false, 0, "no problems in the file"},
      {"a letter other than x", "xx+5x+6\n\nxx+y\n", false, 3,
       "xx+y has letters other than x: practice problems in them take --letters"},
      {"a full-width letter", "ａａ－９\n", false, 1,
       "ａａ－９ has letters other than x: practice problems in them take --letters"},
      {"x alone that does not read", "xx+xxx\n", false, 1,
       "xx+xxx does not read as an expression in x"},
      {"no square", "5x+10\n", false, 1, "5x+10 does not read as an expression in x"},
      {"a number too big", "xx+99999999\n", false, 1,
       "xx+99999999 does not read as an expression in x"},
      {"not UTF-8", "xx\xFF+1\n", false, 1, "xx?+1 does not read as an expression in x"},
      {"a fraction", "0.5xx+x\n", false, 1, "0.5xx+x has a coefficient that is not a whole number"},
      {"the cross method", "xx-1\n2xx+3x+1\n", false, 2,
       "2xx+3x+1 factorises only with --tasukigake"},
      {"a single term", "xx\n", false, 1, "xx factorises, but the steps end without an answer"},
      {"a 64 MiB line", too_long + "\nxx-1\n", false, 1, "the line is longer than 4 MiB"},
      {"a 64 MiB line after a problem", "xx-1\n" + too_long, false, 2,
       "the line is longer than 4 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Letters stay off here, so a line in y or a full-width ａ is refused with the hint about the
    // switch.
    const auto read = read_problem_file(c.contents, {.cross_method = c.cross_method});
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(std::get<Refusal>(read).line, c.line);
    EXPECT_EQ(std::get<Refusal>(read).reason, c.reason);
  }
}

// With other letters switched on, a line in them is set as the letters drill answers it.
TEST(ProblemFile, ALineWithLettersIsSetWithOtherLettersOn) {
  // The five lines take five routes: a plain quadratic in x, a square in another letter, a common
  // factor with a letter in it, a quadratic that does not factorise, and a common factor with
  // nothing more to do.
  const auto read = read_problem_file("xx-5x-6\naa-9\n3axx-12a\nxx+xy+yy\n5ax+10ay\n",
                                      {.letters = true});
  ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(read));
  const auto& problems = std::get<std::vector<Problem>>(read);
  EXPECT_EQ(texts_of(problems),
            (std::vector<std::string>{"xx-5x-6", "aa-9", "3axx-12a", "xx+xy+yy", "5ax+10ay"}));
  // A plain quadratic in x stays an ordinary problem even with letters on, so its in_letters is
  // empty.
  EXPECT_FALSE(problems[0].in_letters);
  // Reading an empty optional is undefined, so this must stop the test before the next line looks
  // inside.
  ASSERT_TRUE(problems[1].in_letters);
  EXPECT_EQ(problems[1].in_letters->letter_order, "a");
  // The order "ax" puts a before x in each term, which gives 3axx and not xxa.
  EXPECT_EQ(typed_form(problems[2].in_letters->polynomial, "ax"), "3axx-12a");
  // Listed in the order of the lines, as the loop pairs them by index. For example 3axx-12a is
  // 3a(x+2)(x-2), a letter factor with more to do, but 5ax+10ay is 5a(x+2y) and ends there.
  const ProblemKind kinds[] = {ProblemKind::sum_and_product, ProblemKind::other_letter,
                               ProblemKind::letter_common_factor, ProblemKind::no_factorisation,
                               ProblemKind::common_factor_alone};
  for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_EQ(problems[i].kind, kinds[i]) << i;
}

TEST(ProblemFile, ALetterLineThatCannotBeSet) {
  const struct {
    // This is the text of the whole file, not a line number as in the cases above.
    std::string line;
    // On in the rows refused for another reason with letters on, so that the missing switch cannot
    // be the cause. It is off where it is the cause: 2aa+3a+1 is (2a+1)(a+1).
    bool cross_method;
    std::string reason;
  } cases[] = {
      {"aa-9", false, "aa-9 has letters other than x: practice problems in them take --letters"},
      {"xx+3y", true, "xx+3y is beyond what the practice judges in other letters"},
      {"x+2y", true, "x+2y is beyond what the practice judges in other letters"},
      {"ab+a+b+c+1", true, "ab+a+b+c+1 does not read as an expression in letters"},
      // The steps end 「この式は扱えません。」 for these.
      {"2a^4-3b^4", true, "2a^4-3b^4 is beyond what the practice judges in other letters"},
      {"x^4+x+1", true, "x^4+x+1 is beyond what the practice judges in other letters"},
      {"2x^5+2x^4+3x+3", true, "2x^5+2x^4+3x+3 is beyond what the practice judges in other letters"},
      {"x^3+x+1", true, "x^3+x+1 is beyond what the practice judges in other letters"},
      {"(2x+1)^2+(2x+1)+2", true,
       "(2x+1)^2+(2x+1)+2 is beyond what the practice judges in other letters"},
      {"(x+y)(x+y+z)+2z", true,
       "(x+y)(x+y+z)+2z is beyond what the practice judges in other letters"},
      {"0.5aa-2", true, "0.5aa-2 has a coefficient that is not a whole number"},
      {"(0.5x+1)^2-(0.5x+1)", true,
       "(0.5x+1)^2-(0.5x+1) has a coefficient that is not a whole number"},
      {"2aa+3a+1", false, "2aa+3a+1 factorises only with --tasukigake"},
      {"2(x+1)^2+5(x+1)+2", false, "2(x+1)^2+5(x+1)+2 factorises only with --tasukigake"},
      {"(a+1)(b+2)(a+", true, "(a+1)(b+2)(a+ does not read as an expression in letters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // One row needs letters off to get its refusal; every other row is read with them on.
    const bool letters = c.line != "aa-9";
    const auto read =
        read_problem_file(c.line + "\n", {.cross_method = c.cross_method, .letters = letters});
    ASSERT_TRUE(std::holds_alternative<Refusal>(read));
    EXPECT_EQ(std::get<Refusal>(read).reason, c.reason);
  }
}

// With other letters on, a substitution, four terms and powers beyond the square are set as
// the letters drill answers them, each with the polynomial it multiplies out to and the kind the
// score names.
TEST(ProblemFile, SubstitutionsGroupingsAndHigherPowersAreSetWithOtherLettersOn) {
  const struct {
    const char* line;
    // The letters in the order they first appear in the line: ax+ay-bx-by gives "axyb".
    const char* order;
    // Written in that letter order, so -bx comes out as -xb. Worked through, (2x+1)^2+5(2x+1)+6 is
    // 4xx+4x+1+10x+5+6, which is 4xx+14x+12.
    const char* multiplied_out;
    // The kind depends on how the line is written as well as on its polynomial: (x+1)^2-(x+1)-12
    // is a substitution, but x(x+3)-10 is not. After a common factor the rest decides: 2x^3-16
    // leaves x^3-8, two cubes, while 2x^3-4 leaves x^3-2, which goes no further.
    ProblemKind kind;
  } cases[] = {
      {"(x+y)^2-5(x+y)+6", "xy", "xx+2xy+yy-5x-5y+6", ProblemKind::substitution},
      {"(a-1)^2-4", "a", "aa-2a-3", ProblemKind::substitution},
      {"(x-3)^2-2(x-3)-35", "x", "xx-8x-20", ProblemKind::substitution},
      {"(x+1)^2-(x+1)-12", "x", "xx+x-12", ProblemKind::substitution},
      {"x(x+3)-10", "x", "xx+3x-10", ProblemKind::other_letter},
      {"(2x+1)^2+5(2x+1)+6", "x", "4xx+14x+12", ProblemKind::substitution},
      {"ab+a+b+1", "ab", "ab+a+b+1", ProblemKind::grouping},
      {"xy-x-y+1", "xy", "xy-x-y+1", ProblemKind::grouping},
      {"xx-yy+2y-1", "xy", "xx-yy+2y-1", ProblemKind::grouping},
      {"ax+ay-bx-by", "axyb", "ax+ay-xb-yb", ProblemKind::grouping},
      {"x^3+xx+x+1", "x", "x^3+xx+x+1", ProblemKind::grouping},
      {"x^3+xx-x-1", "x", "x^3+xx-x-1", ProblemKind::grouping},
      {"x^4-1", "x", "x^4-1", ProblemKind::substitution},
      {"xxxx-16", "x", "x^4-16", ProblemKind::substitution},
      {"x^4-5xx+4", "x", "x^4-5xx+4", ProblemKind::substitution},
      {"x^3-8", "x", "x^3-8", ProblemKind::cubes},
      {"x^3+27", "x", "x^3+27", ProblemKind::cubes},
      {"8a^3-1", "a", "8a^3-1", ProblemKind::cubes},
      {"aaa+bbb", "ab", "a^3+b^3", ProblemKind::cubes},
      {"2x^3-4", "x", "2x^3-4", ProblemKind::common_factor_alone},
      {"2x^3-16", "x", "2x^3-16", ProblemKind::cubes},
      {"a^3+8b^3", "ab", "a^3+8b^3", ProblemKind::cubes},
      {"-x^3+8", "x", "-x^3+8", ProblemKind::cubes},
      {"x^4-x", "x", "x^4-x", ProblemKind::cubes},
      {"(x-y)^2+3(y-x)+2", "xy", "xx-2xy+yy-3x+3y+2", ProblemKind::substitution},
      {"(x+y)(x+y+2)-8", "xy", "xx+2xy+yy+2x+2y-8", ProblemKind::substitution},
      {"xx-yy+x+y", "xy", "xx-yy+x+y", ProblemKind::grouping},
      {"xxyy-4", "xy", "xxyy-4", ProblemKind::substitution},
      // A quadratic with no factorisation in a group x+y: a change of letters, so none either.
      {"(x+y)^2+(x+y)+1", "xy", "xx+2xy+yy+x+y+1", ProblemKind::no_factorisation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto read = read_problem_file(std::string(c.line) + "\n", {.letters = true});
    ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(read))
        << std::get<Refusal>(read).reason;
    const Problem& problem = std::get<std::vector<Problem>>(read).front();
    // The learner is shown the line as typed; only the polynomial is multiplied out.
    EXPECT_EQ(problem.text, c.line);
    // Lines in x alone are held as letter problems too when they have brackets or powers beyond
    // the square.
    ASSERT_TRUE(problem.in_letters);
    EXPECT_EQ(problem.in_letters->letter_order, c.order);
    EXPECT_EQ(typed_form(problem.in_letters->polynomial, c.order), c.multiplied_out);
    EXPECT_EQ(problem.kind, c.kind) << kind_list_name(problem.kind);
  }
}

TEST(ProblemFile, TheCrossMethodSwitchLetsItsProblemsIn) {
  // Both are refused without the switch when their leading coefficient stays above 1: 6xx+5x+1 is
  // (3x+1)(2x+1).
  const auto read = read_problem_file("2xx+3x+1\n6xx+5x+1\n", {.cross_method = true});
  ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(read));
  EXPECT_EQ(texts_of(std::get<std::vector<Problem>>(read)),
            (std::vector<std::string>{"2xx+3x+1", "6xx+5x+1"}));
}

// The steps answer them with the common factor alone: what is left has no factorisation.
TEST(ProblemFile, ACommonFactorAloneIsAnAnswerThatCanBeSet) {
  // The cross method must make no difference. In 2(xx+x+1) the discriminant is 1-4 = -3, and in
  // -2(xx-x-1) it is 5, not a square, so no switch finds brackets.
  for (const bool cross_method : {false, true}) {
    SCOPED_TRACE(cross_method ? "with the cross method" : "without");
    const auto read =
        read_problem_file("2xx+2x+2\n-3xx+3\r\n-2xx+2x+2\r\n", {.cross_method = cross_method});
    ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(read));
    EXPECT_EQ(texts_of(std::get<std::vector<Problem>>(read)),
              (std::vector<std::string>{"2xx+2x+2", "-3xx+3", "-2xx+2x+2"}));
  }
}

// A whole text read at once: every refused line, in the language asked for, CR LF taken.
TEST(ProblemFile, AWholeTextGivesEveryRefusedLineInItsLanguage) {
  const std::string text = "xx-5x-6\r\nxx+y\n\n2xx+3x+1\r\n# a comment\n0.5xx+x\n";
  const auto lines = [&](Language language) {
    std::vector<std::string> refused;
    const auto read = read_problem_text(text, {}, language);
    for (const Refusal& refusal : std::get<std::vector<Refusal>>(read)) {
      refused.push_back(std::to_string(refusal.line) + " " + refusal.reason);
    }
    return refused;
  };
  EXPECT_EQ(lines(Language::english),
            (std::vector<std::string>{"2 xx+y has letters other than x: practice problems in them take --letters",
                                      "4 2xx+3x+1 factorises only with --tasukigake",
                                      "6 0.5xx+x has a coefficient that is not a whole number"}));
  // The same lines are refused in both languages; here the reasons name the switches by their
  // labels on the page instead of the command-line flags.
  EXPECT_EQ(lines(Language::japanese_on_the_page),
            (std::vector<std::string>{"2 xx+y には x 以外の文字があります：「x 以外の文字も使う」を入れてください",
                                      "4 2xx+3x+1 はたすき掛けで因数分解します：「たすき掛けも使う」を入れてください",
                                      "6 0.5xx+x には整数でない係数があります"}));
  // With nothing refused the same call gives the problems. The first line ends in CR LF and the
  // second in LF alone, and neither leaves a trace in the texts.
  const auto set = read_problem_text("xx-5x-6\r\n2xx+3x+1\n", {.cross_method = true});
  ASSERT_TRUE(std::holds_alternative<std::vector<Problem>>(set));
  EXPECT_EQ(texts_of(std::get<std::vector<Problem>>(set)),
            (std::vector<std::string>{"xx-5x-6", "2xx+3x+1"}));
}

TEST(ProblemFile, TheMessageNamesTheFileAndTheLine) {
  // The refusal is given as line, then reason. The message adds the program's name in front and a
  // line end behind.
  EXPECT_EQ(refusal_message("problems.txt", {3, "2xx+3x+1 factorises only with --tasukigake"}),
            "plindor: problems.txt:3: 2xx+3x+1 factorises only with --tasukigake\n");
  EXPECT_EQ(refusal_message("empty.txt", {0, "no problems in the file"}),
            "plindor: empty.txt: no problems in the file\n");
}

}  // namespace
}  // namespace plindor
