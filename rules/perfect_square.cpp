#include "rules/perfect_square.hpp"

#include <cmath>

#include "rules/cross_method.hpp"
#include "rules/failure_reason.hpp"
#include "rules/square_root.hpp"
#include "rules/sum_and_product.hpp"

namespace plindor {

void apply_perfect_square(WorkingState& state, Screen& screen) {
  state.Q_str = screen.pause("まず aa+2ab+bb=(a+b)^2 を考えます。", LineEnd::ended);
  const auto& coefficients = state.A_arr;
  const float XX = stored_square_root(coefficients[0]);
  if (!is_whole_root(XX, coefficients[0])) {
    if (cross_method_applies(state)) {
      hand_over_with_reason(state, screen, "Ｘの係数が何かの２乗");
      apply_cross_method(state, screen);
    } else {
      fail_with_reason(state, screen, "Ｘの係数が何かの２乗");
    }
    return;
  }
  if (coefficients[2] < 0) {
    state.A_str = "数が負の数な";
  } else {
    // XX and YY are whole roots of coefficients up to 2^24, so at most 4096: 2·XX·YY below
    // is exact in double.
    const float YY = stored_square_root(coefficients[2]);
    if (!is_whole_root(YY, coefficients[2])) {
      state.A_str = "数が何かの２乗ではない";
    } else if (2.0 * XX * YY != std::fabs(coefficients[1])) {
      state.A_str = "Ｘの係数が、Ｘの２乗の係数と数の積の２倍ではない";
    } else {
      state.T = 3;
      state.M2 = XX;
      state.M3 = coefficients[1] < 0 ? -YY : YY;
      return;
    }
  }
  screen.print("    ", LineEnd::open);
  screen.print(state.A_str, LineEnd::open);
  screen.print("ので、できません。", LineEnd::ended);
  search_sum_and_product(state, screen);
}

}  // namespace plindor
