#include "analysis/term_count.hpp"

namespace plindor {

void count_terms(WorkingState& state, Screen& screen) {
  state.V = 0;
  for (const float c : state.A_arr) {
    if (c != 0) state.V += 1;
  }
  screen.print("    項の数は", LineEnd::open);
  screen.print_number(state.V, LineEnd::open);
  screen.print("です。", LineEnd::open);
  if (state.V == 1) {
    state.ER = 1;
    screen.print("項の数が少なすぎます。", LineEnd::ended);
  }
  if (state.V == 2) screen.print("Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。", LineEnd::ended);
  if (state.V == 3) {
    screen.print("aa+2ab+bb=(a+b)^2 か xx+(a+b)x+ab=(x+a)(x+b) です。", LineEnd::ended);
  }
}

}  // namespace plindor
