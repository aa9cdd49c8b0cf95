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
  const Outcome refused{Failure{FailureReason::unreadable}};
  if (worked.outcome == refused) return figure;
  figure.letter = worked.letters.main;
  if (read.outcome == refused) {
    // Read with other letters: drawn for a quadratic in one letter with numbers alone (not
    // what no rule here takes: xxx+1, xx+3y), its coefficients as typed the ones worked on
    // times the number taken out.
    const auto numbers_alone = [](const Coefficient& c) { return c.power == 0; };
    if (worked.outcome == Outcome{Failure{FailureReason::beyond_the_rules}} ||
        worked.coefficients[0].number == 0 || worked.letters.second != '\0' ||
        !worked.common_factor.letters.empty() ||
        !std::all_of(worked.coefficients.begin(), worked.coefficients.end(), numbers_alone)) {
      return figure;
    }
    for (std::size_t i = 0; i < figure.typed.size(); ++i) {
      figure.typed[i] = static_cast<double>(worked.coefficients[i].number) *
                        static_cast<double>(worked.common_factor.number);
    }
  } else {
    for (std::size_t i = 0; i < figure.typed.size(); ++i) figure.typed[i] = read.read[i].number;
  }
  figure.drawn = true;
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
  std::string json = "{";
  const auto field = [&json](std::string_view name, const std::string& value) {
    if (json.size() > 1) json += ',';
    json.append("\"").append(name).append("\":").append(value);
  };
  const auto truth = [](bool value) { return std::string(value ? "true" : "false"); };
  field("drawn", truth(figure.drawn));
  if (figure.drawn) {
    field("letter", std::string("\"") + figure.letter + "\"");
    field("a", json_number(figure.typed[0]));
    field("b", json_number(figure.typed[1]));
    field("c", json_number(figure.typed[2]));
    field("kind", std::to_string(figure.kind));
    field("M1", json_number(figure.M1));
    field("M2", json_number(figure.M2));
    field("M3", json_number(figure.M3));
    field("M4", json_number(figure.M4));
    field("M5", json_number(figure.M5));
  }
  field("crossMethodFactorises", truth(figure.cross_method_factorises));
  field("lettersFactorise", truth(figure.letters_factorise));
  return json += '}';
}

}  // namespace plindor
