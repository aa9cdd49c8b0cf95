/*
 * Turns the outcome of a pass into a common factor and a list of sums that multiply to the answer.
 * The kind of answer decides which sums are added after those already in the caller's list.
 * product_form runs the same steps on an empty list.
 */
#include "drill/product_form.hpp"

#include <cstdint>

#include "analysis/letter_reader.hpp"
#include "dialogue/expression_text.hpp"
#include "rules/cubes.hpp"

namespace plindor {
namespace {

// The bracket's terms put at the end of `factors`. Each made where it is kept, the list too: one
// made apart, a byte or a word at a time, and copied at once would be read back before it is
// all written.
void append_bracket_terms(std::vector<std::vector<Term>>& factors, const Bracket& bracket,
                          const Letters& letters) {
  std::vector<Term>& terms = factors.emplace_back();
  terms.reserve(2);
  // A zero number gives no term, so main 1 with rest 0 becomes the single term x.
  if (bracket.main != 0) {
    Term& main = terms.emplace_back();
    main.number = bracket.main;
    main.letters.power(letters.main) = 1;
  }
  if (bracket.rest.number != 0) {
    Term& rest = terms.emplace_back();
    rest.number = bracket.rest.number;
    // Without a second letter the rest stays a plain number and its power is not read.
    if (letters.second != '\0') {
      rest.letters.power(letters.second) = static_cast<std::uint8_t>(bracket.rest.power);
    }
  }
}

}  // namespace

CommonFactor append_product_form(const WorkingState& state, const Factorisation& answer,
                                 std::vector<std::vector<Term>>& factors) {
  // A copy, so that raising a power below leaves the state unchanged.
  CommonFactor factor = state.common_factor;
  const Letters& letters = state.letters;
  switch (answer.kind) {
    case AnswerKind::letter_and_bracket:
      // With common factor 2, x(x+3) gives 2x here and the one sum x+3.
      ++factor.letters.power(letters.main);
      append_bracket_terms(factors, answer.first, letters);
      break;
    case AnswerKind::two_brackets:
    case AnswerKind::cross_brackets:
      factors.reserve(factors.size() + 2);
      append_bracket_terms(factors, answer.first, letters);
      append_bracket_terms(factors, answer.second, letters);
      break;
    case AnswerKind::square:
      factors.reserve(factors.size() + 2);
      append_bracket_terms(factors, answer.first, letters);
      // The square is spelled out as two equal sums: (x+3)² adds x+3 twice.
      factors.push_back(factors.back());
      break;
    case AnswerKind::cube_brackets:
      factors.reserve(factors.size() + 2);
      append_bracket_terms(factors, answer.first, letters);
      // Worked out from the first bracket alone; answer.second is not read.
      factors.push_back(quadratic_terms(quadratic_of_cubes(answer.first), letters));
      break;
    case AnswerKind::polynomial_factors:
      factors.insert(factors.end(), answer.factors.begin(), answer.factors.end());
      break;
    case AnswerKind::factor_and_rest:
      // The rest is read into terms and added as one sum.
      factors.push_back(read_letter_terms(answer.rest).terms);
      break;
  }
  return factor;
}

ProductForm product_form(const WorkingState& state, const Factorisation& answer) {
  ProductForm form;
  form.factor = append_product_form(state, answer, form.factors);
  return form;
}

}  // namespace plindor
