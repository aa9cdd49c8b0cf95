#pragma once

#include "practice/polynomial_in_letters.hpp"

namespace plindor {

// Whether a factor has no factorisation over the integers, told from the factor alone: yes and
// no only where it is certain, unknown where neither is shown here.
enum class Finished { yes, no, unknown };

// For a factor of total degree 1 or more.
// Yes: no common number or letters, and
//  - of degree 1 in all its letters together; or
//  - of degree 1 in a letter v, F = v·P + Q, with P or Q a single term, or with P and Q in one
//    other letter and no common factor;
//  - of degree 2 in at most two letters, m squared: A·m² + (B·n + D)·m + C·n² + E·n + G whose
//    discriminant (B·n + D)² − 4A(C·n² + E·n + G) is not the square of a polynomial in n;
//  - in one letter, or homogeneous in two (taken as one), of degree 3 with no rational root;
//  - in one letter, m⁴ + b·m² + c with no product of two quadratics (fourth_powers_without_factors).
// No: a common number or letters, or a factorisation that the same tests find (a common factor
// of P and Q, a square discriminant, a rational root at any degree).
Finished finished_on_its_own(const PolynomialInLetters& factor);

}  // namespace plindor
