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
#include "practice/quadratic_shape.hpp"

namespace plindor {
namespace {

constexpr std::string_view kRight = "    正解です。";
constexpr std::string_view kFactorises = "    この式は因数分解できます。";
constexpr std::string_view kUnfinished = "    まだ因数分解できます。";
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
  const AnswerReading reading = read_answer(typed, options.letters);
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

// A problem in letters seen by the judgement: the problem, and the letters an answer may use.
struct LetterView {
  const LetterProblem& problem;
  std::string letters;
};

// The shapes whose splitting is known: a factor of degree 2 of those splits exactly when its
// form has a rational root; a factor of degree 1, once primitive, never does.
std::optional<bool> splits(const PolynomialInLetters& factor) {
  if (total_degree(factor) <= 1) return false;
  const auto form = quadratic_form(factor);
  if (!form) return std::nullopt;
  return has_rational_root(quadratic(form->a, form->b, form->c));
}

// 「数の共通因数 2 がくくり出せます。」, 「文字の共通因数 a がくくり出せます。」 or
// 「共通因数 2a がくくり出せます。」 for what is still to be taken out.
std::string factor_left(std::uint64_t number, const Monomial& letters, std::string_view order) {
  const std::string written = factor_text(static_cast<std::int64_t>(number), letters, order);
  const std::string_view name = letters.empty() ? "数の共通因数 " : number == 1 ? "文字の共通因数 " : "共通因数 ";
  return std::string(kUnfinished) + std::string(name) + written + " がくくり出せます。";
}

Judgement judge_cannot(const LetterView& view) {
  // A problem of no known shape is never set; it is taken as not factorising rather than
  // judging 「できない」 wrong.
  if (factorises_over_integers(view.problem.polynomial).value_or(false)) {
    return {Verdict::factorises, std::string(kFactorises)};
  }
  return {Verdict::right, std::string(kRight)};
}

Judgement judge_product(const LetterView& view, std::string_view typed,
                        const DrillOptions& options) {
  const LetterAnswerReading reading = read_letter_answer(typed, view.letters);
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
  for (const LetterAnswerFactor& factor : reading.answer.factors) {
    // Every factor divides the problem's part left after its common factor, of a known shape
    // for a problem a set holds.
    if (splits(factor.polynomial).value_or(false)) {
      return {Verdict::unfinished, std::string(kUnfinished) + typed_form(factor.polynomial, order) +
                                       " はさらに因数分解できます。"};
    }
  }
  return {Verdict::right, std::string(kRight)};
}

// Whether a side of an equation typed as an answer multiplies out to the value.
bool side_is(const Polynomial&, std::string_view side, const Polynomial& value) {
  const AnswerReading reading = read_answer(side);
  return reading.error.empty() && multiply_out(reading.answer) == value;
}
bool side_is(const LetterView& view, std::string_view side, const PolynomialInLetters& value) {
  const LetterAnswerReading reading = read_letter_answer(side, view.letters);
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
template <typename Expression>
Judgement judge_within_cap(const Expression& problem, std::string_view typed,
                           const DrillOptions& options) {
  if (says_cannot(typed)) return judge_cannot(problem);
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
                       const DrillOptions& options) {
  if (typed.size() > kLongestLine) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_within_cap(LetterView{problem, letters_of(problem.polynomial)}, typed, options);
}

Judgement judge_answer(const LetterProblem& problem, const TypedLine& typed,
                       const DrillOptions& options) {
  if (typed.too_long) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_within_cap(LetterView{problem, letters_of(problem.polynomial)}, typed.text, options);
}

Judgement judge_answer(const Problem& problem, const TypedLine& typed,
                       const DrillOptions& options) {
  return problem.in_letters ? judge_answer(*problem.in_letters, typed, options)
                            : judge_answer(problem.polynomial, typed, options);
}

std::optional<bool> factorises_over_integers(const PolynomialInLetters& problem) {
  if (problem.terms.empty()) return std::nullopt;
  const std::uint64_t number = content(problem);
  const Monomial letters = monomial_content(problem);
  const auto rest_splits = splits(divided(problem, static_cast<std::int64_t>(number), letters));
  if (!rest_splits) return std::nullopt;
  return *rest_splits || number > 1 || !letters.empty();
}

}  // namespace plindor
