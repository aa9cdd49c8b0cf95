#pragma once

#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// The product an answer stands for: its common factor times sums of terms.
struct ProductForm {
  CommonFactor factor;
  std::vector<std::vector<Term>> factors;
};

// The product that `answer`, the outcome of the pass on `state`, stands for, in the pass's
// letters: each bracket a sum of terms, the common factor (with the letter of x(x+3)) apart.
ProductForm product_form(const WorkingState& state, const Factorisation& answer);

// The same product with its sums put at the end of `factors` (no list of its own to move them
// out of); returns the common factor.
CommonFactor append_product_form(const WorkingState& state, const Factorisation& answer,
                                 std::vector<std::vector<Term>>& factors);

}  // namespace plindor
