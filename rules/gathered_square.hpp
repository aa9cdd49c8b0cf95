#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Four terms of which three make ±(p·m + q·n)², n a letter or 1, and the fourth ∓(r·k)², k a
// letter or 1, all roots exact: gathered into P² - R² (or R² - P²), then the difference of
// squares (P + R)(P - R). Prints its lines and gives the answer; nothing, with nothing printed,
// when the terms do not gather so.
std::optional<Factorisation> apply_gathered_square(const std::vector<Term>& terms,
                                                   std::string_view letter_order, Screen& screen);

}  // namespace plindor
