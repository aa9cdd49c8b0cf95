#include "web/pass_figure.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "analysis/term_algebra.hpp"
#include "dialogue/expression_text.hpp"
#include "dialogue/number_text.hpp"
#include "drill/product_form.hpp"
#include "practice/judgement.hpp"
#include "practice/polynomial.hpp"
#include "rules/answer_writer.hpp"

namespace plindor {
namespace {

// The highest power a figure draws.
constexpr int kHighestDrawn = 4;

// The only letter of the product, or '\0' when it has none or more than one.
char only_letter(const ProductForm& form) {
  char letter = '\0';
  bool one = true;
  const auto look_at = [&](const Monomial& letters) {
    for (char l = 'a'; l <= 'z'; ++l) {
      if (letters.power(l) == 0) continue;
      one = one && (letter == '\0' || letter == l);
      letter = l;
    }
  };
  look_at(form.factor.letters);
  for (const auto& sum : form.factors) {
    for (const Term& t : sum) look_at(t.letters);
  }
  return one ? letter : '\0';
}

int degree_in(const std::vector<Term>& sum, char letter) {
  int degree = 0;
  for (const Term& t : sum) degree = std::max<int>(degree, t.letters.power(letter));
  return degree;
}

// A number as the caption writes it: without the sign position's blank.
std::string caption_number(double value) {
  std::string text = number_to_text(value);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

// The answer as the caption writes it: the common factor, then each factor in brackets, the
// same factor again as a power, as the answer writes it.
std::string caption_factors(const ProductForm& form, char letter) {
  const std::string order(1, letter);
  std::string text;
  if (form.factor.number == -1) {
    text = "-";
  } else if (form.factor.number != 1) {
    text = caption_number(form.factor.number);
  }
  text += monomial_text(form.factor.letters, order);
  for (std::size_t i = 0; i < form.factors.size(); ++i) {
    const int power = power_of_sum(form.factors, i);
    if (power == 0) continue;
    text.append("(").append(typed_form(form.factors[i], order)).append(")");
    if (power > 1) text.append("^").append(std::to_string(power));
  }
  return text;
}

// A factor of degree 2 or more that is zero for some real value: a quadratic with a positive
// discriminant, or any of odd degree.
bool has_real_zero(const std::vector<Term>& sum, char letter) {
  const int degree = degree_in(sum, letter);
  if (degree % 2 == 1) return true;
  if (degree != 2) return false;
  std::array<double, 3> c{};
  for (const Term& t : sum) c[t.letters.power(letter)] += t.number;
  return c[1] * c[1] - 4 * c[2] * c[0] > 0;
}

// The figure of an answer in one letter that the rules' quadratic does not show: false when it
// is in more letters than one, or of a degree the figure does not draw.
bool polynomial_figure(const WorkingState& worked, const Factorisation& answer,
                       PassFigure& figure) {
  const ProductForm form = product_form(worked, answer);
  const char letter = only_letter(form);
  if (letter == '\0') return false;
  std::optional<std::vector<Term>> product =
      std::vector<Term>{Term{form.factor.number, form.factor.letters}};
  for (const auto& sum : form.factors) {
    if (product) product = plindor::product(*product, sum);
  }
  if (!product) return false;
  const int degree = degree_in(*product, letter);
  if (degree < 2 || degree > kHighestDrawn) return false;
  figure.polynomial.assign(static_cast<std::size_t>(degree) + 1, 0);
  for (const Term& t : *product) {
    figure.polynomial[t.letters.power(letter)] += static_cast<double>(t.number);
  }
  const auto add_root = [&](double numerator, double denominator, int times) {
    for (PassFigure::Root& root : figure.roots) {
      if (root.numerator / root.denominator == numerator / denominator) {
        root.times += times;
        return;
      }
    }
    figure.roots.push_back({numerator, denominator, times});
  };
  if (const int power = form.factor.letters.power(letter); power > 0) add_root(0, 1, power);
  for (const auto& sum : form.factors) {
    if (degree_in(sum, letter) != 1) {
      if (has_real_zero(sum, letter)) figure.other_zeros.push_back(typed_form(sum, std::string(1, letter)));
      continue;
    }
    double a = 0;
    double b = 0;
    for (const Term& t : sum) (t.letters.power(letter) == 1 ? a : b) += static_cast<double>(t.number);
    add_root(-b, a, 1);
  }
  std::sort(figure.roots.begin(), figure.roots.end(), [](const auto& r, const auto& s) {
    return r.numerator / r.denominator < s.numerator / s.denominator;
  });
  figure.factors = caption_factors(form, letter);
  figure.letter = letter;
  figure.kind = static_cast<int>(answer.kind);
  figure.M1 = form.factor.number;
  for (std::size_t i = 0; i < figure.typed.size(); ++i) {
    const std::size_t power = 2 - i;
    figure.typed[i] = power < figure.polynomial.size() ? figure.polynomial[power] : 0;
  }
  figure.drawn = true;
  return true;
}

}  // namespace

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
    const bool rules_quadratic =
        worked.coefficients[0].number != 0 && worked.letters.second == '\0' &&
        worked.common_factor.letters.empty() &&
        std::all_of(worked.coefficients.begin(), worked.coefficients.end(), numbers_alone);
    if (const auto* answer = std::get_if<Factorisation>(&worked.outcome);
        answer != nullptr && !rules_quadratic) {
      polynomial_figure(worked, *answer, figure);
      return figure;
    }
    if (worked.outcome == Outcome{Failure{FailureReason::beyond_the_rules}} || !rules_quadratic) {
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
  if (!figure.polynomial.empty()) {
    std::string numbers = "[";
    for (const double c : figure.polynomial) {
      if (numbers.size() > 1) numbers += ',';
      numbers += json_number(c);
    }
    field("polynomial", numbers + "]");
    std::string roots = "[";
    for (const PassFigure::Root& root : figure.roots) {
      if (roots.size() > 1) roots += ',';
      roots.append("{\"p\":").append(json_number(root.numerator));
      roots.append(",\"q\":").append(json_number(root.denominator));
      roots.append(",\"times\":").append(std::to_string(root.times)).append("}");
    }
    field("roots", roots + "]");
    // The caption's texts hold letters, digits, signs, brackets and "^" alone: nothing to escape.
    field("factors", "\"" + figure.factors + "\"");
    std::string others = "[";
    for (const std::string& zero : figure.other_zeros) {
      if (others.size() > 1) others += ',';
      others.append("\"").append(zero).append("\"");
    }
    field("otherZeros", others + "]");
  }
  field("crossMethodFactorises", truth(figure.cross_method_factorises));
  field("lettersFactorise", truth(figure.letters_factorise));
  return json += '}';
}

}  // namespace plindor
