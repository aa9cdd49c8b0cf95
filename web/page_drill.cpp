#include "web/page_drill.hpp"

#include <string>
#include <utility>

namespace plindor {

const std::vector<Segment>& PageDrill::start(const DrillOptions& options) {
  options_ = options;
  state_ = WorkingState{};
  screen_ = PageScreen{};
  greet(screen_);
  show_instructions(screen_, true);
  screen_.input_line(kPrompt);
  segments_ = screen_.take_segments();
  return segments_;
}

// The drill loop's own round, with the line handed in rather than waited for.
const std::vector<Segment>& PageDrill::submit(std::string_view typed) {
  TypedLine line = capped_line(typed);
  screen_.show_typed(line);
  if (line.text.empty()) {
    screen_.show_end();
  } else {
    state_.A_str = std::move(line.text);
    state_.line_too_long = line.too_long;
    run_pass(state_, screen_, options_);
    show_instructions(screen_, false);
    screen_.input_line(kPrompt);
  }
  segments_ = screen_.take_segments();
  return segments_;
}

}  // namespace plindor
