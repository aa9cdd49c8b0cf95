/*
 * Exact arithmetic on polynomials in several letters, held as a sorted list of terms in which no
 * two have the same letters and no coefficient is 0. add_term keeps that form for one term at a
 * time, and its binary search depends on it; multiply builds the form afresh by sorting and
 * merging. A coefficient or power out of range makes the operation fail instead of wrapping into a
 * result. For writing, typed_form sorts a copy into reading order and hands each term to
 * factor_text, so the stored order never changes.
 */
#include "practice/polynomial_in_letters.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "dialogue/expression_text.hpp"
#include "practice/polynomial.hpp"

namespace plindor {
namespace {

// The order of the terms: the higher powers of the earlier letters first.
bool comes_before(const Monomial& left, const Monomial& right) {
  // The powers are compared letter by letter and the total degree plays no part: a comes before
  // bbb here, though typed_form writes bbb first.
  return left.powers > right.powers;
}

int degree_of(const Monomial& letters) {
  return std::accumulate(letters.powers.begin(), letters.powers.end(), 0);
}

// The product of two monomials, or nothing when a power leaves its byte.
std::optional<Monomial> times(const Monomial& left, const Monomial& right) {
  Monomial product;
  for (std::size_t k = 0; k < product.powers.size(); ++k) {
    // The bytes are added as int, so a sum over 255 is seen before it is narrowed.
    const int power = left.powers[k] + right.powers[k];
    if (power > 255) return std::nullopt;
    product.powers[k] = static_cast<std::uint8_t>(power);
  }
  return product;
}

}  // namespace

PolynomialInLetters single_term(std::int64_t coefficient, const Monomial& letters) {
  // A zero coefficient gives the empty polynomial, since a stored term is never 0.
  if (coefficient == 0) return {};
  return {{WholeTerm{coefficient, letters}}};
}

bool add_term(PolynomialInLetters& sum, const WholeTerm& term) {
  if (term.coefficient == 0) return true;
  auto& terms = sum.terms;
  // Finds the first term that does not come before the new one: either the term with the same
  // letters or the place where inserting keeps the order.
  const auto place = std::lower_bound(
      terms.begin(), terms.end(), term.letters,
      [](const WholeTerm& t, const Monomial& letters) { return comes_before(t.letters, letters); });
  if (place == terms.end() || place->letters != term.letters) {
    terms.insert(place, term);
    return true;
  }
  // After a failure the sum is not usable: the coefficient in place has already been overwritten.
  if (__builtin_add_overflow(place->coefficient, term.coefficient, &place->coefficient)) {
    return false;
  }
  // Terms that cancel must go, or the zero polynomial would not be empty and equal polynomials
  // could differ in their lists.
  if (place->coefficient == 0) terms.erase(place);
  return true;
}

bool add_into(PolynomialInLetters& sum, const PolynomialInLetters& addend) {
  for (const WholeTerm& term : addend.terms) {
    if (!add_term(sum, term)) return false;
  }
  return true;
}

// Collects every product of two terms, sorts them so that equal letters stand together, then adds
// up each group. (a+b)(a-b) gives aa, -ab, ab and -bb, and the middle group adds up to 0 and is
// dropped, leaving aa-bb.
std::optional<PolynomialInLetters> multiply(const PolynomialInLetters& left,
                                            const PolynomialInLetters& right) {
  std::vector<WholeTerm> products;
  products.reserve(left.terms.size() * right.terms.size());
  for (const WholeTerm& l : left.terms) {
    for (const WholeTerm& r : right.terms) {
      WholeTerm product;
      const auto letters = times(l.letters, r.letters);
      if (!letters || __builtin_mul_overflow(l.coefficient, r.coefficient, &product.coefficient)) {
        return std::nullopt;
      }
      product.letters = *letters;
      products.push_back(product);
    }
  }
  std::sort(products.begin(), products.end(), [](const WholeTerm& a, const WholeTerm& b) {
    return comes_before(a.letters, b.letters);
  });
  PolynomialInLetters result;
  for (const WholeTerm& term : products) {
    if (!result.terms.empty() && result.terms.back().letters == term.letters) {
      if (__builtin_add_overflow(result.terms.back().coefficient, term.coefficient,
                                 &result.terms.back().coefficient)) {
        return std::nullopt;
      }
    } else {
      // A group's sum is final only when other letters follow, so a 0 is dropped here; the last
      // group has no successor and is checked after the loop.
      if (!result.terms.empty() && result.terms.back().coefficient == 0) result.terms.pop_back();
      result.terms.push_back(term);
    }
  }
  if (!result.terms.empty() && result.terms.back().coefficient == 0) result.terms.pop_back();
  return result;
}

// -1 for the zero polynomial, 0 for a number alone.
int total_degree(const PolynomialInLetters& polynomial) {
  int degree = -1;
  for (const WholeTerm& term : polynomial.terms) degree = std::max(degree, degree_of(term.letters));
  return degree;
}

// The outer loop runs over the alphabet, so the letters come out in alphabetical order, each once;
// quadratic_form relies on this when it takes the first as its main letter.
std::string letters_of(const PolynomialInLetters& polynomial) {
  std::string letters;
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    for (const WholeTerm& term : polynomial.terms) {
      if (term.letters.power(letter) > 0) {
        letters += letter;
        break;
      }
    }
  }
  return letters;
}

