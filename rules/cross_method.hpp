#pragma once

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// True when the learner has switched the cross method on and every coefficient is whole: a rule
// that meets an x-squared coefficient other than 1 then hands the expression over to it.
bool cross_method_applies(const WorkingState& state);

// Three whole terms with an x-squared coefficient other than 1: tries the brackets
// (ax + b)(cx + d) one line each, stops at the first whose ad + bc is the x coefficient and
// answers it as kind 4. Without one, prints why and sets ER to 1.
void apply_cross_method(WorkingState& state, Screen& screen);

}  // namespace plindor
