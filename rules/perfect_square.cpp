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
  const auto XX = exact_square_root(coefficients[0]);
  if (!XX) {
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
    // XX and YY are exact roots of 32-bit values, so of at most 12 significant bits each:
    // 2·XX·YY below is exact in double.
    const auto YY = exact_square_root(coefficients[2]);
    if (!YY) {
      state.A_str = "数が何かの２乗ではない";
    } else if (2.0 * *XX * *YY != std::fabs(coefficients[1])) {
      state.A_str = "Ｘの係数が、Ｘの２乗の係数と数の積の２倍ではない";
    } else {
      state.T = 3;
      state.M2 = static_cast<float>(*XX);
      state.M3 = static_cast<float>(coefficients[1] < 0 ? -*YY : *YY);
      return;
    }
  }
  screen.print("    ", LineEnd::open);
  screen.print(state.A_str, LineEnd::open);
  screen.print("ので、できません。", LineEnd::ended);
  search_sum_and_product(state, screen);
}

}  // namespace plindor
