#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Two terms without a constant: the answer x(M2x + M3) from the two coefficients.
void apply_common_x_factor(WorkingState& state, Screen& screen);

}  // namespace plindor
