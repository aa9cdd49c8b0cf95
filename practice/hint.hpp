#pragma once

#include <string>

#include "drill/drill.hpp"
#include "practice/polynomial.hpp"

namespace plindor {

// The first step of the drill's route for the problem (a quadratic with whole coefficients),
// as the hint shown after a first answer that is not equal to it: the common factor first when
// there is one, else the rule that answers it; for a problem with no factorisation, the rule
// whose search or test tells so.
std::string hint_line(const Polynomial& problem, const DrillOptions& options);

}  // namespace plindor
