#include "drill/drill.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/bracket_reader.hpp"
#include "analysis/common_factor.hpp"
#include "analysis/group_reader.hpp"
#include "analysis/letter_factor.hpp"
#include "analysis/letter_reader.hpp"
#include "analysis/reader.hpp"
#include "analysis/symbols.hpp"
#include "analysis/term_algebra.hpp"
#include "analysis/term_count.hpp"
#include "dialogue/expression_text.hpp"
#include "dialogue/line_text.hpp"
#include "dialogue/memory_screen.hpp"
#include "dialogue/number_text.hpp"
#include "drill/product_form.hpp"
#include "rules/answer_writer.hpp"
#include "rules/common_x_factor.hpp"
#include "rules/cross_method.hpp"
#include "rules/cubes.hpp"
#include "rules/difference_of_squares.hpp"
#include "rules/gathered_square.hpp"
#include "rules/grouping.hpp"
#include "rules/integer_factorisation.hpp"
#include "rules/perfect_square.hpp"
#include "rules/square_root.hpp"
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
constexpr std::string_view kCountOfFour = "組にして共通因数をくくり出すか，平方の形にまとめるかを考えます。";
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

Outcome work_steps(WorkingState& state, Screen& screen, int depth);
Outcome work_read_steps(WorkingState& state, const Coefficients& read, Screen& screen);
Outcome work_letter_steps(WorkingState& state, LetterReading reading, Screen& screen, int depth);
void answer_with_common_factor(WorkingState& state, Screen& screen);

// A substitution inside a substitution at most: a group within the new letter's expression is
// taken, one within that is not.
constexpr int kDeepestSubstitution = 2;

// `factor` times `part`: the numbers multiplied, the powers of the letters added; false when
// the product of the numbers is no exact 32-bit value (5 times 16777215).
[[nodiscard]] bool join_factor(CommonFactor& factor, const CommonFactor& part) {
  // Exact in a double: each number has 24 bits at most.
  const double number = static_cast<double>(factor.number) * static_cast<double>(part.number);
  factor.number = static_cast<float>(number);
  if (static_cast<double>(factor.number) != number) return false;
  if (part.letters.empty()) return true;
  for (std::size_t i = 0; i < factor.letters.powers.size(); ++i) {
    factor.letters.powers[i] = static_cast<std::uint8_t>(factor.letters.powers[i] + part.letters.powers[i]);
  }
  return true;
}

// Moves the whole common factor of a sum (with the sign of its first term) and its common
// letters into `factor`; a single term goes there whole. False when the numbers' product is no
// exact 32-bit value.
[[nodiscard]] bool take_out_of_factor(std::vector<Term>& terms, CommonFactor& factor) {
  float number = 1;
  if (terms.size() == 1) {
    number = std::fabs(terms.front().number);
  } else if (all_whole(terms)) {
    std::int64_t whole = 0;
    for (const Term& t : terms) whole = std::gcd(whole, static_cast<std::int64_t>(t.number));
    number = static_cast<float>(whole);
  }
  if (terms.front().number < 0) number = -number;
  Monomial common = terms.front().letters;
  // Most sums have a term without letters, or no letter in all of them: nothing to take out.
  bool letters_common =
      std::none_of(terms.begin(), terms.end(), [](const Term& t) { return t.letters.empty(); });
  for (auto t = terms.begin() + 1; t != terms.end() && letters_common; ++t) {
    for (std::size_t i = 0; i < common.powers.size(); ++i) {
      common.powers[i] = std::min(common.powers[i], t->letters.powers[i]);
    }
    letters_common = !common.empty();
  }
  for (Term& t : terms) {
    t.number /= number;
    if (!letters_common) continue;
    for (std::size_t i = 0; i < common.powers.size(); ++i) t.letters.powers[i] -= common.powers[i];
  }
  if (terms.size() == 1) terms.clear();
  return join_factor(factor, {number, letters_common ? common : Monomial{}});
}

// True when a quadratic with whole coefficients certainly has no factorisation: no common
// factor (the square's coefficient positive and no whole number dividing all) and a
// discriminant that is no square.
bool certainly_finished(const LetterQuadratic& quadratic) {
  const auto& c = quadratic.coefficients;
  if (c[0].number < 0) return false;
  return std::gcd(std::gcd(static_cast<std::int64_t>(c[0].number), static_cast<std::int64_t>(c[1].number)),
                  static_cast<std::int64_t>(c[2].number)) == 1 &&
         !has_integer_factorisation(c);
}

