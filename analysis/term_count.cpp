/*
 * Builds one screen line from pieces left open. The hint for one, two or three terms is what ends
 * it, so a count of 0 leaves the line open.
 */
#include "analysis/term_count.hpp"

namespace plindor {

int count_terms(const Coefficients& coefficients, Screen& screen) {
  int V = 0;
  for (const Coefficient& c : coefficients) V += c.number != 0 ? 1 : 0;
  screen.print("    項の数は", LineEnd::open);
  screen.print_number(V, LineEnd::open);
  screen.print("です。", LineEnd::open);
  if (V == 1) screen.print("項の数が少なすぎます。", LineEnd::ended);
  if (V == 2) screen.print("Mx+My=M(x+y) か aa-bb=(a+b)(a-b) です。", LineEnd::ended);
  if (V == 3) screen.print("aa+2ab+bb=(a+b)^2 か xx+(a+b)x+ab=(x+a)(x+b) です。", LineEnd::ended);
  return V;
}

}  // namespace plindor
