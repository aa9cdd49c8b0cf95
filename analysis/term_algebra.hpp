#pragma once

#include <optional>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// Sums of terms multiplied out exactly: each result's numbers are 32-bit values, or nothing; also
// nothing for a step of more than 1024 products.

// The sum with like terms gathered, in the order each first comes, and zero terms left out.
std::optional<std::vector<Term>> gathered(const std::vector<Term>& terms);

// The product of two sums, multiplied out and gathered.
std::optional<std::vector<Term>> product(const std::vector<Term>& a, const std::vector<Term>& b);

// The sum of two numbers when it is an exact 32-bit value of at most 2^24: nothing for
// 16777216 + 2^-30, which a double rounds to 16777216.
std::optional<float> exact_sum(float a, float b);

// For sums gathered already (no like terms, no zero term): `sum` becomes what gathered gives of
// it and `addend` together, or, for the second, what product gives of it and the one term; false,
// with `sum` left as it may be, where those give nothing. In place, for a sum read a term at a
// time.
bool add_gathered(std::vector<Term>& sum, const std::vector<Term>& addend);
bool multiply_by_term(std::vector<Term>& sum, const Term& term);

// The sum with every power of `letter` replaced by that power of `group`, gathered, in the room
// of `terms`.
std::optional<std::vector<Term>> substituted(std::vector<Term> terms, char letter,
                                             const std::vector<Term>& group);

}  // namespace plindor
