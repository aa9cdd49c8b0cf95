#include "rules/difference_of_squares.hpp"

#include "rules/failure_reason.hpp"
#include "rules/square_root.hpp"

namespace plindor {

void apply_difference_of_squares(WorkingState& state, Screen& screen) {
  state.Q_str = screen.pause("Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。", LineEnd::ended);
  const auto& coefficients = state.A_arr;
  const auto XX = exact_square_root(coefficients[0]);
  if (!XX) {
    fail_with_reason(state, screen, "Ｘの２乗の係数が何かの２乗");
    return;
  }
  if (coefficients[2] > 0) {
    fail_with_reason(state, screen, "数が負の数");
    return;
  }
  const auto A = exact_square_root(-coefficients[2]);
  if (!A) {
    fail_with_reason(state, screen, "数の絶対値が何かの２乗");
    return;
  }
  state.T = 2;
  // The exact roots of 32-bit values are 32-bit values.
  state.M2 = static_cast<float>(*XX);
  state.M3 = static_cast<float>(*A);
  state.M4 = -state.M3;
}

}  // namespace plindor
