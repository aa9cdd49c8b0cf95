#include "practice/diagnosis.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "practice/polynomial_in_letters.hpp"
#include "practice/quadratic_shape.hpp"
#include "rules/cube_root.hpp"

namespace plindor {
namespace {

constexpr std::string_view kIndent = "    ";

std::string text(std::int64_t number) { return std::to_string(number); }

// k with multiple = k·base, a whole number, or nothing.
std::optional<std::int64_t> whole_ratio(const Polynomial& multiple, const Polynomial& base) {
  const auto& m = multiple.coefficients;
  const auto& b = base.coefficients;
  if (b.empty() || m.size() != b.size()) return std::nullopt;
  if (b.back() == -1 && m.back() == INT64_MIN) return std::nullopt;
  if (m.back() % b.back() != 0) return std::nullopt;
  const std::int64_t k = m.back() / b.back();
  for (std::size_t i = 0; i < b.size(); ++i) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(b[i], k, &product) || product != m[i]) return std::nullopt;
  }
  return k;
}

// px+q.
struct LinearFactor {
  std::int64_t p, q;
};

// The answer's two brackets, when it is a number times two factors of degree 1 (one squared
// counts twice): as typed, or with their common factors and signs out.
std::optional<std::array<LinearFactor, 2>> two_brackets(const Answer& answer, bool as_typed) {
  std::vector<LinearFactor> brackets;
  for (const AnswerFactor& factor : answer.factors) {
    if (degree(factor.polynomial) != 1) return std::nullopt;
    const Polynomial bracket = as_typed ? factor.polynomial : primitive_part(factor.polynomial);
    for (int k = 0; k < factor.multiplicity; ++k) {
      if (brackets.size() == 2) return std::nullopt;
      brackets.push_back({bracket.coefficients[1], bracket.coefficients[0]});
    }
  }
  if (brackets.size() != 2) return std::nullopt;
  return std::array{brackets[0], brackets[1]};
}

// The numbers of a two-letter quadratic as the drill writes them, with its second letter.
struct SecondLetter {
  char letter = '\0';
  std::string operator()(std::int64_t number, int power) const {
    return times_letter(number, letter, power);
  }
};

// The sum-and-product search's terms for (x+r)(x+s) against xx+bx+c: r, s, b and the sums
// carry the second letter once, c and the products twice.
std::string sum_and_product(std::int64_t r, std::int64_t s, std::int64_t b, std::int64_t c,
                            const SecondLetter& written = {}) {
  std::int64_t product = 0, sum = 0;
  if (__builtin_mul_overflow(r, s, &product) || __builtin_add_overflow(r, s, &sum)) return {};
  const auto once = [&](std::int64_t n) { return written(n, 1); };
  const auto twice = [&](std::int64_t n) { return written(n, 2); };
  const std::string pair = std::string(kIndent) + once(r) + " と " + once(s) + " の";
  if (product == c && sum != b) {
    return pair + "積は " + twice(c) + " で合っていますが，和は " + once(sum) + " で，" +
           once(b) + " ではありません。";
  }
  if (product != c && sum == b) {
    return pair + "和は " + once(b) + " で合っていますが，積は " + twice(product) + " で，" +
           twice(c) + " ではありません。";
  }
  if (product != c && sum != b) {
    return pair + "積は " + twice(product) + "，和は " + once(sum) + " です。積が " + twice(c) +
           "，和が " + once(b) + " になる２数を探します。";
  }
  return {};
}

// k with multiple = k·base, a whole number, or nothing: for polynomials in letters.
std::optional<std::int64_t> whole_ratio(const PolynomialInLetters& multiple,
                                        const PolynomialInLetters& base) {
  const auto& m = multiple.terms;
  const auto& b = base.terms;
  if (b.empty() || m.size() != b.size()) return std::nullopt;
  if (b[0].coefficient == -1 && m[0].coefficient == INT64_MIN) return std::nullopt;
  if (m[0].coefficient % b[0].coefficient != 0) return std::nullopt;
  const std::int64_t k = m[0].coefficient / b[0].coefficient;
  for (std::size_t i = 0; i < b.size(); ++i) {
    std::int64_t product = 0;
    if (m[i].letters != b[i].letters || __builtin_mul_overflow(b[i].coefficient, k, &product) ||
        product != m[i].coefficient) {
      return std::nullopt;
    }
  }
  return k;
}

