#pragma once

#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "practice/practice.hpp"
#include "practice/problem_kind.hpp"
#include "web/page_screen.hpp"
#include "web/pass_figure.hpp"

namespace plindor {

// How a problem of a set went, once it is done: what it practises, and whether its first
// judged answer was right (an answer that does not read is no try, as the practice counts).
struct ProblemOutcome {
  ProblemKind kind;
  bool right_at_first_try;
};

// The practice of one visit to the page, a typed answer at a time: the parts of the practice
// in the order the program shows them, with each answer handed in rather than waited for.
class PagePractice {
 public:
  // Starts the set (of one problem or more): the banner, the instructions, the first problem and
  // its prompt.
  const std::vector<Segment>& start(PracticeSet set, const DrillOptions& options);

  // Takes a line typed at the answer prompt (cut as TypedLine says): its echo, the judgement,
  // the steps where they come, and the next problem's prompt or the score and the end.
  const std::vector<Segment>& submit(std::string_view typed);

  // The end of input at the answer prompt, as a piped program meets it: the score so far.
  const std::vector<Segment>& end_input();

  // The segments of the last start, submit or end.
  const std::vector<Segment>& segments() const { return segments_; }

  // The figure of the problem just finished (answered right or worked), else nothing drawn:
  // a graph shown before would give the answer away.
  const PassFigure& figure() const { return figure_; }

  // How far the set has come: the score and the problems to try again so far.
  const PracticeProgress& progress() const { return progress_; }

  // The problems done so far, in their order.
  const std::vector<ProblemOutcome>& outcomes() const { return outcomes_; }

 private:
  const std::vector<Segment>& finish();

  PracticeSet set_;
  DrillOptions options_;
  PracticeProgress progress_;
  WorkingState state_;
  PageScreen screen_;
  std::vector<Segment> segments_;
  PassFigure figure_;
  std::vector<ProblemOutcome> outcomes_;
};

}  // namespace plindor
