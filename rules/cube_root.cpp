#include "rules/cube_root.hpp"

#include <cmath>
#include <cstdint>

namespace plindor {

std::optional<double> exact_cube_root(double value) {
  if (value == 0) return 0.0;
  if (!std::isfinite(value)) return std::nullopt;
  // value = odd · 2^exponent exactly; its root is exact when the exponent is a multiple of 3 and
  // the odd part a cube (below 2^53, so its root is found by rounding and checked in integers).
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto odd = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while (odd % 2 == 0) {
    odd /= 2;
    ++exponent;
  }
  if (exponent % 3 != 0) return std::nullopt;
  const auto root = static_cast<std::uint64_t>(std::llround(std::cbrt(static_cast<double>(odd))));
  if (root * root * root != odd) return std::nullopt;
  const double magnitude = std::ldexp(static_cast<double>(root), exponent / 3);
  return value < 0 ? -magnitude : magnitude;
}

}  // namespace plindor
