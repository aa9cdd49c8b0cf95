#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plindor {

// A polynomial in x with whole coefficients: coefficients[k] is that of x^k; no trailing
// zeros (the zero polynomial is empty).
struct Polynomial {
  std::vector<std::int64_t> coefficients;
  friend bool operator==(const Polynomial&, const Polynomial&) = default;
};

// The polynomial of ax²+bx+c.
Polynomial quadratic(std::int64_t a, std::int64_t b, std::int64_t c);

// The polynomial of the constant c.
Polynomial constant(std::int64_t c);

// The highest power of x with a coefficient, or -1 for the zero polynomial.
int degree(const Polynomial& polynomial);

// Adds the addend into the sum in place; false when a coefficient leaves the 64-bit range
// (never wrapped; the sum is then unspecified).
bool add_into(Polynomial& sum, const Polynomial& addend);

// The product, or nothing when a coefficient leaves the 64-bit range (never wrapped).
std::optional<Polynomial> multiply(const Polynomial& left, const Polynomial& right);

// Multiplies the product by the factor in place (within the vector's capacity, it allocates
// nothing); false when a coefficient leaves the 64-bit range (the product is then unspecified).
bool multiply_into(Polynomial& product, const Polynomial& factor);

// The magnitude of a coefficient, the most negative one's included.
std::uint64_t magnitude(std::int64_t value);

// The greatest common divisor of the coefficients' magnitudes, 0 for the zero polynomial.
std::uint64_t content(const Polynomial& polynomial);

// The common factor as the drill takes it out: the content with the sign of the leading
// coefficient; 1 for the zero polynomial.
std::int64_t signed_content(const Polynomial& polynomial);

// The polynomial with each coefficient divided by the divisor, which divides them all.
Polynomial divided(const Polynomial& polynomial, std::int64_t divisor);

// The polynomial with its signed content out: its primitive part, leading coefficient positive.
Polynomial primitive_part(const Polynomial& polynomial);

// The typed form: terms by falling degree, "xx" for the square, "x^3" and up beyond it,
// coefficient 1 left out, "0" for the zero polynomial: "xx+7x+6", "-xx+x+6", "3xx-27", "x^3-1".
std::string typed_form(const Polynomial& polynomial);

}  // namespace plindor
