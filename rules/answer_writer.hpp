#pragma once

#include <string>
#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// The line that stands above every answer.
inline constexpr std::string_view kAnswerHeading = "## 答え ##";

// The factorised form: the common factor, then the brackets of the answer.
std::string factorised_form(const CommonFactor& factor, const Factorisation& answer,
                            const Letters& letters);

// Prints "## 答え ##" and the typed expression = its factorised form.
void write_answer(std::string_view typed, const CommonFactor& factor, const Factorisation& answer,
                  const Letters& letters, Screen& screen);

}  // namespace plindor
