#include "rules/sum_and_product.hpp"

#include "rules/cross_method.hpp"
#include "rules/divisor_pairs.hpp"
#include "rules/fixed_point.hpp"

namespace plindor {

void search_sum_and_product(WorkingState& state, Screen& screen) {
  state.Q_str = screen.pause("次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。", LineEnd::ended);
  const auto& coefficients = state.A_arr;
  if (coefficients[0] != 1) {
    screen.print("    Ｘの係数が１ではないので、", LineEnd::ended);
    if (cross_method_applies(state)) {
      apply_cross_method(state, screen);
    } else {
      state.ER = 1;
    }
    return;
  }
  float AA = 0;
  float BB = 0;
  const FixedPoint x_coefficient(coefficients[1]);
  for (const DivisorPair& pair : divisor_pairs(coefficients[2])) {
    // The sum is neither rounded nor stored: 1 + 2^-53 is not 1, and 16777216 + 1 is not a
    // 32-bit number.
    const FixedPoint sum = FixedPoint(pair.first) + FixedPoint(pair.second);
    screen.print("   ", LineEnd::open);
    screen.print_number(pair.first, LineEnd::open);
    screen.print_number(pair.second, LineEnd::open);
    screen.print("の積で，  和は  ", LineEnd::open);
    screen.print(sum.item(), LineEnd::open);
    if (sum == x_coefficient) {
      // Both numbers of a pair are 32-bit numbers (divisor_pairs), so they are stored exactly.
      AA = static_cast<float>(pair.first);
      BB = static_cast<float>(pair.second);
      screen.print("  ○", LineEnd::ended);
    } else {
      screen.print("  ×", LineEnd::ended);
    }
  }
  if (AA == 0) {
    state.ER = 1;
    screen.print("    すべて × なので、", LineEnd::open);
  }
  state.T = 2;
  state.M2 = 1;
  state.M3 = AA;
  state.M4 = BB;
}

}  // namespace plindor
