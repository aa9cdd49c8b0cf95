#pragma once

#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Makes the coefficient of the square positive, divides out the whole common factor of the
// three coefficients, reports it on the line left open before (quoting the typed expression)
// and gives it, with the sign taken out.
CommonFactor take_common_factor(Coefficients& coefficients, std::string_view typed,
                                Screen& screen);

}  // namespace plindor
