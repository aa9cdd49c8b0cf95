#pragma once

#include <cmath>
#include <optional>

namespace plindor {

// The square root of `value` when it has an exact one: a whole root of a whole number (below
// 2^53), or a binary-fraction root of a 32-bit value such as 1.5 of 2.25. Rounding alone would
// let a value that is no square pass, such as 4194304.5 whose root rounds to 2048 in 32 bits.
// Inline: the rules ask it of many numbers, and an optional returned from a call out of line
// is made in memory and read back at once.
inline std::optional<double> exact_square_root(double value) {
  if (!(value >= 0)) return std::nullopt;
  // The square root is correctly rounded, so it is the exact root whenever one is a double;
  // the fused multiply-add then tells without rounding whether its square is the value.
  const double root = std::sqrt(value);
  if (std::fma(root, root, -value) != 0) return std::nullopt;
  return root;
}

}  // namespace plindor