// True for a letter the steps brought in for a group: a capital, written as it is.
bool is_new_letter(char letter) { return letter >= 'A' && letter <= 'Z'; }

// A pass on a line worked inside the pass on `outer`: a substitution's expression, a factor
// taken on, or a line multiplied out.
void start_inner(const WorkingState& outer, WorkingState& inner, std::string typed) {
  inner.typed = std::move(typed);
  inner.cross_method = outer.cross_method;
  inner.other_letters = true;
  inner.outer_letters = outer.outer_letters;
  for (const char letter : outer.letter_order) {
    inner.outer_letters |= std::uint32_t{1} << Monomial::place(letter);
  }
}

// True when the pass on `state` ended without an answer on a quadratic of three terms that the
// cross method factorises, and the cross method is off.
bool needs_cross_method(const WorkingState& state) {
  return !state.cross_method && state.terms == 3 && state.coefficients[0].number != 0 &&
         std::all_of(state.coefficients.begin(), state.coefficients.end(),
                     [](const Coefficient& c) { return is_whole(c.number); }) &&
         has_integer_factorisation(state.coefficients);
}

// Why a factor or the new letter's expression ends without an answer, as the pass's verdict.
Outcome inner_failure(const WorkingState& inner) {
  const FailureReason reason = std::get<Failure>(inner.outcome).reason;
  if (reason == FailureReason::needs_cross_method) return inner.outcome;
  return Failure{needs_cross_method(inner) ? FailureReason::needs_cross_method
                                           : FailureReason::beyond_the_rules};
}

// The letter of a sum in one letter, found in its first or last term (one may be a number);
// x for a sum of numbers.
char letter_of_one_letter_sum(const std::vector<Term>& sum, std::string_view letter_order) {
  for (const char letter : letter_order) {
    if (sum.front().letters.power(letter) != 0 || sum.back().letters.power(letter) != 0) {
      return letter;
    }
  }
  return 'x';
}

