#pragma once

#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Ends a rule that does not apply: keeps the reason in A_str, prints "    ", the reason and
// "ではないので、" on a line left open for the verdict, and sets ER to 1.
void fail_with_reason(WorkingState& state, Screen& screen, std::string_view reason);

// Hands over to another rule instead: the same reason line, ended, with ER left as it is.
void hand_over_with_reason(WorkingState& state, Screen& screen, std::string_view reason);

}  // namespace plindor
