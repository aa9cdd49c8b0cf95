#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// True when every coefficient is whole, as the cross method needs.
bool cross_method_applies(const Coefficients& coefficients);

// Three whole terms with a square's coefficient other than 1: tries the brackets
// (am + b)(cm + d) one line each, stops at the first whose ad + bc is the middle coefficient
// and answers it. Without one, fails on a line left open.
Outcome apply_cross_method(const Coefficients& coefficients, const Letters& letters,
                           Screen& screen);

}  // namespace plindor
