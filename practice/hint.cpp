#include "practice/hint.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "dialogue/expression_text.hpp"
#include "dialogue/memory_screen.hpp"
#include "practice/polynomial_in_letters.hpp"
#include "practice/quadratic_shape.hpp"

namespace plindor {

std::string first_step(const Polynomial& problem, const DrillOptions& options) {
  const std::int64_t factor = signed_content(problem);
  if (factor != 1) return "まず数の共通因数 " + std::to_string(factor) + " をくくり出します。";
  const auto& k = problem.coefficients;
  const std::int64_t a = k[2], b = k[1], c = k[0];
  if (c == 0) return "x でくくります。";
  // For a problem with no factorisation, the test or search that tells it, which names no rule
  // that would answer it.
  if (b == 0) {
    return std::string("aa-bb=(a+b)(a-b) ") +
           (is_difference_of_squares(problem) ? "を使います。" : "の形か調べます。");
  }
  if (is_perfect_square(problem)) return "aa+2ab+bb=(a+b)^2 を使います。";
  if (a == 1) {
    return "積が " + std::to_string(c) + "，和が " + std::to_string(b) +
           " になる２数を探します。";
  }
  if (options.cross_method) {
    return "たすき掛けで，x の係数の積が " + std::to_string(a) + "，数の積が " +
           std::to_string(c) + " になる組を探します。";
  }
  return "aa+2ab+bb=(a+b)^2 の形か調べます。";
}

namespace {

// The lines of the drill's steps that start a route of their own, in its words, and the hint
// each gives.
enum class Route { none, before_the_factor, after_the_factor };
struct RouteStep {
  Route route = Route::none;
  std::string hint;
};

// The first line of the pass's steps that starts a substitution, an expansion, a grouping, a
// gathered square or the formulas for cubes. A group in brackets is set before the common
// factor is looked for, as is the expansion; the others come after it.
RouteStep route_step(const std::string& steps, bool answered) {
  constexpr std::string_view kCubes = "３乗の項があるので、";
  constexpr std::string_view kConsider = " を考えます。";
  constexpr std::string_view kCommonFactor = "数の共通因数を調べます。";
  bool factor_looked_for = false;
  for (std::size_t start = 0; start < steps.size();) {
    const std::size_t end = std::min(steps.find('\n', start), steps.size());
    const std::string_view line = std::string_view(steps).substr(start, end - start);
    start = end + 1;
    const Route route = factor_looked_for ? Route::after_the_factor : Route::before_the_factor;
    factor_looked_for = factor_looked_for || line.starts_with(kCommonFactor);
    if (line.starts_with(" ")) continue;
    if (line.ends_with(" とおきます。") || line == "かっこをはずして整理します。" ||
        line == "項を２つずつ組にして，共通因数をくくり出します。" || line == "平方の形にまとめます。") {
      return {route, std::string(line)};
    }
    if (line.starts_with(kCubes) && line.ends_with(kConsider)) {
      const std::string_view formula =
          line.substr(kCubes.size(), line.size() - kCubes.size() - kConsider.size());
      return {route, std::string(formula) + (answered ? " を使います。" : " の形か調べます。")};
    }
  }
  return {};
}

// The letters drill's pass on a problem, and the lines it shows.
struct ShownPass {
  WorkingState state;
  std::string steps;
};
ShownPass shown_pass(std::string_view text, const DrillOptions& options) {
  ShownPass pass;
  pass.state.typed = std::string(text);
  MemoryScreen steps;
  run_pass(pass.state, steps, {.cross_method = options.cross_method, .letters = true});
  pass.steps = steps.transcript();
  return pass;
}

std::string without_blanks(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ') kept += c;
  }
  return kept;
}

// The step after a line of the drill's steps that the answer repeats: the common bracket of a
// grouping taken out, or the formula a gathered square is taken on by; empty for none.
std::string step_after_line(const std::string& steps, std::string_view typed) {
  constexpr std::string_view kThen = "そこで ";
  constexpr std::string_view kConsider = " を考えます。";
  constexpr std::string_view kTakeOut = "をくくり出します。";
  const std::string answer = without_blanks(typed);
  bool matched = false;
  for (std::size_t start = 0; start < steps.size();) {
    const std::size_t end = std::min(steps.find('\n', start), steps.size());
    std::string_view line = std::string_view(steps).substr(start, end - start);
    start = end + 1;
    if (!matched) {
      matched = line.starts_with("    ") && without_blanks(line) == answer;
      continue;
    }
    while (line.starts_with(' ')) line.remove_prefix(1);
    if (line.starts_with(kThen) && line.ends_with(kConsider)) {
      line = line.substr(kThen.size(), line.size() - kThen.size() - kConsider.size());
      return std::string(line) + " を使います。";
    }
    return line.ends_with(kTakeOut) ? std::string(line) : std::string();
  }
  return {};
}

std::string first_step_of(const ShownPass& pass, const DrillOptions& options);

}  // namespace

