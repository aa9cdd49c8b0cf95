#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Three terms: (XXm + YY)^2 when the coefficients fit aa+2ab+bb. A square's coefficient that
// is no square fails on a line left open; a constant that is negative or no square, or a
// middle coefficient that does not fit, fails on a complete line that says "できません".
Outcome apply_perfect_square(const Coefficients& coefficients, const Letters& letters,
                             Screen& screen);

}  // namespace plindor