// The letters of a quadratic in letters: the main letter, whose square it has, first as typed,
// and the second of a two-letter one ('\0' for one letter).
struct FormLetters {
  char main = '\0', second = '\0';
};

// The coefficients {C, B, A} of a polynomial that is exactly A·m²+B·m+C or A·m²+B·mn+C·n² in
// the letters, A not 0; nothing for any other.
std::optional<std::array<std::int64_t, 3>> form_coefficients(const PolynomialInLetters& polynomial,
                                                             const FormLetters& letters) {
  std::array<std::int64_t, 3> k{0, 0, 0};
  for (const WholeTerm& term : polynomial.terms) {
    Monomial others = term.letters;
    const int m = others.power(letters.main);
    others.power(letters.main) = 0;
    int n = 0;
    if (letters.second != '\0') {
      n = others.power(letters.second);
      others.power(letters.second) = 0;
    }
    if (!others.empty() || m > 2 || (letters.second != '\0' && m + n != 2)) return std::nullopt;
    k[static_cast<std::size_t>(m)] = term.coefficient;
  }
  if (k[2] == 0) return std::nullopt;
  return k;
}

// The quadratic A·m²+B·m+C or A·m²+B·mn+C·n² left of a polynomial in letters once its common
// factor (number and letters) is out, as the polynomial AXX+BX+C with A positive; nothing when
// what is left has another shape or other letters.
std::optional<Polynomial> quadratic_part(const PolynomialInLetters& polynomial,
                                         const FormLetters& letters) {
  if (polynomial.terms.empty()) return std::nullopt;
  const auto number = static_cast<std::int64_t>(content(polynomial));
  const auto k = form_coefficients(divided(polynomial, number, monomial_content(polynomial)), letters);
  if (!k) return std::nullopt;
  const std::int64_t sign = (*k)[2] < 0 ? -1 : 1;
  return quadratic(sign * (*k)[2], sign * (*k)[1], sign * (*k)[0]);
}

// The answer's two brackets p·m + q·n (or p·m + q), as typed or with their common factors and
// signs out, when its factors are two such brackets (one squared counts twice).
std::optional<std::array<LinearFactor, 2>> two_brackets(const LetterAnswer& answer,
                                                        const FormLetters& letters, bool as_typed) {
  std::vector<LinearFactor> brackets;
  Monomial main, rest;
  main.power(letters.main) = 1;
  if (letters.second != '\0') rest.power(letters.second) = 1;
  for (const LetterAnswerFactor& factor : answer.factors) {
    LinearFactor bracket{0, 0};
    for (const WholeTerm& term : factor.polynomial.terms) {
      if (term.letters == main) {
        bracket.p = term.coefficient;
      } else if (term.letters == rest) {
        bracket.q = term.coefficient;
      } else {
        return std::nullopt;
      }
    }
    if (bracket.p == 0) return std::nullopt;
    const auto divisor = as_typed ? std::int64_t{1}
                                  : static_cast<std::int64_t>(content(factor.polynomial)) *
                                        (bracket.p < 0 ? -1 : 1);
    for (int k = 0; k < factor.multiplicity; ++k) {
      if (brackets.size() == 2) return std::nullopt;
      brackets.push_back({bracket.p / divisor, bracket.q / divisor});
    }
  }
  if (brackets.size() != 2) return std::nullopt;
  return std::array{brackets[0], brackets[1]};
}

