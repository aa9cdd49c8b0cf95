/*
 * Factorises two cubic terms in one pass: it shows the formula, takes the two cube roots in turn
 * and stops at the first that is missing. A success keeps only the linear bracket, from which
 * quadratic_of_cubes rebuilds the other factor. cubes_without_factors is a separate test that
 * prints nothing.
 */
#include "rules/cubes.hpp"

#include <cstdint>
#include <numeric>
#include <string>

#include "dialogue/expression_text.hpp"
#include "dialogue/number_text.hpp"
#include "rules/cube_root.hpp"
#include "rules/failure_reason.hpp"

namespace plindor {

Outcome apply_cubes(const Term& first, const Term& second, const Letters& letters,
                    Screen& screen) {
  const std::string_view formula = second.number > 0 ? kSumOfCubes : kDifferenceOfCubes;
  screen.pause("３乗の項があるので、" + std::string(formula) + " を考えます。", LineEnd::ended);
  const auto a = exact_cube_root(first.number);
  if (!a) {
    return fail_with_reason(screen, full_width_capital(letters.main) + "の３乗の係数が何かの３乗",
                            FailureReason::not_cubes);
  }
  // The root keeps its sign, so a difference needs no case of its own: 8 and -27 give 2 and -3,
  // the bracket 2m - 3.
  const auto b = exact_cube_root(second.number);
  if (!b) {
    const std::string whose = letters.second == '\0'
                                  ? std::string("数の絶対値")
                                  : full_width_capital(letters.second) + "の３乗の係数の絶対値";
    return fail_with_reason(screen, whose + "が何かの３乗", FailureReason::not_cubes);
  }
  // The exact cube roots of 32-bit values are 32-bit values.
  return Factorisation{
      .kind = AnswerKind::cube_brackets,
      .first = {static_cast<float>(*a), {static_cast<float>(*b), letters.second == '\0' ? 0 : 1}},
      .second = {},
      .rest = {},
                       .factors = {}};
}

bool cubes_without_factors(const Term& first, const Term& second) {
  // Must come before the casts, which would drop a fraction and let the gcd judge other numbers.
  if (!is_whole(first.number) || !is_whole(second.number)) return false;
  const auto a = static_cast<std::int64_t>(first.number);
  const auto b = static_cast<std::int64_t>(second.number);
  // A factor would be of degree 1, am + bn: a³ would divide A and b³ B, and with no common
  // factor A = ±a³ and B = ±b³.
  return std::gcd(a, b) == 1 && !(exact_cube_root(first.number) && exact_cube_root(second.number));
}

Coefficients quadratic_of_cubes(const Bracket& bracket) {
  const double a = bracket.main;
  const double b = bracket.rest.number;
  const int power = bracket.rest.power;
  // The minus undoes the sign held in b: the bracket 2m - 3 gives 4, 6 and 9.
  return {Coefficient{static_cast<float>(a * a), 0},
          Coefficient{static_cast<float>(-a * b), power},
          Coefficient{static_cast<float>(b * b), 2 * power}};
}

}  // namespace plindor
