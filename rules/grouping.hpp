#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Four terms with whole coefficients and no common factor, grouped two by two: the first pair
// with the second, the third or the fourth term, each pair's common factor taken out, until both
// pairs leave the same bracket B: f·B + g·B, then (f + g)·B, a pairing whose f + g and B are
// both of degree 1 in some letter (finished) before the others; or, when no pairing leaves the
// same bracket twice, a pair that is a difference of squares beside a pair with one of its
// brackets: (x+y)(x-y)+(x+y). Prints its lines and gives the two factors, which may factorise
// further; nothing, with nothing printed, when no pairing fits.
std::optional<Factorisation> apply_grouping(const std::vector<Term>& terms,
                                            std::string_view letter_order, Screen& screen);

// True when the terms, whole and without a common number or letter, are of degree 1 in a letter
// that all of them but one, or only one, have: such a sum does not factorise.
bool is_linear_factor(const std::vector<Term>& terms);

}  // namespace plindor
