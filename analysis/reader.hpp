#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Reads up to three signed terms from A_str into A_arr (x squared, x, constant). On an
// expression it cannot use, or a line cut as too long, it prints why and sets ER to 1.
void read_expression(WorkingState& state, Screen& screen);

}  // namespace plindor
