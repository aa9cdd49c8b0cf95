#include "practice/judgement.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "analysis/number_literal.hpp"
#include "dialogue/screen.hpp"
#include "practice/answer_forms.hpp"
#include "practice/answer_reader.hpp"
#include "practice/diagnosis.hpp"
#include "practice/finished_factor.hpp"
#include "practice/quadratic_shape.hpp"
#include "rules/answer_writer.hpp"

namespace plindor {
namespace {

constexpr std::string_view kRight = "    正解です。";
constexpr std::string_view kFactorises = "    この式は因数分解できます。";
constexpr std::string_view kUnfinished = "    まだ因数分解できます。";
constexpr std::string_view kUndecidedAnswer =
    "    展開すると問題の式になりますが，これ以上因数分解できるかは判定できません。";
constexpr std::string_view kUndecidedProblem = "    この式が因数分解できるかは判定できません。";
// A factor of a quadratic is of degree 2 at most. A linear one never splits over the integers
// (its common factor apart); a quadratic one does exactly when it has a rational root.
bool splits(const Polynomial& factor) { return degree(factor) == 2 && has_rational_root(factor); }

Judgement judge_cannot(const Polynomial& problem) {
  if (factorises_over_integers(problem)) return {Verdict::factorises, std::string(kFactorises)};
  return {Verdict::right, std::string(kRight)};
}

// The judgement of an answer read as a product.
Judgement judge_product(const Polynomial& problem, std::string_view typed,
                        const DrillOptions& options) {
  const AnswerReading reading = read_held_answer(typed, options.letters);
  if (!reading.error.empty()) return {Verdict::unreadable, reading.error};
  const auto expansion = multiply_out(reading.answer);
  if (!expansion) return {Verdict::unreadable, std::string(kNumberTooBig)};
  if (*expansion != problem) {
    if (auto square = squared_bracket_line(problem, typed, *expansion)) {
      return {Verdict::other_form, std::move(*square)};
    }
    return {Verdict::not_equal,
            "    展開すると " + typed_form(*expansion) + " になり，問題の式と違います。",
            diagnosis_line(problem, reading.answer, *expansion, options)};
  }
  // Equal, so the common factor of the problem is that of the numbers times those of the
  // factors (the content of a product is the product of the contents): the numbers take it all
  // out exactly when every factor's own is 1.
  const std::uint64_t common_factor = content(problem);
  const std::uint64_t taken_out = magnitude(reading.answer.number);
  if (taken_out != common_factor) {
    return {Verdict::unfinished, std::string(kUnfinished) + "数の共通因数 " +
                                     std::to_string(common_factor / taken_out) +
                                     " がくくり出せます。"};
  }
  for (const AnswerFactor& factor : reading.answer.factors) {
    if (splits(factor.polynomial)) {
      return {Verdict::unfinished, std::string(kUnfinished) + typed_form(factor.polynomial) +
                                       " はさらに因数分解できます。"};
    }
  }
  return {Verdict::right, std::string(kRight)};
}

// A problem in letters seen by the judgement: the problem, the letters an answer may use, and
// the problem as typed, whose drill's answer shows its factors.
struct LetterView {
  const LetterProblem& problem;
  std::string letters;
  std::string text;
};

LetterView view_of(const LetterProblem& problem, std::string_view text) {
  return {problem, letters_of(problem.polynomial),
          text.empty() ? typed_form(problem.polynomial, problem.letter_order) : std::string(text)};
}

DrillOptions letters_on(const DrillOptions& options) {
  return {.cross_method = options.cross_method, .letters = true};
}

// The part of a polynomial in letters left once its common number and letters are out.
PolynomialInLetters part_left(const PolynomialInLetters& polynomial) {
  return divided(polynomial, static_cast<std::int64_t>(content(polynomial)),
                 monomial_content(polynomial));
}

bool is_plus_or_minus(const PolynomialInLetters& factor, const PolynomialInLetters& other) {
  if (factor == other) return true;
  PolynomialInLetters negated = other;
  for (WholeTerm& term : negated.terms) term.coefficient = -term.coefficient;
  return factor == negated;
}

// Whether a factor of an answer equal to the problem, with the problem's whole common factor
// out, is finished: told on its own, else by the problem's own factors (each finished), which
// it divides: finished exactly when it is ± one of them (unique factorisation). `factors` is
// filled on the first need.
Finished finished_factor(const PolynomialInLetters& factor, const LetterView& view,
                         const DrillOptions& options,
                         std::optional<std::optional<std::vector<PolynomialInLetters>>>& factors) {
  const Finished alone = finished_on_its_own(factor);
  if (alone != Finished::unknown) return alone;
  if (!factors) factors = finished_factors(view.text, view.problem.polynomial, letters_on(options));
  if (!*factors) return Finished::unknown;
  for (const PolynomialInLetters& own : **factors) {
    if (is_plus_or_minus(factor, own)) return Finished::yes;
  }
  return Finished::no;
}

// 「数の共通因数 2 がくくり出せます。」, 「文字の共通因数 a がくくり出せます。」 or
// 「共通因数 2a がくくり出せます。」 for what is still to be taken out.
std::string factor_left(std::uint64_t number, const Monomial& letters, std::string_view order) {
  const std::string written = factor_text(static_cast<std::int64_t>(number), letters, order);
  const std::string_view name = letters.empty() ? "数の共通因数 " : number == 1 ? "文字の共通因数 " : "共通因数 ";
  return std::string(kUnfinished) + std::string(name) + written + " がくくり出せます。";
}

Judgement judge_cannot(const LetterView& view, const DrillOptions& options) {
  const auto factorises =
      factorises_over_integers(view.problem.polynomial, view.text, letters_on(options));
  if (!factorises) return {Verdict::undecided, std::string(kUndecidedProblem)};
  if (*factorises) return {Verdict::factorises, std::string(kFactorises)};
  return {Verdict::right, std::string(kRight)};
}

Judgement judge_product(const LetterView& view, std::string_view typed,
                        const DrillOptions& options) {
  const LetterAnswerReading reading = read_held_letter_answer(typed, view.letters);
  if (!reading.error.empty()) return {Verdict::unreadable, reading.error};
  const auto expansion = multiply_out(reading.answer);
  if (!expansion) return {Verdict::unreadable, std::string(kNumberTooBig)};
  const PolynomialInLetters& problem = view.problem.polynomial;
  const std::string_view order = view.problem.letter_order;
  if (*expansion != problem) {
    return {Verdict::not_equal,
            "    展開すると " + typed_form(*expansion, order) + " になり，問題の式と違います。",
            diagnosis_line(view.problem, reading.answer, *expansion, options)};
  }
  // Equal, so the problem's common number is the answer's number times the factors' and its
  // common letters the answer's letters times the factors' (both multiply over a product):
  // both are all out exactly when every factor has none left.
  const std::uint64_t common_number = content(problem);
  const std::uint64_t taken_number = magnitude(reading.answer.number);
  const Monomial common_letters = monomial_content(problem);
  if (taken_number != common_number || reading.answer.letters != common_letters) {
    return {Verdict::unfinished,
            factor_left(common_number / taken_number,
                        monomial_quotient(common_letters, reading.answer.letters), order)};
  }
  std::optional<std::optional<std::vector<PolynomialInLetters>>> factors;
  bool undecided = false;
  for (const LetterAnswerFactor& factor : reading.answer.factors) {
    const Finished finished = finished_factor(factor.polynomial, view, options, factors);
    if (finished == Finished::no) {
      const std::string named = typed_form(factor.polynomial, order);
      return {Verdict::unfinished, std::string(kUnfinished) + named + " はさらに因数分解できます。",
              {}, {}, factor.polynomial};
    }
    undecided = undecided || finished == Finished::unknown;
  }
  if (undecided) return {Verdict::undecided, std::string(kUndecidedAnswer)};
  return {Verdict::right, std::string(kRight)};
}

// Whether a side of an equation typed as an answer multiplies out to the value.
bool side_is(const Polynomial&, std::string_view side, const Polynomial& value) {
  const AnswerReading reading = read_held_answer(side);
  return reading.error.empty() && multiply_out(reading.answer) == value;
}
bool side_is(const LetterView& view, std::string_view side, const PolynomialInLetters& value) {
  const LetterAnswerReading reading = read_held_letter_answer(side, view.letters);
  return reading.error.empty() && multiply_out(reading.answer) == value;
}
const Polynomial& polynomial_of(const Polynomial& problem) { return problem; }
const PolynomialInLetters& polynomial_of(const LetterView& view) { return view.problem.polynomial; }

// The roots typed instead of factors, named for a problem in x.
std::optional<std::string> roots_instead(const Polynomial& problem, std::string_view typed) {
  return roots_line(problem, typed);
}
std::optional<std::string> roots_instead(const LetterView&, std::string_view) {
  return std::nullopt;
}

// The judgement of an answer whose length is within the cap.
Judgement judge_cannot(const Polynomial& problem, const DrillOptions&) {
  return judge_cannot(problem);
}

template <typename Expression>
Judgement judge_within_cap(const Expression& problem, std::string_view typed,
                           const DrillOptions& options) {
  if (says_cannot(typed)) return judge_cannot(problem, options);
  if (auto roots = roots_instead(problem, typed)) return {Verdict::other_form, std::move(*roots)};
  if (const auto sides = equation_sides(typed)) {
    using Value = std::remove_cvref_t<decltype(polynomial_of(problem))>;
    if (side_is(problem, sides->right, Value{})) {
      Judgement judgement = judge_product(problem, sides->left, options);
      judgement.note = "    「=0」はつけずに答えます。";
      return judgement;
    }
    // The problem written before its factorisation, as the drill's answer line has it, or
    // after it; with both sides equal to it, the one judged right if either is.
    const bool left_is_problem = side_is(problem, sides->left, polynomial_of(problem));
    const bool right_is_problem = side_is(problem, sides->right, polynomial_of(problem));
    if (left_is_problem) {
      Judgement judgement = judge_product(problem, sides->right, options);
      if (!right_is_problem || judgement.verdict == Verdict::right) return judgement;
    }
    if (right_is_problem) return judge_product(problem, sides->left, options);
  }
  return judge_product(problem, typed, options);
}

}  // namespace

Judgement judge_answer(const Polynomial& problem, std::string_view typed,
                       const DrillOptions& options) {
  // A line over the cap is refused whatever it holds, as the reader refuses it.
  if (typed.size() > kLongestLine) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_within_cap(problem, typed, options);
}

Judgement judge_answer(const Polynomial& problem, const TypedLine& typed,
                       const DrillOptions& options) {
  // The cap counts the bytes as typed, before any conversion of the screen's: a line under it
  // is judged whatever its length once converted.
  if (typed.too_long) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_within_cap(problem, typed.text, options);
}

bool factorises_over_integers(const Polynomial& problem) {
  return content(problem) > 1 || splits(problem);
}

Judgement judge_answer(const LetterProblem& problem, std::string_view typed,
                       const DrillOptions& options, std::string_view text) {
  if (typed.size() > kLongestLine) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_within_cap(view_of(problem, text), typed, options);
}

Judgement judge_answer(const LetterProblem& problem, const TypedLine& typed,
                       const DrillOptions& options, std::string_view text) {
  if (typed.too_long) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_within_cap(view_of(problem, text), typed.text, options);
}

Judgement judge_answer(const Problem& problem, const TypedLine& typed,
                       const DrillOptions& options) {
  return problem.in_letters ? judge_answer(*problem.in_letters, typed, options, problem.text)
                            : judge_answer(problem.polynomial, typed, options);
}

std::optional<std::vector<PolynomialInLetters>> finished_factors(std::string_view text,
                                                                 const PolynomialInLetters& problem,
                                                                 const DrillOptions& options) {
  if (problem.terms.empty()) return std::nullopt;
  std::vector<PolynomialInLetters> factors;
  const WorkingState pass = work_pass(text, options);
  if (const auto* answer = std::get_if<Factorisation>(&pass.outcome)) {
    // The drill's answer is taken only as far as it is shown here: read back, multiplied out
    // to the problem, every factor finished on its own.
    const LetterAnswerReading reading =
        read_letter_answer(factorised_form(pass, *answer), letters_of(problem));
    if (!reading.error.empty() || multiply_out(reading.answer) != problem) return std::nullopt;
    for (const LetterAnswerFactor& factor : reading.answer.factors) {
      if (finished_on_its_own(factor.polynomial) != Finished::yes) return std::nullopt;
      factors.insert(factors.end(), static_cast<std::size_t>(factor.multiplicity), factor.polynomial);
    }
    return factors;
  }
  const PolynomialInLetters rest = part_left(problem);
  if (total_degree(rest) < 1) return factors;
  if (finished_on_its_own(rest) != Finished::yes) return std::nullopt;
  factors.push_back(rest);
  return factors;
}

std::optional<bool> factorises_over_integers(const PolynomialInLetters& problem,
                                             std::string_view text, const DrillOptions& options) {
  if (problem.terms.empty()) return std::nullopt;
  if (content(problem) > 1 || !monomial_content(problem).empty()) return true;
  const PolynomialInLetters rest = part_left(problem);
  if (total_degree(rest) < 1) return false;
  const Finished alone = finished_on_its_own(rest);
  if (alone != Finished::unknown) return alone == Finished::no;
  const std::string typed = text.empty() ? typed_form(problem, letters_of(problem)) : std::string(text);
  const auto factors = finished_factors(typed, problem, options);
  if (!factors) return std::nullopt;
  return factors->size() > 1;
}

}  // namespace plindor
