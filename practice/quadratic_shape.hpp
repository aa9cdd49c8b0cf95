#pragma once

#include "practice/polynomial.hpp"

namespace plindor {

// The shapes of a quadratic ax²+bx+c (a not 0) that the drill's rules tell apart.

// True when bb-4ac is a square, so that the quadratic has a rational root.
bool has_rational_root(const Polynomial& quadratic);

// How many rational roots the quadratic has: 0, 1 (a double one) or 2.
int rational_root_count(const Polynomial& quadratic);

// (px+q)² with q not 0, up to the sign of the whole: 4xx+12x+9, -xx+2x-1.
bool is_perfect_square(const Polynomial& quadratic);

// (px)²-q² with q not 0, up to the sign of the whole: 9xx-16, 1-xx.
bool is_difference_of_squares(const Polynomial& quadratic);

}  // namespace plindor
