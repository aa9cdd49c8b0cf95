#include "practice/polynomial.hpp"

namespace plindor {
namespace {

void trim(Polynomial& polynomial) {
  while (!polynomial.coefficients.empty() && polynomial.coefficients.back() == 0) {
    polynomial.coefficients.pop_back();
  }
}

}  // namespace

Polynomial quadratic(std::int64_t a, std::int64_t b, std::int64_t c) {
  Polynomial polynomial{{c, b, a}};
  trim(polynomial);
  return polynomial;
}

std::optional<Polynomial> multiply(const Polynomial& left, const Polynomial& right) {
  if (left.coefficients.empty() || right.coefficients.empty()) return Polynomial{};
  Polynomial product{
      std::vector<std::int64_t>(left.coefficients.size() + right.coefficients.size() - 1)};
  for (std::size_t i = 0; i < left.coefficients.size(); ++i) {
    for (std::size_t j = 0; j < right.coefficients.size(); ++j) {
      std::int64_t term = 0;
      if (__builtin_mul_overflow(left.coefficients[i], right.coefficients[j], &term) ||
          __builtin_add_overflow(product.coefficients[i + j], term, &product.coefficients[i + j])) {
        return std::nullopt;
      }
    }
  }
  trim(product);
  return product;
}

std::string typed_form(const Polynomial& polynomial) {
  if (polynomial.coefficients.empty()) return "0";
  std::string text;
  for (std::size_t degree = polynomial.coefficients.size(); degree-- > 0;) {
    const std::int64_t coefficient = polynomial.coefficients[degree];
    if (coefficient == 0) continue;
    if (coefficient < 0) {
      text += '-';
    } else if (!text.empty()) {
      text += '+';
    }
    const std::uint64_t magnitude =
        coefficient < 0 ? 0 - static_cast<std::uint64_t>(coefficient) : coefficient;
    if (magnitude != 1 || degree == 0) text += std::to_string(magnitude);
    if (degree == 1) text += "x";
    if (degree == 2) text += "xx";
    if (degree > 2) text += "x^" + std::to_string(degree);
  }
  return text;
}

}  // namespace plindor
