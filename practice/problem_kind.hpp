#pragma once

#include <string_view>

#include "practice/polynomial.hpp"

namespace plindor {

// What a problem practises: the step of the drill's route that answers it.
enum class ProblemKind {
  common_x_factor,        // x(x+7): xx+7x
  difference_of_squares,  // xx-49, 9xx-16
  perfect_square,         // xx-14x+49, 4xx+12x+9
  sum_and_product,        // (x+3)(x-4): xx-x-12
  numeric_factor,         // one of the others times 2 to 5 or a negative: 3xx-27, -xx+x+6
  no_factorisation,       // xx+x+1, xx+3x+1
  cross_method,           // (2x+1)(3x+1): 6xx+5x+1, only with the cross method switched on
};

// The kind's name as the score shows it: 「数の共通因数」.
std::string_view kind_name(ProblemKind kind);

// The kind of a quadratic, told as the drill's route tells it: no factorisation over the
// integers at all, else a common factor other than 1 first, else the rule that answers it.
ProblemKind kind_of_problem(const Polynomial& quadratic);

}  // namespace plindor
