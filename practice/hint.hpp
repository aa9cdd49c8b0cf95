#pragma once

#include <string>
#include <string_view>

#include "drill/drill.hpp"
#include "practice/polynomial.hpp"

namespace plindor {

// What stands before the hint's step: 「    ヒント：」.
inline constexpr std::string_view kHintLead = "    ヒント：";

// The first step of the drill's route for the problem (a quadratic with whole coefficients),
// as the hint after a first answer that is not equal to it: the common factor first when there
// is one, else the rule that answers it; for a problem with no factorisation, the rule whose
// search or test tells so. 「積が -6，和が -5 になる２数を探します。」
std::string first_step(const Polynomial& problem, const DrillOptions& options);

}  // namespace plindor
