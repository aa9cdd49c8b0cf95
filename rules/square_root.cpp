#include "rules/square_root.hpp"

#include <cmath>

namespace plindor {

std::optional<double> exact_square_root(double value) {
  if (!(value >= 0)) return std::nullopt;
  // The square root is correctly rounded, so it is the exact root whenever one is a double;
  // the fused multiply-add then tells without rounding whether its square is the value.
  const double root = std::sqrt(value);
  if (std::fma(root, root, -value) != 0) return std::nullopt;
  return root;
}

}  // namespace plindor
