#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// The line that stands above every answer.
inline constexpr std::string_view kAnswerHeading = "## 答え ##";

// The factorised form: the common factor of the pass on `state`, then the answer's brackets in
// the pass's letters.
std::string factorised_form(const WorkingState& state, const Factorisation& answer);

// The factorised form of a product of sums of terms times `factor`, in `letter_order`: what
// factorised_form writes for polynomial_factors.
std::string product_of_sums_form(const CommonFactor& factor,
                                 const std::vector<std::vector<Term>>& factors,
                                 std::string_view letter_order);

// How a sum of a product is written: once, where it first comes, to the power of the times it
// comes ((x+1)(x-1)(x+1) is (x+1)^2(x-1)). The power of the sum at `index` in `factors`, or 0
// where the same sum came before.
int power_of_sum(const std::vector<std::vector<Term>>& factors, std::size_t index);

// Prints "## 答え ##" and the typed expression = its factorised form.
void write_answer(const WorkingState& state, const Factorisation& answer, Screen& screen);

}  // namespace plindor
