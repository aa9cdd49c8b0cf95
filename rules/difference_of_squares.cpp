/*
 * Tests the terms for a difference of two squares in a fixed order: the root of the square's
 * coefficient, the constant's sign, then the constant's root. The first test that fails decides
 * both the message and the FailureReason. The middle coefficient is not read, so a caller must
 * have ruled it out beforehand.
 */
#include "rules/difference_of_squares.hpp"

#include "dialogue/expression_text.hpp"
#include "dialogue/line_text.hpp"
#include "rules/failure_reason.hpp"
#include "rules/square_root.hpp"

namespace plindor {

Outcome apply_difference_of_squares(const Coefficients& coefficients, const Letters& letters,
                                    Screen& screen) {
  const std::string main = full_width_capital(letters.main);
  {
    LineText line;
    screen.pause(line.add(main).add("の項がないので、aa-bb=(a+b)(a-b) を考えます。").text(),
                 LineEnd::ended);
  }
  const auto XX = exact_square_root(coefficients[0].number);
  if (!XX) {
    return fail_with_reason(screen, main + "の２乗の係数が何かの２乗",
                            FailureReason::square_not_square);
  }
  const Coefficient& constant = coefficients[2];
  if (constant.number > 0) {
    return fail_with_reason(screen, "数が負の数", FailureReason::constant_not_negative);
  }
  // The sign test above has to come first, as the number is negated here: -9 becomes 9, with root
  // 3.
  const auto A = exact_square_root(-constant.number);
  if (!A) {
    return fail_with_reason(screen, "数の絶対値が何かの２乗", FailureReason::constant_not_square);
  }
  // The exact roots of 32-bit values are 32-bit values; the constant's letter power is even.
  const auto main_coefficient = static_cast<float>(*XX);
  // Halving the power takes the letter's root too: n² becomes n.
  const Coefficient root{static_cast<float>(*A), constant.power / 2};
  return Factorisation{.kind = AnswerKind::two_brackets,
                       .first = {main_coefficient, root},
                       .second = {main_coefficient, {-root.number, root.power}},
                       .rest = {},
                       .factors = {}};
}

}  // namespace plindor
