#pragma once

#include <string>
#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// The line that stands above every answer.
inline constexpr std::string_view kAnswerHeading = "## 答え ##";

// The factorised form: the common factor of the pass on `state`, then the answer's brackets in
// the pass's letters.
std::string factorised_form(const WorkingState& state, const Factorisation& answer);

// Prints "## 答え ##" and the typed expression = its factorised form.
void write_answer(const WorkingState& state, const Factorisation& answer, Screen& screen);

}  // namespace plindor