// Every factor that is not finished for certain (bit i of `known_finished` says so of the i-th,
// of the first 64, and the factor itself of the others) taken on by the drill's own pass, its
// answer line written; the common number and letters that come out join `factor`, the pass's
// common factor. A factor that comes again ((xx-1)^2) is taken on once, its brackets counted
// each time. The product of the finished factors, or why a factor ends without an answer.
// `written` is the factors as the answer writes them, when the caller has written them: the
// answer's text when none is taken on.
Outcome take_on_factors(WorkingState& state, std::vector<std::vector<Term>> factors,
                        CommonFactor factor, Screen& screen, int depth,
                        std::uint64_t known_finished = 0, std::string written = {}) {
  std::vector<std::vector<Term>> finished;
  // Room for a pair of brackets from each factor taken on.
  finished.reserve(2 * factors.size());
  // Once a factor is taken on, the answer as it will be written, from the brackets of the
  // finished factors and the answer lines of those taken on, while each of those is written as
  // its brackets would be ((x+ 1)(x-1)).
  bool any_taken_on = false;
  bool parts_written = true;
  for (auto f = factors.begin(); f != factors.end(); ++f) {
    // Emptied: the same as a factor before, taken on with it.
    if (f->empty()) continue;
    const auto index = static_cast<std::size_t>(f - factors.begin());
    const bool known = index < 64 && (known_finished >> index & 1) != 0;
    const bool linear = !known && is_linear_factor(*f);
    const bool whole = !known && !linear && all_whole(*f);
    auto quadratic = whole ? as_quadratic(*f, state.letter_order) : std::nullopt;
    if (whole && !quadratic) quadratic = as_square_beside_even_power(*f, state.letter_order);
    const auto fourth_powers =
        whole && !quadratic
            ? as_fourth_powers(*f, letter_of_one_letter_sum(*f, state.letter_order),
                               state.letter_order)
            : std::nullopt;
    const auto cubes =
        whole && !quadratic && !fourth_powers ? as_cube_terms(*f, state.letter_order) : std::nullopt;
    if (known || linear || (quadratic && certainly_finished(*quadratic)) ||
        (fourth_powers && fourth_powers_without_factors(*fourth_powers)) ||
        (cubes && cubes_without_factors(cubes->first, cubes->second))) {
      finished.push_back(std::move(*f));
      if (any_taken_on && parts_written) {
        append_bracket_form(written, finished.back(), state.letter_order);
      }
      continue;
    }
    int times = 1;
    for (auto later = f + 1; later != factors.end(); ++later) {
      if (*later == *f) {
        ++times;
        later->clear();
      }
    }
    const std::string typed = typed_form(*f, state.letter_order);
    {
      LineText line;
      screen.print(line.add(typed).add(" を因数分解します。").text(), LineEnd::ended);
    }
    WorkingState taken;
    start_inner(state, taken, typed);
    if (quadratic && quadratic->letters.second == '\0' &&
        (quadratic->letters.main == 'x' || is_new_letter(quadratic->letters.main))) {
      // A quadratic in x alone or in a new letter, with whole numbers, goes to the rules as
      // them: the reader would read them back from its text.
      taken.letters = quadratic->letters;
      taken.letter_order = std::string(1, quadratic->letters.main);
      taken.outcome = work_read_steps(taken, quadratic->coefficients, screen);
    } else if (std::any_of(state.letter_order.begin(), state.letter_order.end(), is_new_letter)) {
      // Its text would read back in small letters.
      taken.outcome = work_letter_steps(taken,
                                        {.terms = std::move(*f),
                                         .letter_order = state.letter_order,
                                         .refusal = {},
                                         .beyond_x = true},
                                        screen, depth + 1);
    } else {
      taken.outcome = work_steps(taken, screen, depth + 1);
    }
    const auto* part = std::get_if<Factorisation>(&taken.outcome);
    if (part == nullptr) return inner_failure(taken);
    const std::string part_text = factorised_form(taken, *part);
    {
      LineText line;
      line.add("    ").add(typed).add(" = ").add(part_text);
      screen.print(line.text(), LineEnd::ended);
    }
    if (!any_taken_on) {
      // The factors finished so far, written now: the caller's text was of every factor.
      any_taken_on = true;
      written.clear();
      for (const std::vector<Term>& sum : finished) {
        append_bracket_form(written, sum, state.letter_order);
      }
    }
    parts_written = parts_written && times == 1 && written_as_its_sums(taken, *part);
    if (parts_written) written += part_text;
    const std::size_t first_bracket = finished.size();
    const CommonFactor part_factor = append_product_form(taken, *part, finished);
    const std::size_t end_bracket = finished.size();
    if (!join_factor(factor, part_factor)) return Failure{FailureReason::beyond_the_rules};
    for (int again = 1; again < times; ++again) {
      for (std::size_t b = first_bracket; b < end_bracket; ++b) finished.push_back(finished[b]);
      if (!join_factor(factor, part_factor)) return Failure{FailureReason::beyond_the_rules};
    }
  }
  state.common_factor = factor;
  // A bracket that comes twice is written once, to its power, by the writer.
  if (any_taken_on && !(parts_written && all_different(finished))) written.clear();
  return Factorisation{.kind = AnswerKind::polynomial_factors,
                       .first = {},
                       .second = {},
                       .rest = std::move(written),
                       .factors = std::move(finished)};
}

// The coefficients of terms that are a quadratic in `letter` alone with whole numbers; nothing
// for other terms. The letter is known here, where as_quadratic would look for the letters the
// terms use and then take them apart again.
std::optional<Coefficients> whole_quadratic_in(const std::vector<Term>& terms, char letter) {
  Coefficients coefficients{};
  bool squared = false;
  for (const Term& t : terms) {
    const int power = t.letters.power(letter);
    if (power > 2 || !t.letters.only(letter) || !is_whole(t.number)) return std::nullopt;
    squared = squared || power == 2;
    coefficients[static_cast<std::size_t>(2 - power)] = {t.number, 0};
  }
  if (!squared) return std::nullopt;
  return coefficients;
}

// True when every term of the group is of degree 1 at most.
bool of_degree_1(const std::vector<Term>& group) {
  return std::all_of(group.begin(), group.end(), [](const Term& t) {
    int degree = 0;
    for (const std::uint8_t power : t.letters.powers) degree += power;
    return degree <= 1;
  });
}

// True when the sum has no factorisation for certain in the new letter and the expression's
// other letters (all in `letter_order`).
bool finished_in_new_letter(const std::vector<Term>& sum, char letter,
                            std::string_view letter_order) {
  if (letter_order.size() == 1) {
    const auto quadratic = whole_quadratic_in(sum, letter);
    return quadratic &&
           certainly_finished({.letters = {letter, '\0'}, .coefficients = *quadratic});
  }
  if (!all_whole(sum)) return false;
  const auto quadratic = as_quadratic(sum, letter_order);
  return quadratic && certainly_finished(*quadratic);
}

