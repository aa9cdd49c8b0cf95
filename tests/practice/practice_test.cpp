// The practice dialogue in memory: tries, the steps after them, and the score.
#include "practice/practice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "analysis/letter_reader.hpp"
#include "dialogue/memory_screen.hpp"
#include "practice/problem_file.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

PracticeSet set_of(const std::vector<std::string>& texts, const DrillOptions& options = {}) {
  PracticeSet set;
  for (const std::string& text : texts)
    set.problems.push_back(std::get<Problem>(check_problem(text, options)));
  return set;
}

// The screen from the last problem's line on.
std::string tail_from(const std::string& screen, std::string_view piece) {
  const auto at = screen.rfind(piece);
  return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST(Practice, TriesTheStepsAndTheScore) {
  const PracticeSet set = set_of({"xx-1", "xx+x+1"});
  constexpr std::string_view kSeparator =
      "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n";
  const struct {
    const char* name;
    std::vector<std::string> typed;
    std::string score;  // the lines after the last separator
    int steps_shown;
  } cases[] = {
      {"all right", {"(x-1)(x+1)", "できない"}, "2 問中 2 問正解でした。\n", 0},
      {"unreadable lines cost no try",
       {"(x", "x/2", "1.5", "(x", "(x+1)(x-1)", "できません"},
       "2 問中 2 問正解でした。\n",
       0},
      {"right at the second try",
       {"(x-1)^2", "-(1-x)(x+1)", "できない"},
       "2 問中 2 問正解でした。\n",
       0},
      {"two tries not right",
       {"(x-1)^2", "できない", "できない"},
       "2 問中 1 問正解でした。\nもう一度：xx-1\n    苦手：２乗の差（1 問）\n",
       1},
      {"an empty line at once",
       {"", ""},
       "2 問中 0 問正解でした。\nもう一度：xx-1，xx+x+1\n"
       "    苦手：２乗の差（1 問），因数分解できない式（1 問）\n",
       2},
      {"the end of input at once", {}, "1 問中 0 問正解でした。\nもう一度：xx-1\n    苦手：２乗の差（1 問）\n", 0},
      {"the end of input after a try",
       {"(x+1)(x-1)", "(x+1)"},
       "2 問中 1 問正解でした。\nもう一度：xx+x+1\n    苦手：因数分解できない式（1 問）\n",
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string screen = testing::run_practice_dialogue(c.typed, set);
    EXPECT_EQ(tail_from(screen, kSeparator), std::string(kSeparator) + c.score);
    int shown = 0;
    for (auto at = screen.find("    解き方を見ます。\n"); at != std::string::npos;
         at = screen.find("    解き方を見ます。\n", at + 1)) {
      ++shown;
    }
    EXPECT_EQ(shown, c.steps_shown);
  }
}

// The hint comes once a problem, after its first answer not equal to it, below the diagnosis,
// unless that has just said it; an unfinished or unreadable answer brings none.
TEST(Practice, TheHintOnceAProblemAfterItsFirstUnequalAnswer) {
  const PracticeSet set = set_of({"xx-5x-6", "2xx-8"});
  const std::string hint = "    ヒント：積が -6，和が -5 になる２数を探します。\n";
  const std::string factor_hint = "    ヒント：まず数の共通因数 2 をくくり出します。\n";
  const struct {
    const char* name;
    std::vector<std::string> typed;
    std::string expected;  // what the first problem shows from its answers up to the pass
  } cases[] = {
      {"after the first try",
       {"(x-1)(x+6)", "(x-2)(x-3)"},
       "答え? (x-1)(x+6)\n    展開すると xx+5x-6 になり，問題の式と違います。\n"
       "    -1 と 6 の積は -6 で合っていますが，和は 5 で，-5 ではありません。\n" +
           hint +
           "答え? (x-2)(x-3)\n    展開すると xx-5x+6 になり，問題の式と違います。\n"
           "    -2 と -3 の和は -5 で合っていますが，積は 6 で，-6 ではありません。\n"
           "    解き方を見ます。\n"},
      {"not when the diagnosis has said it",
       {"(x+2)(x+3)", "(x-1)(x+6)"},
       "答え? (x+2)(x+3)\n    展開すると xx+5x+6 になり，問題の式と違います。\n"
       "    2 と 3 の積は 6，和は 5 です。積が -6，和が -5 になる２数を探します。\n"
       "答え? (x-1)(x+6)\n    展開すると xx+5x-6 になり，問題の式と違います。\n"
       "    -1 と 6 の積は -6 で合っていますが，和は 5 で，-5 ではありません。\n"
       "    解き方を見ます。\n"},
      {"after the second, the first unfinished",
       {"(x?", "xx-5x-6", "-(x+1)(x-6)"},
       "答え? (x?\nerror 使えない記号「?」がある。\n"
       "答え? xx-5x-6\n    まだ因数分解できます。xx-5x-6 はさらに因数分解できます。\n"
       "答え? -(x+1)(x-6)\n    展開すると -xx+5x+6 になり，問題の式と違います。\n"
       "    符号が全体で逆です。-1 をかけた式になっています。\n" +
           hint + "    解き方を見ます。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> typed = c.typed;
    typed.insert(typed.end(), {"(x+2)", "(x+2)"});
    const std::string screen = testing::run_practice_dialogue(typed, set);
    const auto from = screen.find("答え? ");
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(screen.substr(from, c.expected.size()), c.expected);
    // The next problem has a hint of its own.
    const auto second = screen.find("問題 2 / 2");
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(screen.find(factor_hint, second), std::string::npos);
    EXPECT_EQ(screen.find(factor_hint), screen.rfind(factor_hint));
  }
}

// The kinds missed, the most missed first.
TEST(Practice, TheKindsMissedAtTheEnd) {
  const PracticeSet set = set_of({"xx-5x-6", "2xx-2", "xx+x+1", "3xx+3x"});
  const std::string screen = testing::run_practice_dialogue({"", "", "できない", ""}, set);
  EXPECT_TRUE(screen.ends_with("4 問中 1 問正解でした。\nもう一度：xx-5x-6，2xx-2，3xx+3x\n"
                               "    苦手：数の共通因数（2 問），和と積（1 問）\n"))
      << screen;
}

// A line the screen cut is refused as too long, at no cost of a try, even where what is left
// of it would be a right answer.
TEST(Practice, ALineTooLongIsRefusedByTheCut) {
  const PracticeSet set = set_of({"xx-1"});
  const std::string right = "(x-1)(x+1)";
  const std::string over_cap = right + std::string(kLongestLine + 1 - right.size(), ' ');
  const std::string screen =
      testing::run_practice_dialogue({over_cap, over_cap, over_cap, right}, set);
  constexpr std::string_view kRefusal = "…\nerror 式が長すぎる。\n";
  int refused = 0;
  for (auto at = screen.find(kRefusal); at != std::string::npos;
       at = screen.find(kRefusal, at + 1)) {
    ++refused;
  }
  EXPECT_EQ(refused, 3);
  EXPECT_NE(screen.find("1 問中 1 問正解でした。\n"), std::string::npos);
}

// The steps after the pause are the drill's own pass for the problem as typed there.
TEST(Practice, TheStepsAreTheDrillsPass) {
  for (const bool cross_method : {false, true}) {
    SCOPED_TRACE(cross_method ? "-t" : "without -t");
    const DrillOptions options{.cross_method = cross_method};
    const PracticeSet set = set_of({"ｘｘ－５ｘ－６", "2xx+x+1"}, options);
    MemoryScreen screen({"", "(x+1)(2x+1)", "xx"});
    WorkingState state;
    run_practice(state, screen, set, options);
    const std::string first = testing::run_pass_on("ｘｘ－５ｘ－６", options).screen;
    const std::string second = testing::run_pass_on("2xx+x+1", options).screen;
    EXPECT_NE(screen.transcript().find("答え? \n    解き方を見ます。\n" + first), std::string::npos)
        << screen.transcript();
    EXPECT_NE(screen.transcript().find("    解き方を見ます。\n" + second + "＝"), std::string::npos)
        << screen.transcript();
  }
}

// With other letters: answers in the problem's letters, the hint, the steps after two tries the
// letters pass, and the kinds of letter problems in the score.
TEST(Practice, ProblemsInLetters) {
  const DrillOptions options{.letters = true};
  const PracticeSet set = set_of({"3axx-12a", "xx+5xy+6yy"}, options);
  MemoryScreen screen({"3a(xx-4)", "3(x+2)(x-2)", "(x+2y)(x+3y)"});
  WorkingState state;
  run_practice(state, screen, set, options);
  const std::string pass = testing::run_pass_on("3axx-12a", options).screen;
  EXPECT_NE(pass.find("文字の共通因数を調べます。a がありました。"), std::string::npos) << pass;
  EXPECT_NE(screen.transcript().find("答え? 3a(xx-4)\n"
                                     "    まだ因数分解できます。xx-4 はさらに因数分解できます。\n"
                                     "答え? 3(x+2)(x-2)\n"
                                     "    展開すると 3xx-12 になり，問題の式と違います。\n"
                                     "    ヒント：まず数の共通因数 3 をくくり出します。\n"
                                     "    解き方を見ます。\n" +
                                     pass),
            std::string::npos)
      << screen.transcript();
  EXPECT_NE(screen.transcript().find("答え? (x+2y)(x+3y)\n    正解です。\n"), std::string::npos);
  EXPECT_EQ(tail_from(screen.transcript(), "2 問中"),
            "2 問中 1 問正解でした。\nもう一度：3axx-12a\n    苦手：文字の共通因数（1 問）\n");
}

// An answer the judgement cannot tell finished costs no try: the problem (one no file sets,
// whose factors the judgement cannot show) is still open after it.
TEST(Practice, AnAnswerThatCannotBeToldCostsNoTry) {
  const DrillOptions options{.letters = true};
  PracticeSet set;
  const std::string problem = "x^4+x^3+3xx+2x+2";
  set.problems.push_back(Problem{problem, {}, ProblemKind::no_factorisation,
                                 LetterProblem{*whole_polynomial(read_letter_terms(problem).terms), "x"}});
  MemoryScreen screen({problem, "できない", "(x+1)^4-3x^3-3xx-2x+1", "(xx+x+1)(xx+2)"});
  WorkingState state;
  run_practice(state, screen, set, options);
  const std::string cannot_tell =
      "    展開すると問題の式になりますが，これ以上因数分解できるかは判定できません。\n";
  EXPECT_NE(screen.transcript().find("答え? " + problem + "\n" + cannot_tell +
                                     "答え? できない\n"
                                     "    この式が因数分解できるかは判定できません。\n"
                                     "答え? (x+1)^4-3x^3-3xx-2x+1\n" + cannot_tell +
                                     "答え? (xx+x+1)(xx+2)\n    正解です。\n"),
            std::string::npos)
      << screen.transcript();
  EXPECT_EQ(tail_from(screen.transcript(), "1 問中"), "1 問中 1 問正解でした。\n");
}

TEST(Practice, TheProblemLineAndTheNumberOfTheSet) {
  PracticeSet set = set_of({"xx+5x+6", "xx-1"});
  set.seed = 4711;
  const std::string screen = testing::run_practice_dialogue({}, set);
  EXPECT_NE(screen.find("入力します。\n答えを入力しないでエンターキーを押すと，解き方が出ます。\n"
                        "問題の番号は 4711 です。\n＝"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("＝\n問題 1 / 2　xx+5x+6\n答え? \n"), std::string::npos) << screen;
  set.seed.reset();
  EXPECT_EQ(testing::run_practice_dialogue({}, set).find("問題の番号"), std::string::npos);
}

}  // namespace
}  // namespace plindor