std::uint64_t content(const PolynomialInLetters& polynomial) {
  std::uint64_t divisor = 0;
  for (const WholeTerm& term : polynomial.terms) {
    divisor = std::gcd(divisor, magnitude(term.coefficient));
  }
  return divisor;
}

// Takes the lowest power of each letter over all terms: 2aab+4ab gives ab. A term without a letter
// brings that letter to 0.
Monomial monomial_content(const PolynomialInLetters& polynomial) {
  if (polynomial.terms.empty()) return {};
  Monomial common = polynomial.terms.front().letters;
  for (const WholeTerm& term : polynomial.terms) {
    for (std::size_t k = 0; k < common.powers.size(); ++k) {
      common.powers[k] = std::min(common.powers[k], term.letters.powers[k]);
    }
  }
  return common;
}

// The factor must divide the product: a power larger than the product's would wrap round in the
// byte.
Monomial monomial_quotient(const Monomial& product, const Monomial& factor) {
  Monomial quotient;
  for (std::size_t k = 0; k < quotient.powers.size(); ++k) {
    quotient.powers[k] = static_cast<std::uint8_t>(product.powers[k] - factor.powers[k]);
  }
  return quotient;
}

// The number and letters must divide every term, as nothing is checked here and a remainder would
// be lost. The zero polynomial passes through even with its content of 0, because no term is there
// to divide.
PolynomialInLetters divided(const PolynomialInLetters& polynomial, std::int64_t number,
                            const Monomial& letters) {
  PolynomialInLetters quotient;
  for (const WholeTerm& term : polynomial.terms) {
    quotient.terms.push_back({term.coefficient / number, monomial_quotient(term.letters, letters)});
  }
  // Dividing by the same letters keeps the order of the terms.
  return quotient;
}

// A number with a fractional part gives nothing. Terms with the same letters are merged by
// add_term, so the input may repeat them and come in any order.
std::optional<PolynomialInLetters> whole_polynomial(const std::vector<Term>& terms) {
  PolynomialInLetters polynomial;
  for (const Term& term : terms) {
    if (std::trunc(term.number) != term.number) return std::nullopt;
    if (!add_term(polynomial, {static_cast<std::int64_t>(term.number), term.letters})) {
      return std::nullopt;
    }
  }
  return polynomial;
}

// Accepts one letter, as in xx+5x+6, or two letters with every term of degree 2: aa-5ab+6bb gives
// a = 1, b = -5, c = 6. In both shapes the power of the main letter fixes the whole term, so no
// coefficient is assigned twice.
std::optional<QuadraticForm> quadratic_form(const PolynomialInLetters& polynomial) {
  const std::string letters = letters_of(polynomial);
  if (letters.empty() || letters.size() > 2) return std::nullopt;
  const char main = letters[0];
  const bool two = letters.size() == 2;
  QuadraticForm form;
  for (const WholeTerm& term : polynomial.terms) {
    const int power = term.letters.power(main);
    if (power > 2 || (two && degree_of(term.letters) != 2)) return std::nullopt;
    (power == 2 ? form.a : power == 1 ? form.b : form.c) = term.coefficient;
  }
  // Without a square of the main letter the form is refused, as for 3x+1 or ab+bb.
  if (form.a == 0) return std::nullopt;
  return form;
}

std::string typed_form(const PolynomialInLetters& polynomial, std::string_view letter_order) {
  if (polynomial.terms.empty()) return "0";
  std::vector<WholeTerm> terms = polynomial.terms;
  // The sort key is the total degree, then the powers in the caller's letter order. With the order
  // "ab", a has the key 1, 1, 0 and bb the key 2, 0, 2, so bb is written first.
  const auto powers_in_order = [&](const Monomial& letters) {
    std::vector<int> powers{degree_of(letters)};
    for (const char letter : letter_order) powers.push_back(letters.power(letter));
    return powers;
  };
  // Stable, so terms that differ only in letters absent from letter_order keep their stored order.
  std::stable_sort(terms.begin(), terms.end(), [&](const WholeTerm& a, const WholeTerm& b) {
    return powers_in_order(a.letters) > powers_in_order(b.letters);
  });
  std::string text;
  for (const WholeTerm& term : terms) {
    // Only the plus is added here; a negative term brings its own minus from factor_text.
    if (term.coefficient > 0 && !text.empty()) text += '+';
    text += factor_text(term.coefficient, term.letters, letter_order);
  }
  return text;
}

std::string factor_text(std::int64_t number, const Monomial& letters, std::string_view letter_order) {
  const std::string written = monomial_text(letters, letter_order);
  // With no letters the number is written in full, 1 and -1 included; before letters those two
  // leave only their sign.
  if (written.empty()) return std::to_string(number);
  if (number == 1) return written;
  if (number == -1) return "-" + written;
  return std::to_string(number) + written;
}

// A '\0' stands for no letter, and a 0 is written without one. Otherwise 6, 'y' and 2 give "6yy".
// The power must fit in a byte, since it is narrowed without a check.
std::string times_letter(std::int64_t number, char letter, int power) {
  if (letter == '\0' || number == 0) return std::to_string(number);
  Monomial letters;
  letters.power(letter) = static_cast<std::uint8_t>(power);
  return factor_text(number, letters, std::string_view(&letter, 1));
}

}  // namespace plindor
