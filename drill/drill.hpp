#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// The whole dialogue: the banner, then one pass per typed expression until an empty line.
void run_drill(WorkingState& state, Screen& screen);

// One pass of the steps on the typed line that the caller has put in A_str: the reader,
// the common factor, the term count, the rule, and the answer or the verdict.
void run_pass(WorkingState& state, Screen& screen);

}  // namespace plindor
