#include "practice/judgement.hpp"

#include <cstdint>
#include <string>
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

// The judgement of an answer whose length is within the cap.
Judgement judge_within_cap(const Polynomial& problem, std::string_view typed,
                           const DrillOptions& options) {
  if (says_cannot(typed)) return judge_cannot(problem);
  if (auto roots = roots_line(problem, typed)) return {Verdict::other_form, std::move(*roots)};
  if (const auto sides = equation_sides(typed)) {
    const auto equals = [&](std::string_view side, const Polynomial& value) {
      const AnswerReading reading = read_answer(side);
      return reading.error.empty() && multiply_out(reading.answer) == value;
    };
    if (equals(sides->right, Polynomial{})) {
      Judgement judgement = judge_product(problem, sides->left, options);
      judgement.note = "    「=0」はつけずに答えます。";
      return judgement;
    }
    // The problem written before its factorisation, as the drill's answer line has it, or
    // after it; with both sides equal to it, the one judged right if either is.
    const bool left_is_problem = equals(sides->left, problem);
    const bool right_is_problem = equals(sides->right, problem);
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

}  // namespace plindor
