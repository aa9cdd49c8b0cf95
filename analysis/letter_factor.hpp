#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// A quadratic in one letter, or in two letters with every term of degree 2 (or a·m² + b·n^2k,
// the number's power of n in its coefficient): its letters and coefficients.
struct LetterQuadratic {
  Letters letters;
  Coefficients coefficients{};
};

// Two terms that the formulas for cubes take: each a number times one letter cubed, or a number
// alone, one of them at least with a letter. The term of the letter typed first comes first.
struct CubeTerms {
  Letters letters;  // the first term's letter; the second's, or '\0' for a number alone
  Term first;
  Term second;
};

// How an expression of other letters comes apart: the common factor, and what is left.
struct LetterFactors {
  // The number (with the sign of the square's coefficient of what is left, of its first cube,
  // or else of its first term) and the letters taken out. No letters are taken out of an expression that is
  // a quadratic as it stands: xx+3x is x(x+3) by the rule for two terms.
  CommonFactor factor;
  // The terms divided by the number, when letters are taken out too (without letters taken
  // out they are `rest`, and this is empty).
  std::vector<Term> divided;
  // The terms divided by the whole factor.
  std::vector<Term> rest;
  // What is left as a quadratic, when it is one.
  std::optional<LetterQuadratic> quadratic;
  // What is left as two terms for the formulas for cubes, when it is that.
  std::optional<CubeTerms> cubes;
};

// The terms as a quadratic in one letter, or in two letters with every term of degree 2 (the
// main letter the first typed of those squared); nothing when they are neither.
std::optional<LetterQuadratic> as_quadratic(const std::vector<Term>& terms,
                                            std::string_view letter_order);

// a·m² + b·n^2k, k 2 or more, with whole numbers and two different letters: a quadratic in m
// whose number is b·n^2k, for the rule of a difference of squares (AA-y^4 = (A+ yy)(A-yy)) and
// to tell a sum of them finished; nothing for other terms.
std::optional<LetterQuadratic> as_square_beside_even_power(const std::vector<Term>& terms,
                                                           std::string_view letter_order);

// The two terms as the formulas for cubes take them; nothing for other terms.
std::optional<CubeTerms> as_cube_terms(const std::vector<Term>& terms,
                                       std::string_view letter_order);

// Takes an expression of other letters apart, what is left as a quadratic when as_quadratic or
// as_square_beside_even_power takes it; `letter_order` has its letters as typed. The terms are
// taken by value: what is left is made from them in place where it can be.
LetterFactors take_letters_apart(std::vector<Term> terms, std::string_view letter_order);

// Why terms that are no quadratic in one letter, nor of degree 2 in two, get no formula: a
// sentence ending in "使える公式がありません。".
std::string_view why_no_formula(const std::vector<Term>& terms, std::string_view letter_order);

// True when the terms, which have no common factor, certainly have no factorisation over the
// whole numbers because they are of degree 1 in some letter: with at most three terms, any
// factor of a·L + b (a, b free of L) would divide the term alone among a and b.
bool linear_in_a_letter(const std::vector<Term>& terms, std::string_view letter_order);

}  // namespace plindor
