#pragma once

#include <optional>

namespace plindor {

// The square root of `value` when it has an exact one: a whole root of a whole number (below
// 2^53), or a binary-fraction root of a 32-bit value such as 1.5 of 2.25. Rounding alone would
// let a value that is no square pass, such as 4194304.5 whose root rounds to 2048 in 32 bits.
std::optional<double> exact_square_root(double value);

}  // namespace plindor
