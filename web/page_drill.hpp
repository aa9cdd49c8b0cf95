#pragma once

#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "web/page_screen.hpp"
#include "web/pass_figure.hpp"

namespace plindor {

// The state after the line alone is read, on an unseen screen: the coefficients as typed,
// before the common factor divides them.
WorkingState read_alone(const TypedLine& line, const DrillOptions& options);

// Whether a line answers once other letters are switched on (with the cross method as in
// `options`), on an unseen screen.
bool factorises_with_letters(std::string_view typed, const DrillOptions& options);

// The drill of one visit to the page, a typed line at a time. Nothing typed at a pause changes
// what follows it, so each line runs its whole pass at once, over the visit's one working
// state, and the page shows the segments pause by pause.
class PageDrill {
 public:
  // Starts the drill anew: the banner, the instructions and the first prompt.
  const std::vector<Segment>& start(const DrillOptions& options);

  // Takes a line typed at the prompt (cut as TypedLine says): its echo and what follows,
  // up to the next prompt, or the end of the drill for an empty line.
  const std::vector<Segment>& submit(std::string_view typed);

  // Sets the options for the lines submitted from now on; what is shown stays.
  void set_options(const DrillOptions& options) { options_ = options; }

  // The segments of the last start or submit.
  const std::vector<Segment>& segments() const { return segments_; }

  // What the page draws after the last submitted line (nothing after a start or the end).
  const PassFigure& figure() const { return figure_; }

 private:
  DrillOptions options_;
  WorkingState state_;
  PageScreen screen_;
  std::vector<Segment> segments_;
  PassFigure figure_;
};

}  // namespace plindor