// True when a term of the sum is a letter times 1 or -1.
bool letter_times_one(const std::vector<Term>& sum) {
  return std::any_of(sum.begin(), sum.end(), [](const Term& t) {
    return (t.number == 1 || t.number == -1) &&
           std::count_if(t.letters.powers.begin(), t.letters.powers.end(),
                         [](std::uint8_t power) { return power != 0; }) == 1 &&
           std::count(t.letters.powers.begin(), t.letters.powers.end(), std::uint8_t{1}) == 1;
  });
}

// True when the pass on `state` ended on a quadratic with whole coefficients that certainly has
// no factorisation (its common factor, the sign of its square's, taken out).
bool no_factorisation(const WorkingState& state) {
  const Coefficients& c = state.coefficients;
  return state.terms >= 2 && c[0].number > 0 &&
         std::all_of(c.begin(), c.end(), [](const Coefficient& k) { return is_whole(k.number); }) &&
         certainly_finished({.letters = state.letters, .coefficients = c});
}

// True when no letter of the sum has a power above the highest the reader takes: a group put
// back to a power ((aa-2)^5) can pass it.
bool within_highest_power(const std::vector<Term>& sum) {
  return std::none_of(sum.begin(), sum.end(),
                      [](const Term& t) { return t.letters.has_power_above(kHighestPower); });
}

