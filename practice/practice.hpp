#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "practice/problem.hpp"

namespace plindor {

// The prompt of an answer.
inline constexpr std::string_view kAnswerPrompt = "答え";

// What the learner has asked the practice to set.
struct PracticeSet {
  std::vector<Problem> problems;
  // The number of a generated set, shown so that the set can be set again; none for a file's.
  std::optional<std::uint32_t> seed;
};

// How far the learner has come through a set, kept between answers.
struct PracticeProgress {
  std::size_t problem = 0;          // the problem being asked, counted from 0
  int tries = 0;                    // the answers judged and not right for it so far
  bool hinted = false;              // the hint for it shown already
  int right = 0;                    // the problems answered right
  std::vector<Problem> missed;      // the problems not answered right
};

// The whole practice: the banner and the instructions, each problem with up to two tries and
// its steps after them, and the score. The end of input ends it early with the score so far.
void run_practice(WorkingState& state, Screen& screen, const PracticeSet& set,
                  const DrillOptions& options);

// The parts of the practice, in the order run_practice shows them, for a screen that cannot
// wait inside a line input.
// The banner and the instructions, once at the start.
void show_practice_instructions(Screen& screen, const PracticeSet& set);
// The separator and the line of the problem being asked.
void show_problem(Screen& screen, const PracticeSet& set, const PracticeProgress& progress);
// Takes a line typed at the answer prompt: its judgement, and after the last try or an empty
// line the steps; a line the screen cut is refused as too long. True when the problem is done
// and the progress has moved on to the next.
bool take_answer(WorkingState& state, Screen& screen, const PracticeSet& set,
                 const DrillOptions& options, PracticeProgress& progress, const TypedLine& typed);
// The separator and the score of the problems set so far, those to try again and the kinds
// of those.
void show_score(Screen& screen, const PracticeProgress& progress);
// The end of input at the answer prompt: the problem being asked counts as set and not
// answered, then the score.
void end_at_answer(Screen& screen, const PracticeSet& set, PracticeProgress& progress);

}  // namespace plindor
