#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Counts the coefficients that are not 0, prints the count and the formulas for that many
// terms, or, for a single term, that there are too few, and gives the count.
int count_terms(const Coefficients& coefficients, Screen& screen);

}  // namespace plindor
