#include "practice/polynomial.hpp"

#include <cstddef>
#include <numeric>

namespace plindor {
namespace {

Polynomial trimmed(std::vector<std::int64_t> coefficients) {
  while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
  return Polynomial{std::move(coefficients)};
}

std::uint64_t magnitude(std::int64_t value) {
  // Through unsigned arithmetic, so that the most negative value has its magnitude too.
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? ~bits + 1 : bits;
}

}  // namespace

Polynomial quadratic(std::int64_t a, std::int64_t b, std::int64_t c) { return trimmed({c, b, a}); }

Polynomial constant(std::int64_t c) { return trimmed({c}); }

int degree(const Polynomial& polynomial) {
  return static_cast<int>(polynomial.coefficients.size()) - 1;
}

bool add_into(Polynomial& sum, const Polynomial& addend) {
  auto& terms = sum.coefficients;
  if (terms.size() < addend.coefficients.size()) terms.resize(addend.coefficients.size());
  for (std::size_t k = 0; k < addend.coefficients.size(); ++k) {
    if (__builtin_add_overflow(terms[k], addend.coefficients[k], &terms[k])) return false;
  }
  while (!terms.empty() && terms.back() == 0) terms.pop_back();
  return true;
}

std::optional<Polynomial> multiply(const Polynomial& left, const Polynomial& right) {
  if (left.coefficients.empty() || right.coefficients.empty()) return Polynomial{};
  std::vector<std::int64_t> product(left.coefficients.size() + right.coefficients.size() - 1);
  for (std::size_t i = 0; i < left.coefficients.size(); ++i) {
    for (std::size_t j = 0; j < right.coefficients.size(); ++j) {
      std::int64_t term = 0;
      if (__builtin_mul_overflow(left.coefficients[i], right.coefficients[j], &term) ||
          __builtin_add_overflow(product[i + j], term, &product[i + j])) {
        return std::nullopt;
      }
    }
  }
  // Both leading coefficients are not 0, so neither is theirs: no trailing zero to trim.
  return Polynomial{std::move(product)};
}

std::uint64_t content(const Polynomial& polynomial) {
  std::uint64_t divisor = 0;
  for (const std::int64_t c : polynomial.coefficients) divisor = std::gcd(divisor, magnitude(c));
  return divisor;
}

std::string typed_form(const Polynomial& polynomial) {
  if (polynomial.coefficients.empty()) return "0";
  std::string text;
  for (int k = degree(polynomial); k >= 0; --k) {
    const std::int64_t c = polynomial.coefficients[static_cast<std::size_t>(k)];
    if (c == 0) continue;
    if (c > 0 && !text.empty()) text += '+';
    if (k > 0 && c == -1) {
      text += '-';
    } else if (k == 0 || c != 1) {
      text += std::to_string(c);
    }
    if (k == 1) text += 'x';
    if (k == 2) text += "xx";
    if (k > 2) text += "x^" + std::to_string(k);
  }
  return text;
}

}  // namespace plindor
