#include "drill/drill.hpp"

#include <string_view>
#include <utility>
#include <variant>

#include "analysis/common_factor.hpp"
#include "analysis/reader.hpp"
#include "analysis/term_count.hpp"
#include "dialogue/memory_screen.hpp"
#include "rules/answer_writer.hpp"
#include "rules/common_x_factor.hpp"
#include "rules/cross_method.hpp"
#include "rules/difference_of_squares.hpp"
#include "rules/perfect_square.hpp"
#include "rules/sum_and_product.hpp"

namespace plindor {
namespace {

constexpr std::string_view kBannerRule = "=====================";
constexpr std::string_view kBannerTitle = "  因数分解(Plindor)";
constexpr std::string_view kSeparator =
    "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝";
constexpr std::string_view kInstructions[] = {
    "xの２乗は，xxと入力します。(ex)　xx-5x-6　",
    "エンターキーを押しながら進んでいきます。",
    "「式を入力」で，そのままエンターキーを押すと終了します。",
};
constexpr std::string_view kVerdict = "因数分解はできません。";

}  // namespace

void print_separator(Screen& screen) {
  screen.set_colour(Colour::separator);
  screen.print(kSeparator, LineEnd::ended);
  screen.set_colour(Colour::text);
}

void start_pass(WorkingState& state, const DrillOptions& options) {
  WorkingState started;
  started.typed = std::move(state.typed);
  started.line_too_long = state.line_too_long;
  started.cross_method = options.cross_method;
  state = std::move(started);
}

namespace {

// The rules for three terms, in the order they are tried: the perfect square; then, for a
// constant or a middle coefficient that does not fit it, the sum-and-product search; and the
// cross method, when it is on, for a square's coefficient that the rule before could not take.
Outcome apply_three_term_rules(const Coefficients& coefficients, bool cross_method,
                               Screen& screen) {
  const bool cross = cross_method && cross_method_applies(coefficients);
  Outcome outcome = apply_perfect_square(coefficients, screen);
  const auto* failure = std::get_if<Failure>(&outcome);
  if (failure == nullptr) return outcome;
  if (failure->reason == FailureReason::square_not_square) {
    if (!cross) return outcome;
    // The reason's line was left open for a verdict that does not come.
    screen.print("", LineEnd::ended);
    return apply_cross_method(coefficients, screen);
  }
  outcome = search_sum_and_product(coefficients, screen);
  failure = std::get_if<Failure>(&outcome);
  if (cross && failure != nullptr && failure->reason == FailureReason::square_term_not_one) {
    return apply_cross_method(coefficients, screen);
  }
  return outcome;
}

// The steps from the reader to the rules; the state keeps what each found.
Outcome work_steps(WorkingState& state, Screen& screen) {
  const Reading reading = read_expression(state.typed, state.line_too_long, screen);
  state.read = reading.coefficients;
  if (reading.refused) return Failure{FailureReason::unreadable};
  state.coefficients = state.read;
  screen.pause("数の共通因数を調べます。", LineEnd::open);
  state.common_factor = take_common_factor(state.coefficients, state.typed, screen);
  screen.pause("項の数を調べます。", LineEnd::ended);
  state.terms = count_terms(state.coefficients, screen);
  if (state.terms == 2) {
    return state.coefficients[1].number != 0
               ? apply_common_x_factor(state.coefficients, screen)
               : apply_difference_of_squares(state.coefficients, screen);
  }
  if (state.terms == 3) return apply_three_term_rules(state.coefficients, state.cross_method, screen);
  return Failure{FailureReason::too_few_terms};
}

}  // namespace

void run_pass(WorkingState& state, Screen& screen, const DrillOptions& options) {
  start_pass(state, options);
  state.outcome = work_steps(state, screen);
  if (const auto* answer = std::get_if<Factorisation>(&state.outcome)) {
    write_answer(state.typed, state.common_factor, *answer, state.letters, screen);
    return;
  }
  screen.print(kVerdict, LineEnd::ended);
}

WorkingState work_pass(std::string_view typed, const DrillOptions& options) {
  WorkingState state;
  TypedLine line = capped_line(typed);
  state.typed = std::move(line.text);
  state.line_too_long = line.too_long;
  MemoryScreen unseen;
  run_pass(state, unseen, options);
  return state;
}

void greet(Screen& screen) {
  screen.clear();
  screen.print(kBannerRule, LineEnd::ended);
  screen.print(kBannerTitle, LineEnd::ended);
  screen.print(kBannerRule, LineEnd::ended);
}

void show_instructions(Screen& screen, bool first_prompt) {
  if (!first_prompt) print_separator(screen);
  screen.print("", LineEnd::ended);
  for (const std::string_view line : kInstructions) screen.print(line, LineEnd::ended);
  print_separator(screen);
}

void run_drill(WorkingState& state, Screen& screen, const DrillOptions& options) {
  greet(screen);
  for (bool first_prompt = true;; first_prompt = false) {
    show_instructions(screen, first_prompt);
    TypedLine typed = screen.input_line(kPrompt);
    if (typed.text.empty()) return;
    state.typed = std::move(typed.text);
    state.line_too_long = typed.too_long;
    run_pass(state, screen, options);
  }
}

}  // namespace plindor
