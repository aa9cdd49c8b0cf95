#include "web/page_drill.hpp"

#include "dialogue/working_state.hpp"

namespace plindor {

const std::vector<Segment>& PageDrill::start(const DrillOptions& options) {
  options_ = options;
  typed_lines_.clear();
  return run();
}

const std::vector<Segment>& PageDrill::submit(std::string_view typed) {
  typed_lines_.emplace_back(typed.substr(0, kLongestLine + 1));
  return run();
}

const std::vector<Segment>& PageDrill::run() {
  WorkingState state;
  PageScreen screen(typed_lines_);
  run_drill(state, screen, options_);
  segments_ = screen.take_segments();
  return segments_;
}

}  // namespace plindor
