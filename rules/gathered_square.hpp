#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Four terms of which three make ±(p·m + q·n)², n a letter or 1, and the fourth ∓(r·k)², k a
// letter or 1, all roots exact: gathered into P² - R² (or R² - P²), then the difference of
// squares (P + R)(P - R). Prints its lines and gives the answer; nothing, with nothing printed,
// when the terms do not gather so.
std::optional<Factorisation> apply_gathered_square(const std::vector<Term>& terms,
                                                   std::string_view letter_order, Screen& screen);

// a·m⁴ + b·m²n² + c·n⁴ with whole numbers, a > 0 and c not 0 (b may be 0), n a second letter
// or, for '\0', the number 1.
struct FourthPowers {
  char letter;
  char second;
  std::int64_t a;
  std::int64_t b;
  std::int64_t c;
};
std::optional<FourthPowers> as_fourth_powers(const std::vector<Term>& terms, char letter,
                                             std::string_view letter_order);

// (p·m² + d·n²)² - (e·mn)², e > 0, equal to the fourth powers when the quadratic in m² has no
// factorisation (bb - 4ac is no square) and a = p², c = d², 2pd - b = e² for one sign of d.
struct SquaresOfFourthPowers {
  std::int64_t p;
  std::int64_t d;
  std::int64_t e;
};
std::optional<SquaresOfFourthPowers> gathered_squares(const FourthPowers& powers);

// True when m⁴ + b·m²n² + c·n⁴ has no factorisation over the integers (with n = 1 it has the
// same ones): it has no rational root (one r would make m² - r² a factor), and a product of two
// quadratics is either one in m² (bb - 4c a square) or (m² + em + d)(m² - em + d) with d² = c
// and e² = 2d - b.
bool fourth_powers_without_factors(const FourthPowers& powers);

// Fourth powers gathered into (p·m² + d·n²)² - (e·mn)², then the difference of squares
// (p·m² + e·mn + d·n²)(p·m² - e·mn + d·n²), each factor finished: one with a rational root r
// (n = 1) would make m² - r² a factor, and the quadratic in m² factorise. Prints its lines and gives
// the answer; nothing, with nothing printed, when they do not gather so.
std::optional<Factorisation> apply_gathered_fourth_powers(const FourthPowers& powers,
                                                          std::string_view letter_order,
                                                          Screen& screen);

}  // namespace plindor
