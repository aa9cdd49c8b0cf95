// The page's practice in both builds: the practice golden sessions, answer by answer, read as
// the piped program prints them, with the same pauses.
#include "web/page_practice.hpp"

#include <gtest/gtest.h>

#include <string>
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
  EXPECT_EQ(practised, 6);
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

}  // namespace
}  // namespace plindor
