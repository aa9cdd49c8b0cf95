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

// The common factor as it stands before an answer's brackets: "-" for -1, nothing for 1.
std::string common_factor_form(const CommonFactor& factor, std::string_view letter_order);

// A product of sums of terms in `letter_order`, as factorised_form writes it after the common
// factor for polynomial_factors whose sums the steps have not written already.
std::string sums_form(const std::vector<std::vector<Term>>& factors, std::string_view letter_order);

// True when factorised_form writes the answer after the common factor as sums_form writes the
// sums that product_form gives for it: two brackets, each of a main coefficient 1 and a rest
// that is not 0 ((x+ 1)(x-1)), and no common factor.
bool written_as_its_sums(const WorkingState& state, const Factorisation& answer);

// How a sum of a product is written: once, where it first comes, to the power of the times it
// comes ((x+1)(x-1)(x+1) is (x+1)^2(x-1)). The power of the sum at `index` in `factors`, or 0
// where the same sum came before.
int power_of_sum(const std::vector<std::vector<Term>>& factors, std::size_t index);

// True when no two of the sums are the same: each is written to the power 1.
bool all_different(const std::vector<std::vector<Term>>& factors);

// Prints "## 答え ##" and the typed expression = its factorised form.
void write_answer(const WorkingState& state, const Factorisation& answer, Screen& screen);

}  // namespace plindor
