#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// What the learner has switched on for the whole drill.
struct DrillOptions {
  // Also try the cross method when the x-squared coefficient is not 1.
  bool cross_method = false;
};

// The whole dialogue: the banner, then one pass per typed expression until an empty line.
void run_drill(WorkingState& state, Screen& screen, const DrillOptions& options = {});

// One pass of the steps on the typed line that the caller has put in A_str: the reader,
// the common factor, the term count, the rule, and the answer or the verdict.
void run_pass(WorkingState& state, Screen& screen, const DrillOptions& options = {});

}  // namespace plindor
