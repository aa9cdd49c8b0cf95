#include "tests/support/letter_polynomial.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace plindor::testing {
namespace {

void add_term(LetterPolynomial& p, const Powers& powers, const ExactDecimal& c) {
  const ExactDecimal sum = p[powers] + c;
  if (sum == 0) {
    p.erase(powers);
  } else {
    p[powers] = sum;
  }
}

LetterPolynomial constant(const ExactDecimal& c) {
  LetterPolynomial p;
  if (c != 0) p[Powers{}] = c;
  return p;
}

// A recursive-descent reading: sum := signed product, product := factor+, factor := number |
// letter | (sum), each with an optional ^digit.
struct Parser {
  std::string_view text;
  bool failed = false;

  void skip_blanks() {
    while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
  }
  bool take(char c) {
    skip_blanks();
    if (text.empty() || text[0] != c) return false;
    text.remove_prefix(1);
    return true;
  }
  std::optional<LetterPolynomial> factor() {
    skip_blanks();
    if (text.empty()) return std::nullopt;
    LetterPolynomial base;
    if (text[0] >= 'a' && text[0] <= 'z') {
      Powers powers{};
      powers[static_cast<std::size_t>(text[0] - 'a')] = 1;
      base[powers] = 1;
      text.remove_prefix(1);
    } else if ((text[0] >= '0' && text[0] <= '9') || text[0] == '.') {
      // The digits of a number with the blanks between them dropped, as typed lines are read.
      std::string digits;
      for (skip_blanks(); !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
           skip_blanks()) {
        digits += text[0];
        text.remove_prefix(1);
      }
      if (digits.front() == '.') digits = std::string(1, '0') + digits;
      std::string_view view = digits;
      const auto number = ExactDecimal::read(view);
      if (!number || !view.empty()) return std::nullopt;
      base = constant(*number);
    } else if (take('(')) {
      auto inner = sum();
      if (!inner || !take(')')) return std::nullopt;
      base = *inner;
    } else {
      return std::nullopt;
    }
    if (take('^')) {
      if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
      const int power = text[0] - '0';
      text.remove_prefix(1);
      LetterPolynomial raised = constant(1);
      for (int i = 0; i < power; ++i) raised = times(raised, base);
      return raised;
    }
    return base;
  }
  std::optional<LetterPolynomial> product() {
    auto first = factor();
    if (!first) return std::nullopt;
    LetterPolynomial p = *first;
    for (;;) {
      skip_blanks();
      if (text.empty() || text[0] == '+' || text[0] == '-' || text[0] == ')') return p;
      auto next = factor();
      if (!next) return std::nullopt;
      p = times(p, *next);
    }
  }
  std::optional<LetterPolynomial> sum() {
    LetterPolynomial total;
    bool first = true;
    for (;;) {
      skip_blanks();
      ExactDecimal sign = 1;
      if (take('-')) {
        sign = -1;
      } else if (!take('+') && !first) {
        return total;
      }
      first = false;
      // A lone sign before a bracket or a letter: "-(x-2)".
      auto p = product();
      if (!p) return std::nullopt;
      for (const auto& [powers, c] : *p) add_term(total, powers, sign * c);
    }
  }
};

// The whole numbers of the coefficients, or nothing when one is a fraction.
std::optional<std::vector<std::int64_t>> whole_coefficients(const LetterPolynomial& p) {
  std::vector<std::int64_t> wholes;
  for (const auto& [powers, c] : p) {
    std::string digits = c.text();
    if (digits.find('.') != std::string::npos || digits.size() > 17) return std::nullopt;
    wholes.push_back(std::stoll(digits));
  }
  return wholes;
}

__extension__ using Wide = __int128;

// True when the value is the square of a whole number.
bool is_square(Wide value) {
  if (value < 0) return false;
  auto root = static_cast<Wide>(std::sqrt(static_cast<long double>(value)));
  while (root * root > value) --root;
  while ((root + 1) * (root + 1) <= value) ++root;
  return root * root == value;
}

// The rank of a matrix of whole numbers, by elimination without fractions: each entry stays a
// minor of the matrix, so each division is exact.
int rank_of(std::vector<std::vector<Wide>> a) {
  const std::size_t n = a.size();
  std::size_t rank = 0;
  Wide previous = 1;
  for (std::size_t column = 0; column < n && rank < n; ++column) {
    std::size_t pivot = rank;
    while (pivot < n && a[pivot][column] == 0) ++pivot;
    if (pivot == n) continue;
    std::swap(a[pivot], a[rank]);
    for (std::size_t i = rank + 1; i < n; ++i) {
      for (std::size_t j = column + 1; j < n; ++j) {
        a[i][j] = (a[i][j] * a[rank][column] - a[i][column] * a[rank][j]) / previous;
      }
      a[i][column] = 0;
    }
    previous = a[rank][column];
    ++rank;
  }
  return static_cast<int>(rank);
}

// For a polynomial of degree 2 in its letters together (each term of degree 2 at most, one of
// degree 2), whether it has no factorisation over the rationals; nothing for any other.
// Written with one more letter t for its degree 1 and 0 parts, it is a quadratic form vᵀMv. A
// product of two linear factors is such a form of rank 2 at most; a form of rank 1 is a square;
// a form of rank 2 is one of two squares aU² + bV², taken from any principal 2×2 minor D that
// is not 0, and it is a product exactly when -ab, or -D, is a square.
std::optional<bool> quadratic_without_factors(const LetterPolynomial& p,
                                              const std::vector<std::int64_t>& wholes) {
  std::vector<std::size_t> letters;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    if (std::any_of(p.begin(), p.end(), [&](const auto& term) { return term.first[letter] > 0; })) {
      letters.push_back(letter);
    }
  }
  // 2M, of whole numbers: the last row and column are t's.
  const std::size_t t = letters.size();
  std::vector<std::vector<Wide>> twice(t + 1, std::vector<Wide>(t + 1, 0));
  bool squared = false;
  std::size_t k = 0;
  for (const auto& [powers, c] : p) {
    const Wide coefficient = wholes[k++];
    std::vector<std::size_t> factors;
    for (std::size_t i = 0; i < t; ++i) factors.insert(factors.end(), powers[letters[i]], i);
    if (factors.size() > 2) return std::nullopt;
    squared = squared || factors.size() == 2;
    while (factors.size() < 2) factors.push_back(t);
    const std::size_t i = factors[0], j = factors[1];
    if (i == j) {
      twice[i][i] += 2 * coefficient;
    } else {
      twice[i][j] += coefficient;
      twice[j][i] += coefficient;
    }
  }
  if (!squared) return std::nullopt;
  const int rank = rank_of(twice);
  if (rank >= 3) return true;
  if (rank <= 1) return false;
  for (std::size_t i = 0; i <= t; ++i) {
    for (std::size_t j = i + 1; j <= t; ++j) {
      const Wide minor = twice[i][i] * twice[j][j] - twice[i][j] * twice[j][i];
      if (minor != 0) return !is_square(-minor);
    }
  }
  // A symmetric matrix of rank 2 has a principal 2×2 minor that is not 0.
  return std::nullopt;
}

