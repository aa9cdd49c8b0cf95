#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Two terms without a constant: the answer m(first coefficient·m + second) from the two
// coefficients.
Outcome apply_common_x_factor(const Coefficients& coefficients, Screen& screen);

}  // namespace plindor
