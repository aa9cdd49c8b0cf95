/*
 * Runs a practice set as separate calls from the page, with no loop that waits for input. A start
 * resets the whole state, and each submit then hands one line to take_answer, whose true result
 * means that the problem at hand is done. What a call prints gathers in screen_ and leaves through
 * finish, so segments_ holds that call's output alone.
 */
#include "web/page_practice.hpp"

#include <utility>

#include "web/page_drill.hpp"

namespace plindor {
namespace {

// What the page draws for a problem: its own pass, worked unseen.
PassFigure figure_of_problem(const Problem& problem, const DrillOptions& options) {
  const TypedLine line{.text = problem.text};
  const WorkingState read = read_alone(line, options);
  WorkingState worked;
  // A state and a screen of its own keep this pass out of the practice's state_ and shown
  // segments.
  worked.typed = problem.text;
  PageScreen unseen;
  run_pass(worked, unseen, options);
  return figure_of_pass(read, worked);
}

}  // namespace

const std::vector<Segment>& PagePractice::start(PracticeSet set, const DrillOptions& options) {
  set_ = std::move(set);
  options_ = options;
  progress_ = {};
  state_ = WorkingState{};
  screen_ = PageScreen{};
  figure_ = {};
  outcomes_.clear();
  show_practice_instructions(screen_, set_);
  show_problem(screen_, set_, progress_);
  screen_.input_line(kAnswerPrompt);
  return finish();
}

const std::vector<Segment>& PagePractice::submit(std::string_view typed) {
  figure_ = {};
  // A line after the last problem is dropped and gives no segments.
  if (progress_.problem >= set_.problems.size()) return finish();
  const TypedLine line = capped_line(typed);
  screen_.show_typed(line);
  // Bound before take_answer moves progress_ on, since the outcome and the figure need the problem
  // just answered.
  const Problem& asked = set_.problems[progress_.problem];
  const bool first_try = progress_.tries == 0;
  // Compared after the judgement: right going from 2 to 3 is a success, while a problem done with
  // right still 2 is not.
  const int right_before = progress_.right;
  if (take_answer(state_, screen_, set_, options_, progress_, line)) {
    outcomes_.push_back({asked.kind, first_try && progress_.right > right_before});
    figure_ = figure_of_problem(asked, options_);
    if (progress_.problem < set_.problems.size()) {
      show_problem(screen_, set_, progress_);
    } else {
      show_score(screen_, progress_);
      screen_.show_end();
      return finish();
    }
  }
  screen_.input_line(kAnswerPrompt);
  return finish();
}

const std::vector<Segment>& PagePractice::end_input() {
  figure_ = {};
  if (progress_.problem < set_.problems.size()) {
    screen_.show_typed(input_end());
    outcomes_.push_back({set_.problems[progress_.problem].kind, false});
    end_at_answer(screen_, set_, progress_);
    screen_.show_end();
  }
  return finish();
}

const std::vector<Segment>& PagePractice::finish() {
  segments_ = screen_.take_segments();
  return segments_;
}

}  // namespace plindor
