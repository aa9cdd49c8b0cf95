#pragma once

#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// The line that stands above every answer.
inline constexpr std::string_view kAnswerHeading = "## 答え ##";

// Prints "## 答え ##" and the typed expression = the factorised form built from M1, T, M2,
// M3, M4 and M5.
void write_answer(WorkingState& state, Screen& screen);

}  // namespace plindor
