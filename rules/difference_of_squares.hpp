#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Two terms without an x term: (XXx + A)(XXx - A) when the x-squared coefficient is the square
// of a whole number and the constant minus the square of one; otherwise the first reason and
// ER set to 1, on a line left open for the verdict.
void apply_difference_of_squares(WorkingState& state, Screen& screen);

}  // namespace plindor