// The group written as a new letter, the drill's own pass on the expression in it, the group
// put back, and every factor that still factorises taken on by the same pass. The reading's
// small letter is the one whose place the new letter takes; it is written as its capital.
Outcome work_substitution(WorkingState& state, GroupReading&& reading, CommonFactor outside,
                          Screen& screen, int depth) {
  const std::vector<Term>& group = reading.group;
  std::vector<Term>& terms = reading.terms;
  // The new letter is never x (a line has at most four letters, and it takes the first free of
  // a to z).
  assert(reading.letter != 'x');
  const char new_letter = static_cast<char>(reading.letter - 'a' + 'A');
  const std::string_view capital(&new_letter, 1);
  // The expression's letters with the new one as its capital.
  std::string& expression_order = reading.expression_order;
  std::replace(expression_order.begin(), expression_order.end(), reading.letter, new_letter);
  const std::string group_text = typed_form(group, reading.group_order);
  {
    LineText line;
    screen.print(line.add(group_text).add(" を ").add(capital).add(" とおきます。").text(),
                 LineEnd::ended);
  }
  const std::string expression = typed_form(terms, expression_order);
  {
    LineText line;
    screen.print(line.add("    ").add(capital).add(" の式にすると ").add(expression).add(" です。").text(),
                 LineEnd::ended);
  }
  // The expression is the terms as typed, with no bracket: reading it again would give them back,
  // in small letters.
  WorkingState inner;
  start_inner(state, inner, expression);
  inner.letter_order = std::move(expression_order);
  if (const auto quadratic = whole_quadratic_in(terms, new_letter)) {
    // The letters' steps would take out the same common factor (the whole one, with the sign of
    // the square) and print what the steps on the numbers print.
    inner.letters = {new_letter, '\0'};
    inner.outcome = work_read_steps(inner, *quadratic, screen);
  } else {
    inner.outcome = work_letter_steps(inner,
                                      {.terms = std::move(terms),
                                       .letter_order = inner.letter_order,
                                       .refusal = {},
                                       .beyond_x = true},
                                      screen, depth + 1);
  }
  answer_with_common_factor(inner, screen);
  const auto* answer = std::get_if<Factorisation>(&inner.outcome);
  if (answer == nullptr) {
    const Outcome failure = inner_failure(inner);
    if (std::get<Failure>(failure).reason == FailureReason::beyond_the_rules &&
        std::get<Failure>(inner.outcome).reason != FailureReason::beyond_the_rules) {
      LineText line;
      screen.print(line.add(capital).add(" の式では因数分解できません。").text(), LineEnd::ended);
      // A group of degree 1 with a letter times 1 or -1 (x+y, x-3, y-2x) is a change of letters
      // that the whole numbers can undo, so a quadratic in the new letter with no factorisation
      // over them gives an expression with none: the verdict is the drill's own.
      if (of_degree_1(group) && letter_times_one(group) && no_factorisation(inner)) {
        return inner.outcome;
      }
    }
    return failure;
  }
  {
    LineText line;
    line.add("    ").add(expression).add(" = ").add(factorised_form(inner, *answer));
    screen.print(line.text(), LineEnd::ended);
  }
  {
    LineText line;
    screen.print(line.add(capital).add(" を ").add(group_text).add(" にもどします。").text(),
                 LineEnd::ended);
  }
  // Each sum put back in its own room, after the group for each power of the new letter in the
  // common factor; a sum that comes to a single term goes into the common factor.
  std::vector<std::vector<Term>> factors;
  CommonFactor inner_factor = append_product_form(inner, *answer, factors);
  const std::size_t group_copies = inner_factor.letters.power(new_letter);
  // The other letters of the expression's common factor stay as they are.
  inner_factor.letters.power(new_letter) = 0;
  CommonFactor& factor = outside;
  if (!join_factor(factor, inner_factor)) return Failure{FailureReason::beyond_the_rules};
  // Bit i for the i-th sum, of the first 64, that has no factorisation for certain. A sum with
  // none in the new letter has none once a group of degree 1 is put back for it: that is a
  // change of letters that can be undone (the group's letters are none of the others of the
  // expression), so the sum it gives has none either once its whole common factor is out. The
  // square of a letter (xx for x^4) keeps no such promise: A-1 gives xx-1. Brackets (of the
  // other kinds of answer) are of degree 1 in the new letter: nothing to look for.
  const bool keeps_finished = (answer->kind == AnswerKind::polynomial_factors ||
                               answer->kind == AnswerKind::factor_and_rest ||
                               answer->kind == AnswerKind::cube_brackets) &&
                              of_degree_1(group);
  std::uint64_t finished = 0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (keeps_finished && group_copies + i < 64 &&
        finished_in_new_letter(factors[i], new_letter, inner.letter_order)) {
      finished |= std::uint64_t{1} << (group_copies + i);
    }
    auto back = substituted(std::move(factors[i]), new_letter, group);
    if (!back || !within_highest_power(*back)) return Failure{FailureReason::beyond_the_rules};
    factors[i] = std::move(*back);
  }
  factors.insert(factors.begin(), group_copies, group);
  std::size_t kept = 0;
  std::uint64_t kept_finished = 0;
  for (std::size_t i = 0; i < factors.size(); ++i) {
    if (!take_out_of_factor(factors[i], factor)) return Failure{FailureReason::beyond_the_rules};
    if (factors[i].empty()) continue;
    if (i < 64 && kept < 64 && (finished >> i & 1) != 0) kept_finished |= std::uint64_t{1} << kept;
    if (kept != i) factors[kept] = std::move(factors[i]);
    ++kept;
  }
  factors.resize(kept);
  std::string sums = sums_form(factors, state.letter_order);
  {
    LineText line;
    line.add("    ").add(common_factor_form(factor, state.letter_order)).add(sums);
    screen.print(line.text(), LineEnd::ended);
  }
  return take_on_factors(state, std::move(factors), factor, screen, depth, kept_finished,
                         std::move(sums));
}

// The new letter for a substitution: the first of a to z that neither the expression (its
// letters in `letter_order`) nor a pass it is worked inside (`outer_letters`) uses, as a small
// letter or as a capital.
char free_letter(std::string_view letter_order, std::uint32_t outer_letters) {
  std::uint32_t used = outer_letters;
  for (const char letter : letter_order) used |= std::uint32_t{1} << Monomial::place(letter);
  char letter = 'a';
  while ((used >> Monomial::place(letter) & 1) != 0) ++letter;
  // A line has at most four letters, and a pass is worked inside two at most.
  assert(letter <= 'z');
  return letter;
}

// The first letter of `letter_order` of which every term has an even power and one term the
// fourth or more: its square is written as a new letter (x^4-5xx+4, x^4-y^4); '\0' for none.
char letter_of_even_powers(const std::vector<Term>& terms, std::string_view letter_order) {
  if (terms.size() < 2) return '\0';
  for (const char letter : letter_order) {
    bool even = true;
    bool fourth = false;
    for (const Term& t : terms) {
      const int power = t.letters.power(letter);
      even = even && power % 2 == 0;
      fourth = fourth || power >= 4;
    }
    if (even && fourth) return letter;
  }
  return '\0';
}

