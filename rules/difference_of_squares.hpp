#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Two terms without a middle term: (XXm + A)(XXm - A) when the square's coefficient is the
// square of XX and the constant minus the square of A, each root exact; otherwise the first
// reason, on a line left open for the verdict.
Outcome apply_difference_of_squares(const Coefficients& coefficients, const Letters& letters,
                                    Screen& screen);

}  // namespace plindor
