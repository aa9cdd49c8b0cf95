#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// A term of a polynomial in letters: a whole number times a product of letters.
struct WholeTerm {
  std::int64_t coefficient = 0;
  Monomial letters;
  friend bool operator==(const WholeTerm&, const WholeTerm&) = default;
};

// A polynomial in the letters a to z with whole coefficients: its terms sorted by their letters'
// powers, a before b, the highest first; no zero coefficient (the zero polynomial has no term).
struct PolynomialInLetters {
  std::vector<WholeTerm> terms;
  friend bool operator==(const PolynomialInLetters&, const PolynomialInLetters&) = default;
};

// The polynomial of one term (none for a coefficient of 0).
PolynomialInLetters single_term(std::int64_t coefficient, const Monomial& letters);

// Adds a term into the sum in place; false when a coefficient leaves the 64-bit range (never
// wrapped; the sum is then unspecified).
bool add_term(PolynomialInLetters& sum, const WholeTerm& term);

// Adds the addend into the sum in place, as add_term does.
bool add_into(PolynomialInLetters& sum, const PolynomialInLetters& addend);

// The product, or nothing when a coefficient leaves the 64-bit range (never wrapped).
std::optional<PolynomialInLetters> multiply(const PolynomialInLetters& left,
                                            const PolynomialInLetters& right);

// The highest degree of a term, all letters counted; -1 for the zero polynomial.
int total_degree(const PolynomialInLetters& polynomial);

// The letters the polynomial has, a to z.
std::string letters_of(const PolynomialInLetters& polynomial);

// The greatest common divisor of the coefficients' magnitudes, 0 for the zero polynomial.
std::uint64_t content(const PolynomialInLetters& polynomial);

// Each letter to its lowest power over all terms: the letters common to every term.
Monomial monomial_content(const PolynomialInLetters& polynomial);

// The letters of the factor divided out of the product (each power at most the product's).
Monomial monomial_quotient(const Monomial& product, const Monomial& factor);

// The polynomial divided by number times letters, which divide every term.
PolynomialInLetters divided(const PolynomialInLetters& polynomial, std::int64_t number,
                            const Monomial& letters);

// The polynomial of terms read as the drill reads them, when every number is whole; nothing
// else.
std::optional<PolynomialInLetters> whole_polynomial(const std::vector<Term>& terms);

// A quadratic in the letters as the drill's rules take it: A·m² + B·m + C in one letter m, or
// A·m² + B·mn + C·n² with every term of degree 2 in two letters m before n.
struct QuadraticForm {
  std::int64_t a = 0, b = 0, c = 0;
};
// The form of a polynomial of one of those shapes with A not 0; nothing for any other.
std::optional<QuadraticForm> quadratic_form(const PolynomialInLetters& polynomial);

// The typed form: the terms by falling degree, then by the powers of the letters in
// `letter_order` (which holds every letter of the polynomial), a square as the letter twice,
// coefficient 1 left out, "0" for the zero polynomial: "xx+5xy+6yy", "a^3b+abcc".
std::string typed_form(const PolynomialInLetters& polynomial, std::string_view letter_order);

// A number times letters as a learner types it: "3a", "xy", "-2x", "5".
std::string factor_text(std::int64_t number, const Monomial& letters, std::string_view letter_order);

// A number times a letter to a power as the drill's pair lines write it: "3y", "-y", "6yy";
// the number alone for no letter ('\0') or for 0.
std::string times_letter(std::int64_t number, char letter, int power);

}  // namespace plindor
