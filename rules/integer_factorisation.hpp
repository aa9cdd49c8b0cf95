#pragma once

#include "dialogue/working_state.hpp"

namespace plindor {

// True when the quadratic splits into two factors of lower degree over the whole numbers:
// for whole coefficients without a common factor, exactly when its discriminant is a square
// (a rational root p/q gives the factor qm - p, by Gauss's lemma). The coefficients are whole
// and the square's is not 0.
bool has_integer_factorisation(const Coefficients& coefficients);

}  // namespace plindor
