#include "practice/finished_factor.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "practice/polynomial.hpp"
#include "practice/quadratic_shape.hpp"
#include "rules/gathered_square.hpp"

namespace plindor {
namespace {

__extension__ using Wide = __int128;

// The largest coefficient the checks here take: beyond it a factor is not told either way.
constexpr Wide kLargestWithinBounds = Wide{1} << 40;

int degree_of(const Monomial& letters) {
  return std::accumulate(letters.powers.begin(), letters.powers.end(), 0);
}

int degree_in(const PolynomialInLetters& polynomial, char letter) {
  int degree = 0;
  for (const WholeTerm& term : polynomial.terms) degree = std::max(degree, int{term.letters.power(letter)});
  return degree;
}

// The polynomial in one letter (or none) as coefficients by power, the lowest first; nothing
// when it has another letter.
std::optional<std::vector<Wide>> in_one_letter(const PolynomialInLetters& polynomial, char letter) {
  std::vector<Wide> coefficients;
  for (const WholeTerm& term : polynomial.terms) {
    Monomial others = term.letters;
    const int power = others.power(letter);
    others.power(letter) = 0;
    if (!others.empty()) return std::nullopt;
    if (coefficients.size() <= static_cast<std::size_t>(power)) coefficients.resize(power + 1);
    coefficients[power] = term.coefficient;
  }
  return coefficients;
}

// A homogeneous polynomial in the letters m and n with n set to 1: the same factorisations,
// since neither letter divides it.
std::optional<std::vector<Wide>> dehomogenised(const PolynomialInLetters& polynomial, char m, char n) {
  const int degree = total_degree(polynomial);
  std::vector<Wide> coefficients(static_cast<std::size_t>(degree) + 1);
  for (const WholeTerm& term : polynomial.terms) {
    Monomial others = term.letters;
    const int power = others.power(m);
    others.power(m) = 0;
    others.power(n) = 0;
    if (!others.empty() || degree_of(term.letters) != degree) return std::nullopt;
    coefficients[power] = term.coefficient;
  }
  return coefficients;
}

void trim(std::vector<Wide>& coefficients) {
  while (!coefficients.empty() && coefficients.back() == 0) coefficients.pop_back();
}

Wide magnitude_of(Wide value) { return value < 0 ? -value : value; }

// The coefficients divided by their common divisor, the leading one positive.
void make_primitive(std::vector<Wide>& coefficients) {
  Wide divisor = 0;
  for (const Wide c : coefficients) {
    Wide a = magnitude_of(c), b = divisor;
    while (b != 0) a = std::exchange(b, a % b);
    divisor = a;
  }
  if (divisor == 0) return;
  if (coefficients.back() < 0) divisor = -divisor;
  for (Wide& c : coefficients) c /= divisor;
}

// The degree of the greatest common divisor of two polynomials in one letter, by remainders
// kept primitive; nothing when a step leaves 128 bits.
std::optional<int> common_divisor_degree(std::vector<Wide> a, std::vector<Wide> b) {
  trim(a);
  trim(b);
  if (a.size() < b.size()) std::swap(a, b);
  while (!b.empty()) {
    make_primitive(b);
    // a times the leading coefficient of b, less a multiple of b, until its degree is below b's.
    while (a.size() >= b.size()) {
      const Wide lead_a = a.back(), lead_b = b.back();
      const std::size_t shift = a.size() - b.size();
      for (std::size_t k = 0; k < a.size(); ++k) {
        Wide scaled = 0, taken = 0;
        if (__builtin_mul_overflow(a[k], lead_b, &scaled)) return std::nullopt;
        if (k >= shift && __builtin_mul_overflow(b[k - shift], lead_a, &taken)) return std::nullopt;
        if (__builtin_sub_overflow(scaled, taken, &a[k])) return std::nullopt;
      }
      trim(a);
      if (a.empty()) break;
      make_primitive(a);
    }
    std::swap(a, b);
  }
  return static_cast<int>(a.size()) - 1;
}

// The divisors of n (not 0) up to 2^40, or nothing for a larger n.
std::optional<std::vector<Wide>> divisors_of(Wide value) {
  if (magnitude_of(value) > kLargestWithinBounds) return std::nullopt;
  const auto n = static_cast<std::int64_t>(magnitude_of(value));
  std::vector<Wide> small, large;
  for (std::int64_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    small.push_back(d);
    if (d * d != n) large.push_back(n / d);
  }
  small.insert(small.end(), large.rbegin(), large.rend());
  return small;
}

// Whether q^degree·f(p/q) is 0; nothing when the sum leaves 128 bits.
std::optional<bool> is_root(const std::vector<Wide>& f, Wide p, Wide q) {
  Wide sum = 0, p_power = 1;
  const std::size_t degree = f.size() - 1;
  for (std::size_t k = 0; k <= degree; ++k) {
    Wide term = f[k];
    if (__builtin_mul_overflow(term, p_power, &term)) return std::nullopt;
    for (std::size_t j = k; j < degree; ++j) {
      if (__builtin_mul_overflow(term, q, &term)) return std::nullopt;
    }
    if (__builtin_add_overflow(sum, term, &sum)) return std::nullopt;
    if (k < degree && __builtin_mul_overflow(p_power, p, &p_power)) return std::nullopt;
  }
  return sum == 0;
}

// Whether a polynomial in one letter with a constant term has a rational root p/q: p divides
// the constant, q the leading coefficient. Nothing when that cannot be told within the bounds.
std::optional<bool> has_a_rational_root(const std::vector<Wide>& f) {
  const auto tops = divisors_of(f.front());
  const auto bottoms = divisors_of(f.back());
  if (!tops || !bottoms) return std::nullopt;
  for (const Wide q : *bottoms) {
    for (const Wide p : *tops) {
      Wide a = p, b = q;
      while (b != 0) a = std::exchange(b, a % b);
      if (a != 1) continue;
      for (const Wide signed_p : {p, -p}) {
        const auto root = is_root(f, signed_p, q);
        if (!root) return std::nullopt;
        if (*root) return true;
      }
    }
  }
  return false;
}

// In one letter with a constant term: a rational root is a factor of degree 1; without one, a
// polynomial of degree 3 or less has no factor, since one of its factors would be of degree 1,
// and m⁴ + b·m² + c is told by the rules' own test of fourth powers.
Finished finished_in_one_letter(const std::vector<Wide>& f) {
  const auto root = has_a_rational_root(f);
  if (!root) return Finished::unknown;
  if (*root) return Finished::no;
  if (f.size() <= 4) return Finished::yes;
  // That test takes numbers of 24 bits.
  constexpr Wide kFourthPowersBound = Wide{1} << 24;
  if (f.size() == 5 && f[1] == 0 && f[3] == 0 && f[4] == 1 &&
      magnitude_of(f[2]) <= kFourthPowersBound && magnitude_of(f[0]) <= kFourthPowersBound) {
    const FourthPowers powers{'m', '\0', 1, static_cast<std::int64_t>(f[2]),
                              static_cast<std::int64_t>(f[0])};
    return fourth_powers_without_factors(powers) ? Finished::yes : Finished::no;
  }
  return Finished::unknown;
}

// F = v·P + Q: without a factor in v it is the product of a common factor of P and Q, which
// divides every term of F when P or Q is a single term (so it is 1: F has no common number or
// letters), and is told by their greatest common divisor when both are in one other letter.
Finished finished_in_degree_one(const PolynomialInLetters& factor, char v) {
  PolynomialInLetters p, q;
  for (const WholeTerm& term : factor.terms) {
    WholeTerm rest = term;
    rest.letters.power(v) = 0;
    (term.letters.power(v) == 1 ? p : q).terms.push_back(rest);
  }
  if (p.terms.size() == 1 || q.terms.size() == 1) return Finished::yes;
  const std::string letters = letters_of(p) + letters_of(q);
  if (letters.empty()) return Finished::yes;
  for (const char letter : letters) {
    if (letter != letters[0]) return Finished::unknown;
  }
  const auto p_in_w = in_one_letter(p, letters[0]);
  const auto q_in_w = in_one_letter(q, letters[0]);
  const auto common = common_divisor_degree(*p_in_w, *q_in_w);
  if (!common) return Finished::unknown;
  return *common > 0 ? Finished::no : Finished::yes;
}

// A·m² + (B·n + D)·m + C·n² + E·n + G, m squared: with A a number it splits exactly when its
// discriminant kn² + ln + c, k = B² − 4AC, l = 2BD − 4AE, c = D² − 4AG, is a square in n: c a
// square with l = 0 when k = 0, else k a square and l² = 4kc.
Finished finished_in_degree_two(const PolynomialInLetters& factor, char m, char n) {
  Wide a = 0, b = 0, c = 0, d = 0, e = 0, g = 0;
  for (const WholeTerm& term : factor.terms) {
    // Within 2^40 the discriminant's parts stay inside 128 bits; only the last check can leave them.
    if (magnitude_of(term.coefficient) > kLargestWithinBounds) return Finished::unknown;
    const int mp = term.letters.power(m), np = n == '\0' ? 0 : term.letters.power(n);
    Wide* slot = mp == 2 ? &a : mp == 1 ? (np == 1 ? &b : &d) : (np == 2 ? &c : np == 1 ? &e : &g);
    *slot = term.coefficient;
  }
  const auto whole = [](Wide value) { return static_cast<std::int64_t>(value); };
  const Wide k = b * b - 4 * a * c, l = 2 * b * d - 4 * a * e, c0 = d * d - 4 * a * g;
  if (k == 0) return l == 0 && has_rational_root(quadratic(whole(a), whole(d), whole(g))) ? Finished::no : Finished::yes;
  if (!has_rational_root(quadratic(whole(a), whole(b), whole(c)))) return Finished::yes;
  Wide l_squared = 0, four_k_c = 0;
  if (__builtin_mul_overflow(l, l, &l_squared) || __builtin_mul_overflow(4 * k, c0, &four_k_c)) {
    return Finished::unknown;
  }
  return l_squared == four_k_c ? Finished::no : Finished::yes;
}

}  // namespace

Finished finished_on_its_own(const PolynomialInLetters& factor) {
  if (content(factor) != 1 || !monomial_content(factor).empty()) return Finished::no;
  const int degree = total_degree(factor);
  if (degree <= 1) return Finished::yes;
  const std::string letters = letters_of(factor);
  for (const char v : letters) {
    if (degree_in(factor, v) != 1) continue;
    const Finished finished = finished_in_degree_one(factor, v);
    if (finished != Finished::unknown) return finished;
  }
  if (letters.size() > 2) return Finished::unknown;
  const char m = letters[0], n = letters.size() == 2 ? letters[1] : '\0';
  if (degree == 2) {
    const char squared = degree_in(factor, m) == 2 ? m : n;
    if (degree_in(factor, squared) != 2) return Finished::unknown;
    return finished_in_degree_two(factor, squared, squared == m ? n : m);
  }
  const auto one_letter = n == '\0' ? in_one_letter(factor, m) : dehomogenised(factor, m, n);
  if (!one_letter) return Finished::unknown;
  return finished_in_one_letter(*one_letter);
}

}  // namespace plindor
