#pragma once

#include <string>
#include <string_view>

#include "drill/drill.hpp"
#include "practice/polynomial.hpp"
#include "practice/problem.hpp"

namespace plindor {

// What stands before the hint's step: 「    ヒント：」.
inline constexpr std::string_view kHintLead = "    ヒント：";

// The first step of the drill's route for the problem (a quadratic with whole coefficients),
// as the hint after a first answer that is not equal to it: the common factor first when there
// is one, else the rule that answers it; for a problem with no factorisation, the rule whose
// search or test tells so. 「積が -6，和が -5 になる２数を探します。」
std::string first_step(const Polynomial& problem, const DrillOptions& options);

// The same for a problem of a set, in x or in letters; for one in letters the route is the
// letters drill's pass on it: the number, then the letters of its common factor
// (「まず文字の共通因数 a をくくり出します。」), then the rule, its numbers carrying the second
// letter (「積が 6yy，和が 5y になる２数を探します。」).
std::string first_step(const Problem& problem, const DrillOptions& options);

}  // namespace plindor