// For two whole terms of opposite signs, a square number times two letters or more each
// squared (xxyy), and a square number alone or times a power of one other letter to an even
// power: the product of the squared letters (xy for 4xxyy-9), which a new letter stands for.
// Both factors it gives (2xy+ 3, 2xy-3) are of degree 1 in each of those letters, so finished;
// false for other terms, with nothing written to `root`.
bool square_of_letters(const std::vector<Term>& terms, Monomial& root) {
  if (terms.size() != 2 || (terms[0].number < 0) == (terms[1].number < 0)) return false;
  // True for two letters or more, each squared: eight powers at a time, each 0 or 2.
  const auto letters_squared = [](const Term& t) {
    constexpr std::uint64_t kTwos = 0x0202020202020202ULL;
    const auto w = t.letters.words();
    if (((w[0] | w[1] | w[2] | w[3]) & ~kTwos) != 0) return false;
    return std::popcount(w[0]) + std::popcount(w[1]) + std::popcount(w[2]) + std::popcount(w[3]) >= 2;
  };
  const bool first_squared = letters_squared(terms[0]);
  if (!first_squared && !letters_squared(terms[1])) return false;
  const Term& squared = first_squared ? terms[0] : terms[1];
  const Term& other = first_squared ? terms[1] : terms[0];
  for (std::size_t i = 0, letters = 0; i < other.letters.powers.size(); ++i) {
    const std::uint8_t power = other.letters.powers[i];
    if (power == 0) continue;
    if (++letters > 1 || squared.letters.powers[i] != 0) return false;
  }
  // Whole numbers, whose exact roots are whole; the other's power is even.
  const auto squared_root = signed_root(squared);
  if (!squared_root || !signed_root(other)) return false;
  root = squared_root->root.letters;
  return true;
}

