#include "rules/gathered_square.hpp"

#include <array>
#include <cstdint>
#include <cmath>
#include <string>

#include "dialogue/expression_text.hpp"
#include "dialogue/number_text.hpp"
#include "rules/square_root.hpp"

namespace plindor {
namespace {

Monomial product(const Monomial& a, const Monomial& b) {
  Monomial p;
  for (std::size_t i = 0; i < p.powers.size(); ++i) {
    p.powers[i] = static_cast<std::uint8_t>(a.powers[i] + b.powers[i]);
  }
  return p;
}

// The root of a term that is a number or a letter squared, with its sign (signed_root, the
// root of degree 1 at most); nothing for other terms.
std::optional<SignedRoot> root_of_degree_1(const Term& term) {
  auto root = signed_root(term);
  int degree = 0;
  if (root) {
    for (const std::uint8_t power : root->root.letters.powers) degree += power;
  }
  if (degree > 1) return std::nullopt;
  return root;
}

// Three terms as sign·(P)², P = first + second with the first's number positive, in typed order.
struct SquareOfSum {
  float sign;
  std::vector<Term> root;
};
// Three of the terms, by index, as sign·(P)²; `roots` holds each term's signed root.
std::optional<SquareOfSum> square_of_sum(const std::vector<Term>& terms,
                                         const std::array<std::optional<SignedRoot>, 4>& roots,
                                         const std::array<std::size_t, 3>& three) {
  for (std::size_t cross = 0; cross < 3; ++cross) {
    const auto& p = roots[three[cross == 0 ? 1 : 0]];
    const auto& q = roots[three[cross == 2 ? 1 : 2]];
    if (!p || !q || p->sign != q->sign) continue;
    const Term& middle = terms[three[cross]];
    if (middle.letters != product(p->root.letters, q->root.letters)) continue;
    const double twice = 2.0 * p->root.number * q->root.number;
    if (std::fabs(middle.number) != twice) continue;
    Term second = q->root;
    if (middle.number * p->sign < 0) second.number = -second.number;
    return SquareOfSum{p->sign, {p->root, second}};
  }
  return std::nullopt;
}

std::vector<Term> sum_of(std::vector<Term> a, const std::vector<Term>& b, float sign) {
  for (Term t : b) {
    t.number *= sign;
    a.push_back(t);
  }
  return a;
}

// The root of a whole number that is a square; nothing for one that is not. The fourth powers'
// numbers are at most 2^24 in magnitude: every product of them here is below 2^53, exact in
// double.
std::optional<std::int64_t> whole_root(std::int64_t value) {
  const auto root = exact_square_root(static_cast<double>(value));
  if (!root) return std::nullopt;
  return static_cast<std::int64_t>(*root);
}

}  // namespace

std::optional<Factorisation> apply_gathered_square(const std::vector<Term>& terms,
                                                   std::string_view letter_order, Screen& screen) {
  if (terms.size() != 4) return std::nullopt;
  std::array<std::optional<SignedRoot>, 4> roots;
  for (std::size_t i = 0; i < 4; ++i) roots[i] = root_of_degree_1(terms[i]);
  for (std::size_t alone = 0; alone < 4; ++alone) {
    const auto& other = roots[alone];
    if (!other) continue;
    std::array<std::size_t, 3> three{};
    for (std::size_t i = 0, k = 0; i < 4; ++i) {
      if (i != alone) three[k++] = i;
    }
    const auto square = square_of_sum(terms, roots, three);
    if (!square || other->sign == square->sign) continue;
    const std::string bracket = "(" + typed_form(square->root, letter_order) + ")^2";
    Term other_square = terms[alone];
    other_square.number = std::fabs(other_square.number);
    const std::string other_text = typed_form({other_square}, letter_order);
    // The positive square first: P² - R² or R² - P², then (A + B)(A - B).
    const bool sum_first = square->sign > 0;
    screen.pause("平方の形にまとめます。", LineEnd::ended);
    screen.print("    " + (sum_first ? bracket + "-" + other_text : other_text + "-" + bracket),
                 LineEnd::ended);
    screen.pause("そこで aa-bb=(a+b)(a-b) を考えます。", LineEnd::ended);
    const std::vector<Term> a = sum_first ? square->root : std::vector<Term>{other->root};
    const std::vector<Term> b = sum_first ? std::vector<Term>{other->root} : square->root;
    return Factorisation{.kind = AnswerKind::polynomial_factors,
                         .first = {},
                         .second = {},
                         .rest = {},
                         .factors = {sum_of(a, b, 1), sum_of(a, b, -1)}};
  }
  return std::nullopt;
}

std::optional<FourthPowers> as_fourth_powers(const std::vector<Term>& terms, char letter,
                                             std::string_view letter_order) {
  if (terms.size() < 2 || terms.size() > 3) return std::nullopt;
  FourthPowers powers{letter, '\0', 0, 0, 0};
  // A term in `letter` alone of a power below 4: a number or m², which the second letter's
  // terms may not stand beside.
  bool below_fourth_alone = false;
  for (const Term& t : terms) {
    if (!is_whole(t.number)) return std::nullopt;
    const int power = t.letters.power(letter);
    if (t.letters.only(letter)) {
      below_fourth_alone = below_fourth_alone || power < 4;
    } else {
      // The second letter, the same in each term that has it, to the power that makes 4.
      if (powers.second == '\0') {
        for (const char other : letter_order) {
          if (other != letter && t.letters.power(other) != 0) {
            powers.second = other;
            break;
          }
        }
      }
      Monomial rest = t.letters;
      rest.power(letter) = 0;
      if (rest.power(powers.second) != 4 - power) return std::nullopt;
      rest.power(powers.second) = 0;
      if (!rest.empty()) return std::nullopt;
    }
    const auto number = static_cast<std::int64_t>(t.number);
    switch (power) {
      case 4:
        powers.a = number;
        break;
      case 2:
        powers.b = number;
        break;
      case 0:
        powers.c = number;
        break;
      default:
        return std::nullopt;
    }
  }
  if (powers.second != '\0' && below_fourth_alone) return std::nullopt;
  if (powers.a <= 0 || powers.c == 0) return std::nullopt;
  return powers;
}

std::optional<SquaresOfFourthPowers> gathered_squares(const FourthPowers& powers) {
  if (whole_root(powers.b * powers.b - 4 * powers.a * powers.c)) return std::nullopt;
  const auto p = whole_root(powers.a);
  const auto d = whole_root(powers.c);
  if (!p || !d) return std::nullopt;
  for (const std::int64_t signed_d : {*d, -*d}) {
    const std::int64_t twice = 2 * *p * signed_d - powers.b;
    if (twice <= 0) continue;
    if (const auto e = whole_root(twice)) return SquaresOfFourthPowers{*p, signed_d, *e};
  }
  return std::nullopt;
}

bool fourth_powers_without_factors(const FourthPowers& powers) {
  return powers.a == 1 && !whole_root(powers.b * powers.b - 4 * powers.c) &&
         !gathered_squares(powers);
}

std::optional<Factorisation> apply_gathered_fourth_powers(const FourthPowers& powers,
                                                          std::string_view letter_order,
                                                          Screen& screen) {
  const auto squares = gathered_squares(powers);
  if (!squares) return std::nullopt;
  // number·m^power, times the second letter to make the degree 2 when there is one.
  const auto term = [&](std::int64_t number, int power) {
    Term t{static_cast<float>(number), {}};
    t.letters.power(powers.letter) = static_cast<std::uint8_t>(power);
    if (powers.second != '\0') t.letters.power(powers.second) = static_cast<std::uint8_t>(2 - power);
    return t;
  };
  const std::vector<Term> square = {term(squares->p, 2), term(squares->d, 0)};
  // (e·mn)² is e²·m²n²: the second letter squared too.
  std::vector<Term> other = {term(squares->e * squares->e, 2)};
  if (powers.second != '\0') other.front().letters.power(powers.second) = 2;
  screen.pause("平方の形にまとめます。", LineEnd::ended);
  screen.print("    (" + typed_form(square, letter_order) + ")^2-" + typed_form(other, letter_order),
               LineEnd::ended);
  screen.pause("そこで aa-bb=(a+b)(a-b) を考えます。", LineEnd::ended);
  return Factorisation{
      .kind = AnswerKind::polynomial_factors,
      .first = {},
      .second = {},
      .rest = {},
      .factors = {{square[0], term(squares->e, 1), square[1]},
                  {square[0], term(-squares->e, 1), square[1]}}};
}

}  // namespace plindor
