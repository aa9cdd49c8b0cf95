#include "web/pass_figure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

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
  // A common factor alone leaves a quadratic without rational roots, drawn as after a verdict.
  if (answer == nullptr || answer->kind == AnswerKind::factor_and_rest) {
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

namespace {

// A JSON number: the exact decimal, without the sign position's blank; null if not finite.
std::string json_number(double value) {
  if (!std::isfinite(value)) return "null";
  std::string text = number_to_text(value);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace

std::string figure_json(const PassFigure& figure) {
  if (!figure.drawn) return "null";
  std::string json = "{";
  const auto field = [&json](std::string_view name, const std::string& value) {
    if (json.size() > 1) json += ',';
    json.append("\"").append(name).append("\":").append(value);
  };
  field("a", json_number(figure.typed[0]));
  field("b", json_number(figure.typed[1]));
  field("c", json_number(figure.typed[2]));
  field("kind", std::to_string(figure.kind));
  field("M1", json_number(figure.M1));
  field("M2", json_number(figure.M2));
  field("M3", json_number(figure.M3));
  field("M4", json_number(figure.M4));
  field("M5", json_number(figure.M5));
  field("crossMethodFactorises", figure.cross_method_factorises ? "true" : "false");
  return json += '}';
}

}  // namespace plindor
