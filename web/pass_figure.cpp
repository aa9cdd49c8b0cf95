#include "web/pass_figure.hpp"

#include <algorithm>
#include <cstdint>

#include "dialogue/number_text.hpp"
#include "practice/judgement.hpp"
#include "practice/polynomial.hpp"

namespace plindor {

PassFigure figure_of_pass(const WorkingState& read, const WorkingState& worked) {
  PassFigure figure;
  if (read.ER == 1) return figure;
  figure.drawn = true;
  std::copy(read.A_arr.begin(), read.A_arr.end(), figure.typed.begin());
  if (worked.ER == 1) {
    // The reader refuses numbers beyond 8 whole digits, so whole coefficients fit 64 bits.
    const auto& [a, b, c] = worked.A_arr;
    figure.cross_method_factorises =
        !worked.cross_method && worked.V == 3 && is_whole(a) && is_whole(b) && is_whole(c) &&
        factorises_over_integers(quadratic(static_cast<std::int64_t>(a),
                                           static_cast<std::int64_t>(b),
                                           static_cast<std::int64_t>(c)));
    return figure;
  }
  figure.kind = static_cast<int>(worked.T);
  figure.M1 = worked.M1;
  figure.M2 = worked.M2;
  figure.M3 = worked.M3;
  figure.M4 = worked.M4;
  figure.M5 = worked.M5;
  return figure;
}

}  // namespace plindor
