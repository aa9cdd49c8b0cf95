#include "drill/drill.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/common_factor.hpp"
#include "analysis/letter_factor.hpp"
#include "analysis/letter_reader.hpp"
#include "analysis/reader.hpp"
#include "analysis/term_count.hpp"
#include "dialogue/expression_text.hpp"
#include "dialogue/memory_screen.hpp"
#include "dialogue/number_text.hpp"
#include "rules/answer_writer.hpp"
#include "rules/common_x_factor.hpp"
#include "rules/cross_method.hpp"
#include "rules/cubes.hpp"
#include "rules/difference_of_squares.hpp"
#include "rules/gathered_square.hpp"
#include "rules/grouping.hpp"
#include "rules/integer_factorisation.hpp"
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
constexpr std::string_view kNoFurther = "これ以上は因数分解できません。";
constexpr std::string_view kBeyondTheRules = "この式は扱えません。";
constexpr std::string_view kNeedsCrossMethod = "たすき掛けを使うと因数分解できます。";
// The term count's ways for four terms, and why none of them fitted.
constexpr std::string_view kCountOfFour = "組にして共通因数をくくり出すか，平方の形にまとめます。";
constexpr std::string_view kFourTermsBeyond =
    "    組にしても共通因数がなく，平方の形にもまとまらないので，使える公式がありません。";
// The term count's formulas for two terms when one of them is a cube.
constexpr std::string_view kCountOfTwoWithCubes =
    "Mx+My=M(x+y) か aa-bb=(a+b)(a-b) か aaa+bbb=(a+b)(aa-ab+bb) か aaa-bbb=(a-b)(aa+ab+bb) です。";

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
  started.other_letters = options.letters;
  state = std::move(started);
}

