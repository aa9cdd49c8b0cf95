#pragma once

#include <string_view>
#include <span>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Makes the coefficient of the square positive, divides out the whole common factor of the
// three coefficients, reports it on the line left open before (quoting the typed expression)
// and gives it, with the sign taken out.
CommonFactor take_common_factor(Coefficients& coefficients, std::string_view typed,
                                Screen& screen);

// The whole common factor of the numbers, 1 when one of them has a fraction.
float whole_common_factor(std::span<const float> numbers);

// Reports the number taken out of the typed expression on the line left open before: that
// there is none, or the number and what the steps divide by it.
void report_common_factor(float number, std::string_view typed, Screen& screen);

}  // namespace plindor
