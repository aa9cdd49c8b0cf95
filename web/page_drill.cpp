#include "web/page_drill.hpp"

#include <string>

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
  const std::string line(typed.substr(0, kLongestLine + 1));
  screen_.show_typed(line);
  if (line.empty()) {
    screen_.show_end();
  } else {
    state_.A_str = line;
    run_pass(state_, screen_, options_);
    show_instructions(screen_, false);
    screen_.input_line(kPrompt);
  }
  segments_ = screen_.take_segments();
  return segments_;
}

}  // namespace plindor