std::string first_step(const Problem& problem, const DrillOptions& options) {
  if (!problem.in_letters) return first_step(problem.polynomial, options);
  return first_step_of(shown_pass(problem.text, options), options);
}

std::string step_after_unfinished(const Problem& problem, std::string_view typed,
                                  const PolynomialInLetters& factor_left,
                                  const DrillOptions& options) {
  if (!problem.in_letters) return {};
  const ShownPass pass = shown_pass(problem.text, options);
  const RouteStep route = route_step(pass.steps, answered(pass.state));
  if (route.route == Route::none) return {};
  if (std::string step = step_after_line(pass.steps, typed); !step.empty()) return step;
  const PolynomialInLetters& whole = problem.in_letters->polynomial;
  const PolynomialInLetters rest = divided(whole, static_cast<std::int64_t>(content(whole)),
                                           monomial_content(whole));
  PolynomialInLetters negated = factor_left;
  for (WholeTerm& term : negated.terms) term.coefficient = -term.coefficient;
  // The whole part left: its common factor is out already.
  if (factor_left == rest || negated == rest) return route.hint;
  const ShownPass part =
      shown_pass(typed_form(factor_left, problem.in_letters->letter_order), options);
  return answered(part.state) ? first_step_of(part, options) : std::string();
}

namespace {

std::string first_step_of(const ShownPass& shown, const DrillOptions& options) {
  const WorkingState& pass = shown.state;
  const RouteStep route = route_step(shown.steps, answered(pass));
  if (route.route == Route::before_the_factor) return route.hint;
  const CommonFactor& factor = pass.common_factor;
  const auto whole = [](float number) { return static_cast<std::int64_t>(number); };
  if (factor.number != 1) {
    return "まず数の共通因数 " + std::to_string(whole(factor.number)) + " をくくり出します。";
  }
  if (!factor.letters.empty()) {
    return "まず文字の共通因数 " + monomial_text(factor.letters, pass.letter_order) +
           " をくくり出します。";
  }
  if (route.route == Route::after_the_factor) return route.hint;
  const auto& k = pass.coefficients;
  const Letters& letters = pass.letters;
  const std::string main(1, letters.main);
  const auto written = [&](int slot) {
    return times_letter(whole(k[slot].number), letters.second, k[slot].power);
  };
  const auto* answer = std::get_if<Factorisation>(&pass.outcome);
  const AnswerKind kind = answer ? answer->kind : AnswerKind::factor_and_rest;
  if (k[2].number == 0 || kind == AnswerKind::letter_and_bracket) return main + " でくくります。";
  if (k[1].number == 0) {
    return std::string("aa-bb=(a+b)(a-b) ") + (answer ? "を使います。" : "の形か調べます。");
  }
  if (kind == AnswerKind::square) return "aa+2ab+bb=(a+b)^2 を使います。";
  if (k[0].number == 1) return "積が " + written(2) + "，和が " + written(1) + " になる２数を探します。";
  if (options.cross_method) {
    return "たすき掛けで，" + main + " の係数の積が " + written(0) + "，数の積が " + written(2) +
           " になる組を探します。";
  }
  return "aa+2ab+bb=(a+b)^2 の形か調べます。";
}

}  // namespace
}  // namespace plindor