// The steps on an expression of other letters: the number and the letters taken out, then
// the rules on what is left when it is a quadratic in one letter or of degree 2 in two.
Outcome work_letter_steps(WorkingState& state, LetterReading reading, Screen& screen, int depth) {
  state.letter_order = reading.letter_order;
  if (!reading.refusal.empty()) {
    screen.print(reading.refusal, LineEnd::ended);
    return Failure{FailureReason::beyond_the_rules};
  }
  LetterFactors factors = take_letters_apart(std::move(reading.terms), reading.letter_order);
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
  Monomial root;
  if (!factors.quadratic && depth < kDeepestSubstitution && factors.rest.size() == 2 &&
      all_whole(factors.rest) && square_of_letters(factors.rest, root)) {
    // The product of the squared letters as a new letter, in the place of the first of them:
    // AA-4 for xxyy-4.
    const char letter = free_letter(reading.letter_order, state.outer_letters);
    std::string group_order;
    std::string expression_order;
    for (const char c : reading.letter_order) {
      if (root.power(c) == 0) {
        expression_order += c;
        continue;
      }
      if (group_order.empty()) expression_order += letter;
      group_order += c;
    }
    std::vector<Term> square_terms = std::move(factors.rest);
    for (Term& t : square_terms) {
      if (t.letters.power(group_order.front()) == 0) continue;
      t.letters = Monomial{};
      t.letters.power(letter) = 2;
    }
    return work_substitution(state,
                             {.group = {Term{1, root}},
                              .group_order = std::move(group_order),
                              .letter_order = {},
                              .letter = letter,
                              .terms = std::move(square_terms),
                              .expression_order = std::move(expression_order)},
                             factors.factor, screen, depth);
  }
  const char main = !factors.quadratic && all_whole(factors.rest)
                        ? letter_of_even_powers(factors.rest, reading.letter_order)
                        : '\0';
  if (main != '\0') {
    // m⁴ + m² + 1 has no factorisation in m², but is a difference of squares.
    if (const auto powers = as_fourth_powers(factors.rest, main, reading.letter_order)) {
      if (auto gathered = apply_gathered_fourth_powers(*powers, reading.letter_order, screen)) {
        return *gathered;
      }
    }
    if (depth < kDeepestSubstitution) {
      // The square of the letter as a new letter beside the others: AA-5A+4 for x^4-5xx+4.
      const char letter = free_letter(reading.letter_order, state.outer_letters);
      std::vector<Term> square(1);
      square.front().number = 1;
      square.front().letters.power(main) = 2;
      // Each term the new letter to half the power, in the terms' own room.
      std::vector<Term> halved = std::move(factors.rest);
      for (Term& t : halved) {
        const auto half = static_cast<std::uint8_t>(t.letters.power(main) / 2);
        t.letters.power(main) = 0;
        t.letters.power(letter) = half;
      }
      std::string expression_order = reading.letter_order;
      std::replace(expression_order.begin(), expression_order.end(), main, letter);
      return work_substitution(state,
                               {.group = std::move(square),
                                .group_order = std::string(1, main),
                                .letter_order = {},
                                .letter = letter,
                                .terms = std::move(halved),
                                .expression_order = std::move(expression_order)},
                               factors.factor, screen, depth);
    }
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
      if (auto grouped = apply_grouping(rest, reading.letter_order, screen)) {
        return take_on_factors(state, std::move(grouped->factors), factors.factor, screen, depth);
      }
      if (auto answer = apply_gathered_square(rest, reading.letter_order, screen)) return *answer;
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

// A line with brackets that do not repeat: multiplied out, then the pass on what it gives; the
// state keeps what that pass found, for the answer of the typed line.
Outcome work_expanded(WorkingState& state, const ExpandedLine& expanded, Screen& screen,
                      int depth) {
  if (expanded.terms.empty()) return Failure{FailureReason::beyond_the_rules};
  const std::string text = typed_form(expanded.terms, expanded.letter_order);
  screen.pause("かっこをはずして整理します。", LineEnd::ended);
  screen.print("    " + text + " になります。", LineEnd::ended);
  WorkingState inner;
  start_inner(state, inner, text);
  inner.outcome = work_steps(inner, screen, depth + 1);
  // What is multiplied out may be in x alone, whose steps end as without other letters; the
  // line needed them, so it says what every line with them says of a quadratic that the cross
  // method factorises.
  if (auto* failure = std::get_if<Failure>(&inner.outcome);
      failure != nullptr && needs_cross_method(inner)) {
    failure->reason = FailureReason::needs_cross_method;
  }
  std::string typed = std::move(state.typed);
  state = std::move(inner);
  state.typed = std::move(typed);
  return state.outcome;
}

// The steps from the reader to the rules; the state keeps what each found.
Outcome work_steps(WorkingState& state, Screen& screen, int depth) {
  if (state.other_letters && !state.line_too_long) {
    // Most lines, and every line worked inside a pass, have no bracket: looked for once.
    const bool bracketed = depth < kDeepestSubstitution && has_opening_bracket(state.typed);
    if (bracketed) {
      if (auto group = read_repeated_group(state.typed)) {
        state.letter_order = std::move(group->letter_order);
        return work_substitution(state, std::move(*group), {}, screen, depth);
      }
      if (const auto expanded = expand_brackets(state.typed)) return work_expanded(state, *expanded, screen, depth);
    }
    if (!plainly_in_x(state.typed)) {
      LetterReading reading = read_letter_terms(state.typed);
      // The reader of x reads no bracket: a line in x alone with brackets that neither of the
      // bracket readers took ((x+1)^10-1) is refused here, not taken for no quadratic there.
      if (reading.beyond_x || (bracketed && !reading.refusal.empty())) {
        return work_letter_steps(state, std::move(reading), screen, depth);
      }
    }
  }
  const Reading reading = read_expression(state.typed, state.line_too_long, screen);
  if (reading.refused) {
    state.read = reading.coefficients;
    return Failure{FailureReason::unreadable};
  }
  return work_read_steps(state, reading.coefficients, screen);
}

// The steps from the coefficients of a quadratic in x to the rules.
Outcome work_read_steps(WorkingState& state, const Coefficients& read, Screen& screen) {
  state.read = read;
  state.coefficients = read;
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

// A pass that ended without an answer has the common factor taken out as its answer when that
// is the answer (said so on the reason's line).
void answer_with_common_factor(WorkingState& state, Screen& screen) {
  if (answered(state) || !common_factor_is_the_answer(state)) return;
  screen.print(kNoFurther, LineEnd::ended);
  state.outcome = Factorisation{
      .kind = AnswerKind::factor_and_rest,
      .first = {},
      .second = {},
      .rest = typed_form(quadratic_terms(state.coefficients, state.letters), state.letter_order),
      .factors = {}};
}

}  // namespace

void run_pass(WorkingState& state, Screen& screen, const DrillOptions& options) {
  start_pass(state, options);
  state.outcome = work_steps(state, screen, 0);
  answer_with_common_factor(state, screen);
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
