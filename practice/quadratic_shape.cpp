#include "practice/quadratic_shape.hpp"

#include <cmath>

namespace plindor {
namespace {

__extension__ using Wide = __int128;
__extension__ using WideUnsigned = unsigned __int128;

// The whole square root of n below 2^127, rounded down: the estimate of the long double root
// is mended in whole numbers, whose squares stay below 2^128.
WideUnsigned square_root(WideUnsigned n) {
  auto root = static_cast<WideUnsigned>(std::sqrt(static_cast<long double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

bool is_square(Wide n) {
  if (n < 0) return false;
  const WideUnsigned root = square_root(static_cast<WideUnsigned>(n));
  return root * root == static_cast<WideUnsigned>(n);
}

bool is_quadratic(const Polynomial& polynomial) { return degree(polynomial) == 2; }

}  // namespace

// bb-4ac can leave 128 bits, so it is judged by a quarter of it: with b = 2m the discriminant
// is 4(mm-ac), a square when mm-ac is one; with b = 2m+1 it is 4(mm+m-ac)+1, the square of an
// odd 2t+1 when mm+m-ac = t(t+1).
bool has_rational_root(const Polynomial& quadratic) {
  const Wide c = quadratic.coefficients[0], b = quadratic.coefficients[1],
             a = quadratic.coefficients[2];
  const Wide m = b >= 0 ? b / 2 : (b - 1) / 2;
  const bool b_odd = b != 2 * m;
  const Wide quarter = m * m + (b_odd ? m : 0) - a * c;
  if (quarter < 0) return false;
  const auto n = static_cast<WideUnsigned>(quarter);
  const WideUnsigned t = square_root(n);
  return b_odd ? t * (t + 1) == n : t * t == n;
}

int rational_root_count(const Polynomial& quadratic) {
  if (!has_rational_root(quadratic)) return 0;
  // bb-4ac = 0 exactly when b is even and (b/2)² = ac.
  const Wide c = quadratic.coefficients[0], b = quadratic.coefficients[1],
             a = quadratic.coefficients[2], half = b / 2;
  return b == 2 * half && half * half == a * c ? 1 : 2;
}

bool is_perfect_square(const Polynomial& quadratic) {
  if (!is_quadratic(quadratic)) return false;
  const Wide c = quadratic.coefficients[0], b = quadratic.coefficients[1],
             a = quadratic.coefficients[2];
  // With a and c of one sign and squares up to it, bb = 4ac makes b = ±2pq (4ac itself can
  // leave 128 bits, a quarter of bb cannot).
  const Wide sign = a < 0 ? -1 : 1, half = b / 2;
  return c != 0 && is_square(sign * a) && is_square(sign * c) && b == 2 * half &&
         half * half == a * c;
}

bool is_difference_of_squares(const Polynomial& quadratic) {
  if (!is_quadratic(quadratic)) return false;
  const Wide c = quadratic.coefficients[0], b = quadratic.coefficients[1],
             a = quadratic.coefficients[2];
  const Wide sign = a < 0 ? -1 : 1;
  return b == 0 && c != 0 && is_square(sign * a) && is_square(-sign * c);
}

}  // namespace plindor
