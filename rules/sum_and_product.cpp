#include "rules/sum_and_product.hpp"

#include "rules/cross_method.hpp"
#include "rules/divisor_pairs.hpp"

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
  for (const DivisorPair& pair : divisor_pairs(coefficients[2])) {
    // The sum can leave the range of 32-bit whole numbers, so it is not stored first.
    const double sum = pair.first + pair.second;
    screen.print("   ", LineEnd::open);
    screen.print_number(pair.first, LineEnd::open);
    screen.print_number(pair.second, LineEnd::open);
    screen.print("の積で，  和は  ", LineEnd::open);
    screen.print_number(sum, LineEnd::open);
    if (coefficients[1] == sum) {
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
