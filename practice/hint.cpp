#include "practice/hint.hpp"

#include <cstdint>

#include "practice/quadratic_shape.hpp"

namespace plindor {

std::string first_step(const Polynomial& problem, const DrillOptions& options) {
  const std::int64_t factor = signed_content(problem);
  if (factor != 1) return "まず数の共通因数 " + std::to_string(factor) + " をくくり出します。";
  const auto& k = problem.coefficients;
  const std::int64_t a = k[2], b = k[1], c = k[0];
  if (c == 0) return "x でくくります。";
  // For a problem with no factorisation, the test or search that tells it, which names no rule
  // that would answer it.
  if (b == 0) {
    return std::string("aa-bb=(a+b)(a-b) ") +
           (is_difference_of_squares(problem) ? "を使います。" : "の形か調べます。");
  }
  if (is_perfect_square(problem)) return "aa+2ab+bb=(a+b)^2 を使います。";
  if (a == 1) {
    return "積が " + std::to_string(c) + "，和が " + std::to_string(b) +
           " になる２数を探します。";
  }
  if (options.cross_method) {
    return "たすき掛けで，x の係数の積が " + std::to_string(a) + "，数の積が " +
           std::to_string(c) + " になる組を探します。";
  }
  return "aa+2ab+bb=(a+b)^2 の形か調べます。";
}

}  // namespace plindor
