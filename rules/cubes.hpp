#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// The formulas for the sum and the difference of two cubes, as the term count names them.
inline constexpr std::string_view kSumOfCubes = "aaa+bbb=(a+b)(aa-ab+bb)";
inline constexpr std::string_view kDifferenceOfCubes = "aaa-bbb=(a-b)(aa+ab+bb)";

// Two terms A·m³ and B·n³ (n³ = 1 for a number alone; `letters` names m and n): with exact cube
// roots a of A and b of B, (am + bn)(a²m² - ab·mn + b²n²), kept as the bracket am + bn; otherwise
// the first reason, on a line left open for the verdict.
Outcome apply_cubes(const Term& first, const Term& second, const Letters& letters,
                    Screen& screen);

// True for A·m³ + B·n³ with whole numbers without a common factor, not both cubes: such a sum
// has no factorisation over the whole numbers.
bool cubes_without_factors(const Term& first, const Term& second);

// The quadratic factor of an answer of two cubes whose linear factor is `bracket`.
Coefficients quadratic_of_cubes(const Bracket& bracket);

}  // namespace plindor
