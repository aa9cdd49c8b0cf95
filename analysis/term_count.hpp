#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Counts the non-zero coefficients into V, names the formulas for that many terms, and
// sets ER to 1 for a single term.
void count_terms(WorkingState& state, Screen& screen);

}  // namespace plindor