// For a·L² + c·n^2k, L a linear form in letters other than n and k 2 or more, whether it has
// no factorisation over the rationals; nothing for any other polynomial. Taking L, made of
// whole numbers with no common factor, as a letter is a change of letters that can be undone.
// Then, as a quadratic in L, its roots are ±√(-c/a)·n^k, rational exactly when -ac is a square,
// and a factor free of L would divide a and c·n^2k, so every factor is one of degree 1 in L.
// a is found as the whole common factor of the squares' coefficients a·lᵢ², with their sign.
std::optional<bool> square_beside_even_power_without_factors(const LetterPolynomial& p,
                                                             const std::vector<std::int64_t>& wholes) {
  if (p.size() < 2) return std::nullopt;
  // n: the letter of a term that is c·n^2k alone; every other term is of degree 2 without n.
  std::size_t n = 26;
  Wide c = 0;
  std::size_t k = 0;
  for (const auto& [powers, coefficient] : p) {
    int letters = 0;
    std::size_t letter_of = 26;
    for (std::size_t letter = 0; letter < 26; ++letter) {
      if (powers[letter] == 0) continue;
      ++letters;
      letter_of = letter;
    }
    if (letters == 1 && powers[letter_of] >= 4 && powers[letter_of] % 2 == 0) {
      if (n != 26) return std::nullopt;
      n = letter_of;
      c = wholes[k];
    }
    ++k;
  }
  if (n == 26) return std::nullopt;
  std::vector<std::size_t> others;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    if (letter == n) continue;
    if (std::any_of(p.begin(), p.end(), [&](const auto& term) { return term.first[letter] > 0; })) {
      others.push_back(letter);
    }
  }
  // 2M of the form of degree 2, which must be a·L²: of rank 1.
  std::vector<std::vector<Wide>> twice(others.size(), std::vector<Wide>(others.size(), 0));
  k = 0;
  for (const auto& [powers, coefficient] : p) {
    const Wide value = wholes[k++];
    if (powers[n] > 0) continue;
    std::vector<std::size_t> factors;
    for (std::size_t i = 0; i < others.size(); ++i) factors.insert(factors.end(), powers[others[i]], i);
    if (factors.size() != 2) return std::nullopt;
    if (factors[0] == factors[1]) {
      twice[factors[0]][factors[0]] += 2 * value;
    } else {
      twice[factors[0]][factors[1]] += value;
      twice[factors[1]][factors[0]] += value;
    }
  }
  if (others.empty() || rank_of(twice) != 1) return std::nullopt;
  Wide a = 0;
  for (std::size_t i = 0; i < others.size(); ++i) {
    Wide x = twice[i][i] / 2 < 0 ? -twice[i][i] / 2 : twice[i][i] / 2;
    Wide y = a;
    while (y != 0) x = std::exchange(y, x % y);
    a = x;
  }
  for (std::size_t i = 0; i < others.size(); ++i) {
    if (twice[i][i] < 0) {
      a = -a;
      break;
    }
  }
  return !is_square(-a * c);
}

