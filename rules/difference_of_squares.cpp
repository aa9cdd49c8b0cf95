#include "rules/difference_of_squares.hpp"

#include "rules/square_root.hpp"

namespace plindor {

void apply_difference_of_squares(WorkingState& state, Screen& screen) {
  state.Q_str = screen.pause("Ｘの項がないので、aa-bb=(a+b)(a-b) を考えます。", LineEnd::ended);
  const auto& coefficients = state.A_arr;
  const float XX = stored_square_root(coefficients[0]);
  if (!is_whole_root(XX, coefficients[0])) {
    state.A_str = "Ｘの２乗の係数が何かの２乗";
  } else if (coefficients[2] > 0) {
    state.A_str = "数が負の数";
  } else {
    const float A = stored_square_root(-coefficients[2]);
    if (!is_whole_root(A, -coefficients[2])) {
      state.A_str = "数の絶対値が何かの２乗";
    } else {
      state.T = 2;
      state.M2 = XX;
      state.M3 = A;
      state.M4 = -A;
      return;
    }
  }
  state.ER = 1;
  screen.print("    ", LineEnd::open);
  screen.print(state.A_str, LineEnd::open);
  screen.print("ではないので、", LineEnd::open);
}

}  // namespace plindor
