#include "rules/perfect_square.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "dialogue/expression_text.hpp"
#include "rules/failure_reason.hpp"
#include "rules/square_root.hpp"

namespace plindor {
namespace {

// A reason that hands the expression on to the next rule, on a line of its own; given in
// pieces, printed one after another rather than joined into a string first.
Failure hand_on(Screen& screen, std::initializer_list<std::string_view> reason_text,
                FailureReason reason) {
  screen.print("    ", LineEnd::open);
  for (const std::string_view piece : reason_text) screen.print(piece, LineEnd::open);
  screen.print("ので、できません。", LineEnd::ended);
  return {reason};
}

}  // namespace

Outcome apply_perfect_square(const Coefficients& coefficients, const Letters& letters,
                             Screen& screen) {
  screen.pause("まず aa+2ab+bb=(a+b)^2 を考えます。", LineEnd::ended);
  const std::string main = full_width_capital(letters.main);
  const auto XX = exact_square_root(coefficients[0].number);
  if (!XX) {
    return fail_with_reason(screen, main + "の係数が何かの２乗", FailureReason::square_not_square);
  }
  const Coefficient& middle = coefficients[1];
  const Coefficient& constant = coefficients[2];
  if (constant.number < 0) return hand_on(screen, {"数が負の数な"}, FailureReason::constant_negative);
  const auto YY = exact_square_root(constant.number);
  if (!YY) {
    return hand_on(screen, {"数が何かの２乗ではない"}, FailureReason::constant_not_square);
  }
  // XX and YY are exact roots of 32-bit values, so of at most 12 significant bits each:
  // 2·XX·YY is exact in double.
  if (2.0 * *XX * *YY != std::fabs(middle.number)) {
    return hand_on(screen, {main, "の係数が、", main, "の２乗の係数と数の積の２倍ではない"},
                   FailureReason::middle_not_twice_product);
  }
  const auto root = static_cast<float>(middle.number < 0 ? -*YY : *YY);
  return Factorisation{.kind = AnswerKind::square,
                       .first = {static_cast<float>(*XX), {root, constant.power / 2}},
                       .second = {},
                       .rest = {},
                       .factors = {}};
}

}  // namespace plindor
