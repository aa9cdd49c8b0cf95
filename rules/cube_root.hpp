#pragma once

#include <optional>

namespace plindor {

// The cube root of `value` when it has an exact one, with its sign: a whole root of a whole
// number, or a binary-fraction root such as 0.5 of 0.125, for the 32-bit values the reader gives.
std::optional<double> exact_cube_root(double value);

}  // namespace plindor
