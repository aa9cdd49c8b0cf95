/*
 * Runs the drill one call at a time: a start or submit writes to the screen, then hands back the
 * segments taken from it. The working state carries over between submits until a start resets it.
 * An empty line brings the end text and no new prompt.
 */
#include "web/page_drill.hpp"

#include <string>
#include <utility>

#include "analysis/reader.hpp"

namespace plindor {

WorkingState read_alone(const TypedLine& line, const DrillOptions& options) {
  WorkingState read;
  read.typed = line.text;
  read.line_too_long = line.too_long;
  PageScreen unseen;
  start_pass(read, options);
  const Reading reading = read_expression(read.typed, read.line_too_long, unseen);
  read.read = reading.coefficients;
  if (reading.refused) read.outcome = Failure{FailureReason::unreadable};
  return read;
}

const std::vector<Segment>& PageDrill::start(const DrillOptions& options) {
  options_ = options;
  state_ = WorkingState{};
  screen_ = PageScreen{};
  figure_ = {};
  greet(screen_);
  show_instructions(screen_, true);
  screen_.input_line(kPrompt);
  segments_ = screen_.take_segments();
  return segments_;
}

// Runs a whole pass on a throwaway state and screen, with letters forced on, so the drill's own
// state and segments stay untouched.
bool factorises_with_letters(std::string_view typed, const DrillOptions& options) {
  WorkingState tried;
  tried.typed = typed;
  PageScreen unseen;
  run_pass(tried, unseen, {.cross_method = options.cross_method, .letters = true});
  return answered(tried);
}

// The drill loop's own round, with the line handed in rather than waited for.
const std::vector<Segment>& PageDrill::submit(std::string_view typed) {
  TypedLine line = capped_line(typed);
  screen_.show_typed(line);
  // Cleared first, so an empty line doesn't keep the previous line's figure.
  figure_ = {};
  if (line.text.empty()) {
    screen_.show_end();
  } else {
    // Must come before the move below, which takes the text out of `line`.
    const WorkingState read = read_alone(line, options_);
    state_.typed = std::move(line.text);
    state_.line_too_long = line.too_long;
    run_pass(state_, screen_, options_);
    figure_ = figure_of_pass(read, state_);
    if (!options_.letters && state_.outcome == Outcome{Failure{FailureReason::unreadable}}) {
      figure_.letters_factorise = factorises_with_letters(state_.typed, options_);
    }
    screen_.set_look(Segment::Look::instructions);
    show_instructions(screen_, false);
    screen_.set_look(Segment::Look::plain);
    screen_.input_line(kPrompt);
  }
  // The returned reference is to this member, so the next start or submit replaces what the caller
  // sees.
  segments_ = screen_.take_segments();
  return segments_;
}

}  // namespace plindor
