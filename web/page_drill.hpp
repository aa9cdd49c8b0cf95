#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drill/drill.hpp"
#include "web/page_screen.hpp"

namespace plindor {

// The drill of one visit to the page. Nothing typed at a pause changes what follows it, so
// each typed line runs its whole pass at once and the page shows the segments pause by
// pause. The drill runs from the start on every line of the visit, since the steps keep no
// state that the core could hand back between two lines.
class PageDrill {
 public:
  // Starts the drill anew: the banner, the instructions and the first prompt.
  const std::vector<Segment>& start(const DrillOptions& options);

  // Takes a line typed at the prompt (cut as kLongestLine says): its echo and what follows,
  // up to the next prompt or the end of the drill.
  const std::vector<Segment>& submit(std::string_view typed);

  // The segments of the last start or submit.
  const std::vector<Segment>& segments() const { return segments_; }

 private:
  const std::vector<Segment>& run();

  DrillOptions options_;
  std::vector<std::string> typed_lines_;
  std::vector<Segment> segments_;
};

}  // namespace plindor
