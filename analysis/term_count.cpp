#include "analysis/term_count.hpp"

#include "dialogue/line_text.hpp"

namespace plindor {

void count_terms(WorkingState& state, Screen& screen) {
  state.V = 0;
  for (const float c : state.A_arr) {
    if (c != 0) state.V += 1;
  }
  LineText line;
  line.add("    項の数は").add_number(state.V).add("です。");
  if (state.V == 1) {
    state.ER = 1;
    line.add("項の数が少なすぎます。");
  }
  if (state.V == 2) line.add("Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。");
  if (state.V == 3) line.add("aa+2ab+bb=(a+b)^2 か xx+(a+b)x+ab=(x+a)(x+b) です。");
  const bool said_more = state.V == 1 || state.V == 2 || state.V == 3;
  screen.print(line.text(), said_more ? LineEnd::ended : LineEnd::open);
}

}  // namespace plindor
