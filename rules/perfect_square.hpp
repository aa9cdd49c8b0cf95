#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Three terms: (XXx + YY)^2 when the coefficients fit aa+2ab+bb. A constant that is negative
// or no square, or an x coefficient that does not fit, is handed to the sum-and-product search
// after a complete reason line; an x-squared coefficient that is no square fails with ER set,
// or goes to the cross method when that applies.
void apply_perfect_square(WorkingState& state, Screen& screen);

}  // namespace plindor
