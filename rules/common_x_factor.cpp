/*
 * Answers a quadratic without a constant by taking out the main letter: 2xx+3x gives a bracket of
 * 2 and 3, x(2x+3).
 */
#include "rules/common_x_factor.hpp"

namespace plindor {

Outcome apply_common_x_factor(const Coefficients& coefficients, Screen& screen) {
  screen.pause("数の項がないので Mx+My=M(x+y) を考えます。", LineEnd::ended);
  return Factorisation{.kind = AnswerKind::letter_and_bracket,
                       .first = {coefficients[0].number, coefficients[1]},
                       .second = {},
                       .rest = {},
                       .factors = {}};
}

}  // namespace plindor
