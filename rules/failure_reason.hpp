#pragma once

#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Ends a rule that does not apply: prints "    ", the reason's text and "ではないので、" on a
// line left open, for the verdict to complete or the drill to end before the next rule.
Failure fail_with_reason(Screen& screen, std::string_view text, FailureReason reason);

}  // namespace plindor