// The cross method's first step that fails for (px+q)(rx+s) against ax²+bx+c.
std::string cross_method(const std::array<LinearFactor, 2>& brackets, std::int64_t a, std::int64_t b,
                         std::int64_t c, const SecondLetter& written = {}, char main = 'x') {
  const auto [p, q] = brackets[0];
  const auto [r, s] = brackets[1];
  std::int64_t leading = 0, constant = 0, ps = 0, qr = 0, middle = 0;
  if (__builtin_mul_overflow(p, r, &leading) || __builtin_mul_overflow(q, s, &constant) ||
      __builtin_mul_overflow(p, s, &ps) || __builtin_mul_overflow(q, r, &qr) ||
      __builtin_add_overflow(ps, qr, &middle)) {
    return {};
  }
  const std::string line(kIndent);
  if (leading != a) {
    return line + main + " の係数の積は " + text(leading) + " で，" + text(a) + " ではありません。";
  }
  if (constant != c) {
    return line + "数の積は " + written(constant, 2) + " で，" + written(c, 2) + " ではありません。";
  }
  if (middle != b) {
    return line + "たすき掛けの ad+bc は " + written(middle, 1) + " で，" + written(b, 1) +
           " ではありません。";
  }
  return {};
}

// The formula for cubes whose shape the problem has once its common factor is out: two terms,
// each a whole cube times letters each cubed (or a number alone), of the same sign for the
// sum's formula; nothing for any other.
std::optional<std::string_view> cube_formula(const PolynomialInLetters& polynomial) {
  const auto number = static_cast<std::int64_t>(content(polynomial));
  const PolynomialInLetters rest = divided(polynomial, number, monomial_content(polynomial));
  if (rest.terms.size() != 2 || total_degree(rest) != 3) return std::nullopt;
  constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
  for (const WholeTerm& term : rest.terms) {
    if (term.coefficient >= kExactInDouble || term.coefficient <= -kExactInDouble) return std::nullopt;
    const auto root = exact_cube_root(static_cast<double>(term.coefficient));
    if (!root || *root != std::trunc(*root)) return std::nullopt;
    for (const std::uint8_t power : term.letters.powers) {
      if (power % 3 != 0) return std::nullopt;
    }
  }
  const bool same_sign = (rest.terms[0].coefficient > 0) == (rest.terms[1].coefficient > 0);
  return same_sign ? "aaa+bbb=(a+b)(aa-ab+bb)" : "aaa-bbb=(a-b)(aa+ab+bb)";
}

// True when the answer's factors are one of degree 1 and one of degree 2, as a cube's are.
bool linear_times_quadratic(const LetterAnswer& answer) {
  std::vector<int> degrees;
  for (const LetterAnswerFactor& factor : answer.factors) {
    degrees.insert(degrees.end(), static_cast<std::size_t>(factor.multiplicity),
                   total_degree(factor.polynomial));
  }
  std::sort(degrees.begin(), degrees.end());
  return degrees == std::vector<int>{1, 2};
}

}  // namespace

std::string diagnosis_line(const Polynomial& problem, const Answer& answer,
                           const Polynomial& expansion, const DrillOptions& options) {
  const std::string line(kIndent);
  const auto larger = whole_ratio(expansion, problem);
  if (larger == -1) return line + "符号が全体で逆です。-1 をかけた式になっています。";
  if (const auto lost = whole_ratio(problem, expansion); lost && *lost != 1 && *lost != -1) {
    return line + "数の共通因数 " + text(*lost) + " が抜けています。";
  }
  if (larger && *larger != 0 && *larger != 1) return line + "全体が " + text(*larger) + " 倍になっています。";
  const Polynomial wanted = primitive_part(problem), got = primitive_part(expansion);
  if (is_perfect_square(got) && is_difference_of_squares(wanted)) {
    return line + "aa-bb=(a+b)(a-b) の形です。";
  }
  if (is_difference_of_squares(got) && is_perfect_square(wanted)) {
    return line + "aa+2ab+bb=(a+b)^2 の形です。";
  }
  // The sum and the product of the brackets' numbers once their common factors are out, for
  // the quadratic part of the problem.
  const auto monic = two_brackets(answer, false);
  if (!monic || degree(wanted) != 2) return {};
  const auto& k = wanted.coefficients;
  if (k[2] == 1 && (*monic)[0].p == 1 && (*monic)[1].p == 1) {
    return sum_and_product((*monic)[0].q, (*monic)[1].q, k[1], k[0]);
  }
  // The cross method's steps speak of the x coefficients as typed, so they are named only for
  // brackets typed without a common factor or a leading minus, against the problem divided by
  // the answer's number: 3x(x+8) has x's coefficients 3 and 1, not the 1 and 1 of x(x+8).
  const auto typed = two_brackets(answer, true);
  if (!options.cross_method || !typed) return {};
  for (const LinearFactor& bracket : *typed) {
    if (bracket.p < 0 || content(quadratic(0, bracket.p, bracket.q)) != 1) return {};
  }
  for (const std::int64_t coefficient : problem.coefficients) {
    if (answer.number == 0 || coefficient % answer.number != 0) return {};
  }
  const Polynomial target = divided(problem, answer.number);
  const auto& t = target.coefficients;
  return cross_method(*typed, t[2], t[1], t[0]);
}

}  // namespace plindor

