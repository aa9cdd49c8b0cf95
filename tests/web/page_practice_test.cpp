// The page's practice in both builds: the practice golden sessions, answer by answer, read as
// the piped program prints them, with the same pauses.
#include "web/page_practice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "practice/problem_file.hpp"
#include "program/program.hpp"
#include "tests/support/golden_sessions.hpp"
#include "tests/support/memory_room.hpp"
#include "tests/support/shown_segments.hpp"

namespace plindor {
namespace {

using testing::show;
using testing::Shown;

TEST(PagePractice, PracticeGoldenSessionsAnswerByAnswer) {
  int practised = 0;
  for (const auto& session : testing::golden_sessions(PLINDOR_TRANSCRIPTS)) {
    if (!session.practice()) continue;
    SCOPED_TRACE(session.name);
    ++practised;
    const CommandLine command = session.command();
    testing::MemoryRoom room;
    const auto set = practice_set(command.practice, command.options, room);
    ASSERT_TRUE(std::holds_alternative<PracticeSet>(set));

    PagePractice practice;
    Shown shown;
    show(practice.start(std::get<PracticeSet>(set), command.options), shown);
    for (const std::string& line : session.typed_lines) {
      ASSERT_FALSE(shown.ended);
      show(practice.submit(line), shown);
    }
    // A session whose input ends before the set does, as a pipe ends it.
    if (!shown.ended) show(practice.end_input(), shown);
    EXPECT_EQ(shown.text, session.screen);
    EXPECT_TRUE(shown.ended);

    WorkingState state;
    MemoryScreen memory(session.typed_lines);
    run_practice(state, memory, std::get<PracticeSet>(set), command.options);
    EXPECT_EQ(shown.pauses, memory.pauses());
  }
  EXPECT_EQ(practised, 7);
}

// The graph of a problem comes once it is finished, never beside a try still to come.
TEST(PagePractice, TheFigureComesWhenTheProblemIsDone) {
  PagePractice practice;
  practice.start({.problems = {std::get<Problem>(check_problem("xx-5x-6", {})),
                               std::get<Problem>(check_problem("xx+x+1", {}))},
                  .seed = std::nullopt},
                 {});
  practice.submit("(x+y");
  EXPECT_FALSE(practice.figure().drawn);  // unreadable: no try
  practice.submit("(x+1)(x+6)");
  EXPECT_FALSE(practice.figure().drawn);  // a try left
  practice.submit("(x+1)(x-6)");
  ASSERT_TRUE(practice.figure().drawn);
  EXPECT_EQ(practice.figure().typed, (std::array<double, 3>{1, -5, -6}));
  EXPECT_NE(practice.figure().kind, 0);
  Shown shown;
  show(practice.submit(""), shown);  // the steps at once
  ASSERT_TRUE(practice.figure().drawn);
  EXPECT_EQ(practice.figure().kind, 0);  // the verdict
  EXPECT_TRUE(shown.ended);
  EXPECT_NE(shown.text.find("2 問中 1 問正解でした。\nもう一度：xx+x+1\n"), std::string::npos);
  // After the end, a line changes nothing.
  EXPECT_TRUE(practice.submit("x").empty());
}

// What the page's result and record read: each problem done with its kind and whether its first
// judged answer was right, the score, and the problems to try again.
TEST(PagePractice, TheOutcomesOfTheProblemsDone) {
  struct Case {
    std::vector<std::string> typed;
    std::vector<std::pair<ProblemKind, bool>> outcomes;
    int right;
    std::vector<std::string> missed;
  };
  const std::vector<std::string> problems = {"xx-5x-6", "xx+7x", "xx-49", "xx+x+1"};
  const Case cases[] = {
      // A line that does not read is no try; a second try right is right, not at the first.
      {{"(x+y", "(x+1)(x-6)", "x(x+6)", "x(x+7)", "(x+7)(x-7)", ""},
       {{ProblemKind::sum_and_product, true},
        {ProblemKind::common_x_factor, false},
        {ProblemKind::difference_of_squares, true},
        {ProblemKind::no_factorisation, false}},
       3,
       {"xx+x+1"}},
      // Two wrong tries, the steps at once, then right, then a wrong try and the end of input.
      {{"(x+1)(x+6)", "(x-1)(x+6)", "", "(x+7)(x-7)", "(x+7)(x+7)"},
       {{ProblemKind::sum_and_product, false},
        {ProblemKind::common_x_factor, false},
        {ProblemKind::difference_of_squares, true},
        {ProblemKind::no_factorisation, false}},
       1,
       {"xx-5x-6", "xx+7x", "xx+x+1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.front());
    PracticeSet set;
    for (const std::string& text : problems) {
      set.problems.push_back(std::get<Problem>(check_problem(text, {})));
    }
    PagePractice practice;
    practice.start(std::move(set), {});
    EXPECT_TRUE(practice.outcomes().empty());
    for (const std::string& line : c.typed) practice.submit(line);
    if (practice.outcomes().size() < problems.size()) practice.end_input();
    std::vector<std::pair<ProblemKind, bool>> outcomes;
    for (const ProblemOutcome& outcome : practice.outcomes()) {
      outcomes.emplace_back(outcome.kind, outcome.right_at_first_try);
    }
    EXPECT_EQ(outcomes, c.outcomes);
    EXPECT_EQ(practice.progress().right, c.right);
    std::vector<std::string> missed;
    for (const Problem& problem : practice.progress().missed) missed.push_back(problem.text);
    EXPECT_EQ(missed, c.missed);
  }
}

}  // namespace
}  // namespace plindor