// For m⁴ + b·m²n² + c·n⁴ (n may be the number 1), c not 0, whether it has no factorisation over
// the rationals; nothing for any other polynomial. A factor of degree 1 or 3 would give it a
// rational root r (n = 1), and then m² - r² would be a factor: a product of two quadratics in
// m². So it factorises exactly when t² + bt + c does, or as (m² + emn + dn²)(m² - emn + dn²),
// with d² = c and e² = 2d - b.
std::optional<bool> fourth_powers_without_factors(const LetterPolynomial& p,
                                                  const std::vector<std::int64_t>& wholes) {
  if (p.size() < 2 || p.size() > 3) return std::nullopt;
  std::size_t m = 26, n = 26;
  for (const auto& [powers, c] : p) {
    for (std::size_t letter = 0; letter < 26; ++letter) {
      if (powers[letter] == 4 && c == 1) m = letter;
    }
  }
  if (m == 26) return std::nullopt;
  for (const auto& [powers, c] : p) {
    for (std::size_t letter = 0; letter < 26; ++letter) {
      if (letter != m && powers[letter] > 0) n = letter;
    }
  }
  Wide b = 0, c = 0;
  std::size_t k = 0;
  for (const auto& [powers, coefficient] : p) {
    const Wide value = wholes[k++];
    int total = 0;
    for (const int power : powers) total += power;
    const int m_power = powers[m];
    const int n_power = n == 26 ? 0 : powers[n];
    if (m_power + n_power != total || m_power % 2 != 0) return std::nullopt;
    if (n != 26 && total != 4) return std::nullopt;
    if (m_power == 2) b = value;
    if (m_power == 0) c = value;
  }
  if (c == 0) return std::nullopt;
  if (is_square(b * b - 4 * c)) return false;
  for (Wide d = 0; d * d <= (c < 0 ? 0 : c); ++d) {
    if (d * d != c) continue;
    for (const Wide signed_d : {d, -d}) {
      if (is_square(2 * signed_d - b)) return false;
    }
  }
  return true;
}

}  // namespace

LetterPolynomial times(const LetterPolynomial& a, const LetterPolynomial& b) {
  LetterPolynomial product;
  for (const auto& [pa, ca] : a) {
    for (const auto& [pb, cb] : b) {
      Powers powers;
      for (std::size_t i = 0; i < powers.size(); ++i) powers[i] = pa[i] + pb[i];
      add_term(product, powers, ca * cb);
    }
  }
  return product;
}

LetterPolynomial plus(LetterPolynomial a, const LetterPolynomial& b) {
  for (const auto& [powers, c] : b) add_term(a, powers, c);
  return a;
}

std::string typed_terms(const LetterPolynomial& p) {
  std::string typed;
  for (auto term = p.rbegin(); term != p.rend(); ++term) {
    const auto& [powers, c] = *term;
    std::string letters;
    for (int i = 0; i < 26; ++i) letters.append(static_cast<std::size_t>(powers[i]), 'a' + i);
    const ExactDecimal magnitude = c.negative() ? -c : c;
    typed += c.negative() ? "-" : (typed.empty() ? "" : "+");
    if (magnitude != 1 || letters.empty()) typed += magnitude.text();
    typed += letters;
  }
  return typed;
}

