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

// The hint after an answer to a problem in letters that is equal to it but not finished, for a
// problem whose route is a substitution, an expansion, four terms or the formulas for cubes;
// empty for any other. `factor_left` is the factor the judgement named as still factorising.
// The answer typed as a line of the drill's steps gets the step after it (「共通因数 b+1 を
// くくり出します。」 after a(b+1)+(b+1), 「aa-bb=(a+b)(a-b) を使います。」 after xx-(y-1)^2); a factor
// other than the whole problem the first step of its own route (xx-1: 「aa-bb=(a+b)(a-b) を
// 使います。」, when the drill answers it); else the problem's first step.
std::string step_after_unfinished(const Problem& problem, std::string_view typed,
                                  const PolynomialInLetters& factor_left,
                                  const DrillOptions& options);

}  // namespace plindor
