#include "rules/difference_of_squares.hpp"

#include "rules/failure_reason.hpp"
#include "rules/square_root.hpp"

namespace plindor {

void apply_difference_of_squares(WorkingState& state, Screen& screen) {
  state.Q_str = screen.pause("Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。", LineEnd::ended);
  const auto& coefficients = state.A_arr;
  const float XX = stored_square_root(coefficients[0]);
  if (!is_whole_root(XX, coefficients[0])) {
    fail_with_reason(state, screen, "Ｘの２乗の係数が何かの２乗");
    return;
  }
  if (coefficients[2] > 0) {
    fail_with_reason(state, screen, "数が負の数");
    return;
  }
  const float A = stored_square_root(-coefficients[2]);
  if (!is_whole_root(A, -coefficients[2])) {
    fail_with_reason(state, screen, "数の絶対値が何かの２乗");
    return;
  }
  state.T = 2;
  state.M2 = XX;
  state.M3 = A;
  state.M4 = -A;
}

}  // namespace plindor
