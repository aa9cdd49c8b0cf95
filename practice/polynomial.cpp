/*
 * Exact arithmetic on polynomials in x, held as a vector of coefficients from the constant up.
 * Builders, sums and products leave no zero at the top, so the degree can be read off the size and
 * equal polynomials have equal vectors. Sums and products check each step for overflow and report
 * it; the in-place ones may by then have changed their first argument. The common factor is found
 * on unsigned magnitudes, then given the leading coefficient's sign for primitive_part to divide
 * by.
 */
#include "practice/polynomial.hpp"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace plindor {
namespace {

Polynomial trimmed(std::vector<std::int64_t> coefficients) {
  while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
  return Polynomial{std::move(coefficients)};
}

}  // namespace

std::uint64_t magnitude(std::int64_t value) {
  // Through unsigned arithmetic, so that the most negative value has its magnitude too.
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? ~bits + 1 : bits;
}

// The arguments go in reversed, constant first; a leading 0 is trimmed, so quadratic(0, 2, 3) has
// degree 1.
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
  Polynomial product;
  product.coefficients.reserve(left.coefficients.size() + right.coefficients.size());
  // Assigned after the reserve, so that the growth in multiply_into finds the room already there.
  product.coefficients = left.coefficients;
  if (!multiply_into(product, right)) return std::nullopt;
  return product;
}

// The factor must be another object than the product, as it is still read while the product is
// resized and overwritten.
bool multiply_into(Polynomial& product, const Polynomial& factor) {
  auto& terms = product.coefficients;
  const auto& by = factor.coefficients;
  if (terms.empty()) return true;
  if (by.empty()) {
    terms.clear();
    return true;
  }
  const std::size_t old_size = terms.size();
  terms.resize(old_size + by.size() - 1);
  // From the top down, so that each old coefficient is read before its place is written.
  for (std::size_t n = terms.size(); n-- > 0;) {
    std::int64_t sum = 0;
    // Keeps n - j within the old coefficients: for (x+1)(x-6), old_size is 2, and at n = 2 only j
    // = 1 is left, the product of the two leading coefficients.
    const std::size_t lowest = n >= old_size ? n - (old_size - 1) : 0;
    const std::size_t highest = std::min(n, by.size() - 1);
    for (std::size_t j = lowest; j <= highest; ++j) {
      std::int64_t term = 0;
      if (__builtin_mul_overflow(by[j], terms[n - j], &term) ||
          __builtin_add_overflow(sum, term, &sum)) {
        return false;
      }
    }
    terms[n] = sum;
  }
  // Both leading coefficients are not 0, so neither is theirs: no trailing zero to trim.
  return true;
}

std::uint64_t content(const Polynomial& polynomial) {
  std::uint64_t divisor = 0;
  for (const std::int64_t c : polynomial.coefficients) divisor = std::gcd(divisor, magnitude(c));
  return divisor;
}

std::int64_t signed_content(const Polynomial& polynomial) {
  if (polynomial.coefficients.empty()) return 1;
  // Through unsigned arithmetic, so that 2^63 (all coefficients the most negative) is negated.
  const std::uint64_t factor = content(polynomial);
  // A content of 2^63 needs every nonzero coefficient to be the most negative one, so the leading
  // one is negative and the result fits.
  return static_cast<std::int64_t>(polynomial.coefficients.back() < 0 ? ~factor + 1 : factor);
}

Polynomial divided(const Polynomial& polynomial, std::int64_t divisor) {
  Polynomial quotient = polynomial;
  for (std::int64_t& coefficient : quotient.coefficients) coefficient /= divisor;
  return quotient;
}

Polynomial primitive_part(const Polynomial& polynomial) {
  // -2xx+4x-6 has signed content -2 and becomes xx-2x+3.
  return divided(polynomial, signed_content(polynomial));
}

std::string typed_form(const Polynomial& polynomial) {
  if (polynomial.coefficients.empty()) return "0";
  std::string text;
  for (int k = degree(polynomial); k >= 0; --k) {
    const std::int64_t c = polynomial.coefficients[static_cast<std::size_t>(k)];
    if (c == 0) continue;
    if (c > 0 && !text.empty()) text += '+';
    // A 1 is dropped only before a power of x; the constant keeps its digit, as in "-xx+1".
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
