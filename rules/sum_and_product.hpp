#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// For a square's coefficient of 1: lists every pair of numbers whose product is the constant
// with its sum, marks the pair whose sum is the middle coefficient, and answers (m + AA)(m + BB).
// Without such a pair it fails on a line left open; with another square's coefficient, on a
// complete line.
Outcome search_sum_and_product(const Coefficients& coefficients, const Letters& letters,
                               Screen& screen);

}  // namespace plindor
