#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Makes the x-squared coefficient positive, divides out the whole common factor of the three
// coefficients, keeps it with the sign in M1 and reports it on the line left open before.
void take_common_factor(WorkingState& state, Screen& screen);

}  // namespace plindor
