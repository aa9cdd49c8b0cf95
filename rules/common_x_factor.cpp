#include "rules/common_x_factor.hpp"

namespace plindor {

void apply_common_x_factor(WorkingState& state, Screen& screen) {
  state.Q_str = screen.pause("数の項がないので Mx+My=M(x+y) を考えます。", LineEnd::ended);
  state.T = 1;
  state.M2 = state.A_arr[0];
  state.M3 = state.A_arr[1];
}

}  // namespace plindor
