#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/exact_decimal.hpp"

namespace plindor::testing {

// A polynomial in the letters a to z with exact coefficients, kept without zero terms: the
// tests' own reading of expressions and answers, sharing no code with the program.
using Powers = std::array<int, 26>;
using LetterPolynomial = std::map<Powers, ExactDecimal>;

// The sum and the product of two polynomials.
LetterPolynomial plus(LetterPolynomial a, const LetterPolynomial& b);
LetterPolynomial times(const LetterPolynomial& a, const LetterPolynomial& b);

// The polynomial of a text of numbers, letters, "+", "-", brackets and powers "^n", products
// written side by side, blanks anywhere: "xx+5xy+6yy", " 3a(x+ 2)(x-2)", "ab(aa+cc)",
// "( 3x-2y)^2", "-(x+ 1)^2". Nothing for any other text.
std::optional<LetterPolynomial> expand(std::string_view text);

// The terms c·(letters) as a learner types them, the highest powers of the earlier letters
// first: "xxxx-5xx+4", "ab+a+b+1".
std::string typed_terms(const LetterPolynomial& p);

// How a factorised form of an answer line comes apart: its leading number and letters, and
// the factors in brackets, each expanded.
struct FactorisedForm {
  ExactDecimal number = 1;
  Powers letters{};
  std::vector<LetterPolynomial> brackets;
};
std::optional<FactorisedForm> factors_of(std::string_view factorised);

// True when a bracket of an answer is finished: its whole numbers have no common factor, it
// has no letter common to all its terms, and it is of degree 1 in some letter, a quadratic in
// one letter or of degree 2 in two whose discriminant is no square, a quadratic with no
// rational root in a linear form of two letters or more ((x+y)²+1), A·m³ + B·n³ (or + B)
// with A and B not both cubes, or m⁴ + b·m²n² + c·n⁴ (or + b·m² + c) with no factorisation.
bool is_finished_bracket(const LetterPolynomial& bracket);

// The product of the factorised form, multiplied out.
LetterPolynomial product_of(const FactorisedForm& form);

}  // namespace plindor::testing
