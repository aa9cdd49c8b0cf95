#include "web/pass_figure.hpp"

#include <algorithm>
#include <cstdint>

#include "dialogue/number_text.hpp"
#include "practice/judgement.hpp"
#include "practice/polynomial.hpp"

namespace plindor {

PassFigure figure_of_pass(const WorkingState& read, const WorkingState& worked) {
  PassFigure figure;
  if (read.outcome == Outcome{Failure{FailureReason::unreadable}}) return figure;
  figure.drawn = true;
  for (std::size_t i = 0; i < figure.typed.size(); ++i) figure.typed[i] = read.read[i].number;
  const auto* answer = std::get_if<Factorisation>(&worked.outcome);
  if (answer == nullptr) {
    // The reader refuses numbers beyond 8 whole digits, so whole coefficients fit 64 bits.
    const float a = worked.coefficients[0].number;
    const float b = worked.coefficients[1].number;
    const float c = worked.coefficients[2].number;
    figure.cross_method_factorises =
        !worked.cross_method && worked.terms == 3 && is_whole(a) && is_whole(b) && is_whole(c) &&
        factorises_over_integers(quadratic(static_cast<std::int64_t>(a),
                                           static_cast<std::int64_t>(b),
                                           static_cast<std::int64_t>(c)));
    return figure;
  }
  figure.kind = static_cast<int>(answer->kind);
  figure.M1 = worked.common_factor.number;
  figure.M2 = answer->first.main;
  figure.M3 = answer->first.rest.number;
  figure.M4 = answer->second.rest.number;
  figure.M5 = answer->kind == AnswerKind::cross_brackets ? answer->second.main : 0;
  return figure;
}

}  // namespace plindor