namespace plindor {

std::string diagnosis_line(const LetterProblem& problem, const LetterAnswer& answer,
                           const PolynomialInLetters& expansion, const DrillOptions& options) {
  const std::string line(kIndent);
  const PolynomialInLetters& wanted_whole = problem.polynomial;
  const auto larger = whole_ratio(expansion, wanted_whole);
  if (larger == -1) return line + "符号が全体で逆です。-1 をかけた式になっています。";
  if (const auto lost = whole_ratio(wanted_whole, expansion); lost && *lost != 1 && *lost != -1) {
    return line + "数の共通因数 " + text(*lost) + " が抜けています。";
  }
  if (larger && *larger != 0 && *larger != 1) return line + "全体が " + text(*larger) + " 倍になっています。";
  // A cube's formula mistaken for the other, or its quadratic factor written wrong.
  if (const auto formula = cube_formula(wanted_whole); formula && linear_times_quadratic(answer)) {
    return line + std::string(*formula) + " の形です。";
  }
  // The letters of the problem's quadratic part, the main one first as typed.
  const auto number = static_cast<std::int64_t>(content(wanted_whole));
  const std::string letters =
      letters_of(divided(wanted_whole, number, monomial_content(wanted_whole)));
  FormLetters form;
  for (const char letter : problem.letter_order) {
    if (letters.find(letter) == letters.npos) continue;
    (form.main == '\0' ? form.main : form.second) = letter;
  }
  if (form.main == '\0' || letters.size() > 2) return {};
  const auto wanted = quadratic_part(wanted_whole, form);
  if (!wanted) return {};
  if (const auto got = quadratic_part(expansion, form)) {
    if (is_perfect_square(*got) && is_difference_of_squares(*wanted)) {
      return line + "aa-bb=(a+b)(a-b) の形です。";
    }
    if (is_difference_of_squares(*got) && is_perfect_square(*wanted)) {
      return line + "aa+2ab+bb=(a+b)^2 の形です。";
    }
  }
  const auto monic = two_brackets(answer, form, false);
  if (!monic) return {};
  const auto& k = wanted->coefficients;
  const SecondLetter written{form.second};
  if (k[2] == 1 && (*monic)[0].p == 1 && (*monic)[1].p == 1) {
    return sum_and_product((*monic)[0].q, (*monic)[1].q, k[1], k[0], written);
  }
  // As for x: the brackets as typed, with no common factor or leading minus, against the
  // problem divided by the answer's number and letters.
  const auto typed = two_brackets(answer, form, true);
  if (!options.cross_method || !typed || answer.number == 0) return {};
  for (const LinearFactor& bracket : *typed) {
    if (bracket.p < 0 || content(quadratic(0, bracket.p, bracket.q)) != 1) return {};
  }
  for (const WholeTerm& term : wanted_whole.terms) {
    if (term.coefficient % answer.number != 0) return {};
    for (std::size_t i = 0; i < term.letters.powers.size(); ++i) {
      if (term.letters.powers[i] < answer.letters.powers[i]) return {};
    }
  }
  const auto t = form_coefficients(divided(wanted_whole, answer.number, answer.letters), form);
  if (!t) return {};
  return cross_method(*typed, (*t)[2], (*t)[1], (*t)[0], written, form.main);
}

}  // namespace plindor
