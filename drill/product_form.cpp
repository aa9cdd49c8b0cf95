#include "drill/product_form.hpp"

#include <cstdint>

#include "analysis/letter_reader.hpp"
#include "dialogue/expression_text.hpp"
#include "rules/cubes.hpp"

namespace plindor {
namespace {

std::vector<Term> bracket_terms(const Bracket& bracket, const Letters& letters) {
  std::vector<Term> terms;
  terms.reserve(2);
  Term main{bracket.main, {}};
  main.letters.power(letters.main) = 1;
  if (main.number != 0) terms.push_back(main);
  Term rest{bracket.rest.number, {}};
  if (letters.second != '\0') {
    rest.letters.power(letters.second) = static_cast<std::uint8_t>(bracket.rest.power);
  }
  if (rest.number != 0) terms.push_back(rest);
  return terms;
}

}  // namespace

ProductForm product_form(const WorkingState& state, const Factorisation& answer) {
  ProductForm form{state.common_factor, {}};
  const Letters& letters = state.letters;
  switch (answer.kind) {
    case AnswerKind::letter_and_bracket:
      ++form.factor.letters.power(letters.main);
      form.factors.push_back(bracket_terms(answer.first, letters));
      break;
    case AnswerKind::two_brackets:
    case AnswerKind::cross_brackets:
      form.factors.reserve(2);
      form.factors.push_back(bracket_terms(answer.first, letters));
      form.factors.push_back(bracket_terms(answer.second, letters));
      break;
    case AnswerKind::square:
      form.factors.reserve(2);
      form.factors.push_back(bracket_terms(answer.first, letters));
      form.factors.push_back(form.factors.front());
      break;
    case AnswerKind::cube_brackets:
      form.factors.reserve(2);
      form.factors.push_back(bracket_terms(answer.first, letters));
      form.factors.push_back(quadratic_terms(quadratic_of_cubes(answer.first), letters));
      break;
    case AnswerKind::polynomial_factors:
      form.factors = answer.factors;
      break;
    case AnswerKind::factor_and_rest:
      form.factors.push_back(read_letter_terms(answer.rest).terms);
      break;
  }
  return form;
}

}  // namespace plindor
