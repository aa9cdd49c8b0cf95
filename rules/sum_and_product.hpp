#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// For an x-squared coefficient of 1: lists every pair of numbers whose product is the constant
// with its sum, marks the pair whose sum is the x coefficient, and answers (x + AA)(x + BB).
// Without such a pair, or with another x-squared coefficient, prints why and sets ER to 1; the
// other x-squared coefficient goes to the cross method instead when that applies.
void search_sum_and_product(WorkingState& state, Screen& screen);

}  // namespace plindor