std::optional<LetterPolynomial> expand(std::string_view text) {
  Parser parser{text};
  auto p = parser.sum();
  parser.skip_blanks();
  if (!p || !parser.text.empty()) return std::nullopt;
  return p;
}

std::optional<FactorisedForm> factors_of(std::string_view factorised) {
  FactorisedForm form;
  Parser parser{factorised};
  parser.skip_blanks();
  if (parser.take('-')) form.number = -1;
  parser.skip_blanks();
  if (!parser.text.empty() && parser.text[0] >= '0' && parser.text[0] <= '9') {
    form.number = form.number * *ExactDecimal::read(parser.text);
  }
  while (!parser.text.empty() && parser.text[0] >= 'a' && parser.text[0] <= 'z') {
    int& power = form.letters[static_cast<std::size_t>(parser.text[0] - 'a')];
    parser.text.remove_prefix(1);
    if (!parser.take('^')) {
      ++power;
    } else if (!parser.text.empty() && parser.text[0] >= '2' && parser.text[0] <= '9') {
      power += parser.text[0] - '0';
      parser.text.remove_prefix(1);
    } else {
      return std::nullopt;
    }
  }
  while (parser.take('(')) {
    auto inner = parser.sum();
    if (!inner || !parser.take(')')) return std::nullopt;
    form.brackets.push_back(*inner);
    if (parser.take('^')) {
      if (parser.text.empty() || parser.text[0] < '2' || parser.text[0] > '9') return std::nullopt;
      for (char power = '1'; power < parser.text[0]; ++power) form.brackets.push_back(*inner);
      parser.text.remove_prefix(1);
    }
  }
  if (!parser.text.empty()) return std::nullopt;
  return form;
}

LetterPolynomial product_of(const FactorisedForm& form) {
  LetterPolynomial p;
  p[form.letters] = form.number;
  for (const auto& bracket : form.brackets) p = times(p, bracket);
  return p;
}

bool is_finished_bracket(const LetterPolynomial& bracket) {
  if (bracket.size() < 2) return false;
  const auto wholes = whole_coefficients(bracket);
  if (!wholes) return false;
  std::int64_t content = 0;
  for (const std::int64_t c : *wholes) content = std::gcd(content, c);
  if (content != 1) return false;
  for (std::size_t letter = 0; letter < 26; ++letter) {
    const bool in_all = std::all_of(bracket.begin(), bracket.end(),
                                    [&](const auto& term) { return term.first[letter] > 0; });
    if (in_all) return false;
  }
  // Degree 1 in a letter that only one term has, or all but one: a factor free of it would
  // divide both parts, one of which is a single term.
  for (std::size_t letter = 0; letter < 26; ++letter) {
    int highest = 0;
    std::size_t with = 0;
    for (const auto& [powers, c] : bracket) {
      highest = std::max(highest, powers[letter]);
      with += powers[letter] > 0 ? 1 : 0;
    }
    if (highest == 1 && (with == 1 || with + 1 == bracket.size())) return true;
  }
  // A·m³ + B·n³ (n³ may be 1) without a common factor: a rational root p/q of A·t³ + B has q³
  // dividing A and p³ dividing B, so it is irreducible unless A and B are both cubes.
  const auto one_letter_cubed_or_none = [](const Powers& powers) {
    int letters = 0;
    for (const int power : powers) {
      if (power != 0 && power != 3) return false;
      letters += power != 0 ? 1 : 0;
    }
    return letters <= 1;
  };
  if (bracket.size() == 2 &&
      std::all_of(bracket.begin(), bracket.end(),
                  [&](const auto& term) { return one_letter_cubed_or_none(term.first); })) {
    const auto is_cube = [](std::int64_t value) {
      const std::int64_t magnitude = value < 0 ? -value : value;
      for (std::int64_t r = 0; r * r * r <= magnitude; ++r) {
        if (r * r * r == magnitude) return true;
      }
      return false;
    };
    return !(is_cube((*wholes)[0]) && is_cube((*wholes)[1]));
  }
  if (const auto verdict = square_beside_even_power_without_factors(bracket, *wholes)) {
    return *verdict;
  }
  if (const auto verdict = fourth_powers_without_factors(bracket, *wholes)) return *verdict;
  // A quadratic in its letters together: one letter (am² + bm + c), two (am² + bmn + cn²), or a
  // quadratic in a linear form ((x+y)² + 1).
  return quadratic_without_factors(bracket, *wholes).value_or(false);
}

}  // namespace plindor::testing