namespace {

// The rules for three terms, in the order they are tried: the perfect square; then, for a
// constant or a middle coefficient that does not fit it, the sum-and-product search; and the
// cross method, when it is on, for a square's coefficient that the rule before could not take.
Outcome apply_three_term_rules(const Coefficients& coefficients, const Letters& letters,
                               bool cross_method, Screen& screen) {
  const bool cross = cross_method && cross_method_applies(coefficients);
  Outcome outcome = apply_perfect_square(coefficients, letters, screen);
  const auto* failure = std::get_if<Failure>(&outcome);
  if (failure == nullptr) return outcome;
  if (failure->reason == FailureReason::square_not_square) {
    if (!cross) return outcome;
    // The reason's line was left open for a verdict that does not come.
    screen.print("", LineEnd::ended);
    return apply_cross_method(coefficients, letters, screen);
  }
  outcome = search_sum_and_product(coefficients, letters, screen);
  failure = std::get_if<Failure>(&outcome);
  if (cross && failure != nullptr && failure->reason == FailureReason::square_term_not_one) {
    return apply_cross_method(coefficients, letters, screen);
  }
  return outcome;
}

// The term count and the rule for the count, on the quadratic the state holds.
Outcome apply_rules(WorkingState& state, Screen& screen) {
  const Coefficients& coefficients = state.coefficients;
  state.terms = count_terms(coefficients, screen);
  if (state.terms == 2) {
    return coefficients[1].number != 0
               ? apply_common_x_factor(coefficients, screen)
               : apply_difference_of_squares(coefficients, state.letters, screen);
  }
  if (state.terms == 3) {
    return apply_three_term_rules(coefficients, state.letters, state.cross_method, screen);
  }
  return Failure{FailureReason::too_few_terms};
}

bool all_whole(const std::vector<Term>& terms) {
  return std::all_of(terms.begin(), terms.end(), [](const Term& t) { return is_whole(t.number); });
}

// The steps on an expression of other letters: the number and the letters taken out, then
// the rules on what is left when it is a quadratic in one letter or of degree 2 in two.
Outcome work_letter_steps(WorkingState& state, const LetterReading& reading, Screen& screen) {
  state.letter_order = reading.letter_order;
  if (!reading.refusal.empty()) {
    screen.print(reading.refusal, LineEnd::ended);
    return Failure{FailureReason::beyond_the_rules};
  }
  const LetterFactors factors = take_letters_apart(reading.terms, reading.letter_order);
  state.common_factor = factors.factor;
  screen.pause("数の共通因数を調べます。", LineEnd::open);
  report_common_factor(factors.factor.number, state.typed, screen);
  if (!factors.factor.letters.empty()) {
    const std::string letters = monomial_text(factors.factor.letters, reading.letter_order) + " ";
    screen.pause("文字の共通因数を調べます。", LineEnd::open);
    screen.print(letters, LineEnd::open);
    screen.print("がありました。", LineEnd::ended);
    screen.print("    今後は", LineEnd::open);
    screen.print(typed_form(factors.divided, reading.letter_order), LineEnd::open);
    screen.print("を", LineEnd::open);
    screen.print(letters, LineEnd::open);
    screen.print("で割った式で考えていきます。", LineEnd::ended);
  }
  screen.pause("項の数を調べます。", LineEnd::ended);
  if (factors.quadratic) {
    state.letters = factors.quadratic->letters;
    state.coefficients = factors.quadratic->coefficients;
    if (factors.factor.letters.empty()) {
      for (std::size_t slot = 0; slot < state.read.size(); ++slot) {
        state.read[slot] = {state.coefficients[slot].number * factors.factor.number,
                            state.coefficients[slot].power};
      }
    }
    Outcome outcome = apply_rules(state, screen);
    auto* failure = std::get_if<Failure>(&outcome);
    if (failure == nullptr) return outcome;
    if (failure->reason == FailureReason::too_few_terms) {
      failure->reason = FailureReason::beyond_the_rules;
    } else if (std::all_of(state.coefficients.begin(), state.coefficients.end(),
                           [](const Coefficient& c) { return is_whole(c.number); }) &&
               has_integer_factorisation(state.coefficients)) {
      failure->reason = FailureReason::needs_cross_method;
    }
    return outcome;
  }
  // What is left is no quadratic: the common factor is the answer when what is left has no
  // factorisation for certain.
  const std::vector<Term>& rest = factors.rest;
  state.terms = static_cast<int>(rest.size());
  screen.print("    項の数は", LineEnd::open);
  screen.print_number(state.terms, LineEnd::open);
  screen.print("です。", LineEnd::open);
  bool irreducible = linear_in_a_letter(rest, reading.letter_order);
  if (factors.cubes) {
    screen.print(kCountOfTwoWithCubes, LineEnd::ended);
    state.letters = factors.cubes->letters;
    Outcome outcome =
        apply_cubes(factors.cubes->first, factors.cubes->second, state.letters, screen);
    if (std::holds_alternative<Factorisation>(outcome)) return outcome;
    // A·m³ + B·n³ with whole coefficients without a common factor factorises only when both are
    // cubes: a rational root p/q of A·t³ + B has q³ dividing A and p³ dividing B.
    irreducible = all_whole(rest);
  } else if (state.terms == 4) {
    screen.print(kCountOfFour, LineEnd::ended);
    if (all_whole(rest)) {
      auto answer = apply_grouping(rest, reading.letter_order, screen);
      if (!answer) answer = apply_gathered_square(rest, reading.letter_order, screen);
      if (answer) return *answer;
    }
    screen.print(kFourTermsBeyond, LineEnd::ended);
    return Failure{FailureReason::beyond_the_rules};
  } else {
    screen.print(state.terms == 1 ? std::string_view("項の数が少なすぎます。")
                                  : why_no_formula(rest, reading.letter_order),
                 LineEnd::ended);
  }
  const bool factor_taken = factors.factor.number != 1 && factors.factor.number != -1;
  if (!all_whole(rest) || !irreducible) return Failure{FailureReason::beyond_the_rules};
  if (factor_taken || !factors.factor.letters.empty()) {
    screen.print(kNoFurther, LineEnd::ended);
    return Factorisation{.kind = AnswerKind::factor_and_rest,
                         .first = {},
                         .second = {},
                         .rest = typed_form(rest, reading.letter_order),
                         .factors = {}};
  }
  return factors.cubes ? Outcome{Failure{FailureReason::not_cubes}}
                       : Outcome{Failure{FailureReason::beyond_the_rules}};
}

// The steps from the reader to the rules; the state keeps what each found.
Outcome work_steps(WorkingState& state, Screen& screen) {
  if (state.other_letters && !state.line_too_long) {
    const LetterReading reading = read_letter_terms(state.typed);
    if (reading.beyond_x) return work_letter_steps(state, reading, screen);
  }
  const Reading reading = read_expression(state.typed, state.line_too_long, screen);
  state.read = reading.coefficients;
  if (reading.refused) return Failure{FailureReason::unreadable};
  state.coefficients = state.read;
  screen.pause("数の共通因数を調べます。", LineEnd::open);
  state.common_factor = take_common_factor(state.coefficients, state.typed, screen);
  screen.pause("項の数を調べます。", LineEnd::ended);
  return apply_rules(state, screen);
}

// A pass whose rules found nothing after a common factor other than ±1 has an answer all the
// same when what is left has no factorisation over the whole numbers: the factor taken out.
bool common_factor_is_the_answer(const WorkingState& state) {
  switch (std::get<Failure>(state.outcome).reason) {
    case FailureReason::square_not_square:
    case FailureReason::constant_not_negative:
    case FailureReason::constant_negative:
    case FailureReason::constant_not_square:
    case FailureReason::middle_not_twice_product:
    case FailureReason::square_term_not_one:
    case FailureReason::no_pair_fits:
    case FailureReason::no_trial_fits:
      break;
    default:
      return false;
  }
  const CommonFactor& factor = state.common_factor;
  if ((factor.number == 1 || factor.number == -1) && factor.letters.empty()) return false;
  const auto whole = [](const Coefficient& c) { return is_whole(c.number); };
  return std::all_of(state.coefficients.begin(), state.coefficients.end(), whole) &&
         !has_integer_factorisation(state.coefficients);
}

}  // namespace

void run_pass(WorkingState& state, Screen& screen, const DrillOptions& options) {
  start_pass(state, options);
  state.outcome = work_steps(state, screen);
  if (!answered(state) && common_factor_is_the_answer(state)) {
    screen.print(kNoFurther, LineEnd::ended);
    state.outcome = Factorisation{
        .kind = AnswerKind::factor_and_rest,
        .first = {},
        .second = {},
        .rest = typed_form(quadratic_terms(state.coefficients, state.letters), state.letter_order),
        .factors = {}};
  }
  if (const auto* answer = std::get_if<Factorisation>(&state.outcome)) {
    write_answer(state, *answer, screen);
    return;
  }
  screen.print(verdict(state), LineEnd::ended);
}

std::string_view verdict(const WorkingState& state) {
  switch (std::get<Failure>(state.outcome).reason) {
    case FailureReason::beyond_the_rules:
      return kBeyondTheRules;
    case FailureReason::needs_cross_method:
      return kNeedsCrossMethod;
    default:
      return kVerdict;
  }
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
