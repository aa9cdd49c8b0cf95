/*
 * Classifies problems by what they practise and maps the kinds to their names and drill switches.
 * A problem in x is classed from its coefficients, one in letters from the finished drill pass; in
 * both, the tests run in order and the first that fits decides, so moving one changes the kinds
 * given. The switches over the kinds have no default, which lets a compiler that checks for it
 * report a kind left out.
 */
#include "practice/problem_kind.hpp"

#include "practice/judgement.hpp"
#include "practice/quadratic_shape.hpp"

namespace plindor {

std::string_view kind_name(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::common_x_factor:
      return "x の共通因数";
    case ProblemKind::difference_of_squares:
      return "２乗の差";
    case ProblemKind::perfect_square:
      return "完全平方式";
    case ProblemKind::sum_and_product:
      return "和と積";
    case ProblemKind::numeric_factor:
      return "数の共通因数";
    case ProblemKind::no_factorisation:
      return "因数分解できない式";
    case ProblemKind::cross_method:
      return "たすき掛け";
    case ProblemKind::other_letter:
      return "x 以外の文字";
    case ProblemKind::two_letters:
      return "２つの文字";
    case ProblemKind::letter_common_factor:
      return "文字の共通因数";
    case ProblemKind::common_factor_alone:
      return "共通因数だけ";
    case ProblemKind::substitution:
      return "置き換え";
    case ProblemKind::grouping:
      return "組み合わせ";
    case ProblemKind::cubes:
      return "３乗の公式";
  }
  // Reached only for a value that no case names.
  return {};
}

KindSwitch kind_switch(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::cross_method:
      return KindSwitch::cross_method;
    case ProblemKind::other_letter:
    case ProblemKind::two_letters:
    case ProblemKind::letter_common_factor:
    case ProblemKind::common_factor_alone:
    case ProblemKind::substitution:
    case ProblemKind::grouping:
    case ProblemKind::cubes:
      return KindSwitch::letters;
    case ProblemKind::common_x_factor:
    case ProblemKind::difference_of_squares:
    case ProblemKind::perfect_square:
    case ProblemKind::sum_and_product:
    case ProblemKind::numeric_factor:
    case ProblemKind::no_factorisation:
      break;
  }
  return KindSwitch::none;
}

// These names must stay distinct, since kind_of_list_name takes the first kind whose name is
// equal.
std::string_view kind_list_name(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::common_x_factor:
      return "x";
    case ProblemKind::difference_of_squares:
      return "difference";
    case ProblemKind::perfect_square:
      return "square";
    case ProblemKind::sum_and_product:
      return "sum-product";
    case ProblemKind::numeric_factor:
      return "common";
    case ProblemKind::no_factorisation:
      return "none";
    case ProblemKind::cross_method:
      return "cross";
    case ProblemKind::other_letter:
      return "letter";
    case ProblemKind::two_letters:
      return "two-letters";
    case ProblemKind::letter_common_factor:
      return "letter-factor";
    case ProblemKind::common_factor_alone:
      return "factor-alone";
    case ProblemKind::substitution:
      return "substitution";
    case ProblemKind::grouping:
      return "grouping";
    case ProblemKind::cubes:
      return "cubes";
  }
  return {};
}

bool set_by_default(ProblemKind kind) { return kind != ProblemKind::cubes; }

std::optional<ProblemKind> kind_of_list_name(std::string_view name) {
  // Compares exactly, case included, so "Cross" finds nothing; a kind absent from kEveryKind
  // cannot be found by its name.
  for (const ProblemKind kind : kEveryKind) {
    if (kind_list_name(kind) == name) return kind;
  }
  return std::nullopt;
}

ProblemKind kind_of_problem(const Polynomial& quadratic) {
  if (!factorises_over_integers(quadratic)) return ProblemKind::no_factorisation;
  // A factor of -1 counts too: -xx+5x-6 is a numeric_factor, as is 2xx+8x+6, though xx+4x+3, which
  // is left of it, alone would be sum_and_product.
  if (signed_content(quadratic) != 1) return ProblemKind::numeric_factor;
  const auto& k = quadratic.coefficients;
  if (k[0] == 0) return ProblemKind::common_x_factor;
  // The polynomial is known to factorise here, so a missing x term leaves a difference of squares,
  // as in 4xx-9.
  if (k[1] == 0) return ProblemKind::difference_of_squares;
  // Comes before the test of the leading coefficient, which would put xx+6x+9 under
  // sum_and_product and 4xx+12x+9 under cross_method.
  if (is_perfect_square(quadratic)) return ProblemKind::perfect_square;
  if (k[2] == 1) return ProblemKind::sum_and_product;
  return ProblemKind::cross_method;
}

}  // namespace plindor

namespace plindor {

ProblemKind kind_of_letter_problem(const WorkingState& pass) {
  const auto* answer = std::get_if<Factorisation>(&pass.outcome);
  // The pass ended in a failure; check_letter_problem keeps such a problem only after finding that
  // the polynomial does not factorise.
  if (answer == nullptr) return ProblemKind::no_factorisation;
  // The factors of four terms, or those of a new letter's expression with the group put back.
  if (answer->kind == AnswerKind::polynomial_factors) {
    return pass.terms == 4 ? ProblemKind::grouping : ProblemKind::substitution;
  }
  if (answer->kind == AnswerKind::cube_brackets) return ProblemKind::cubes;
  if (answer->kind == AnswerKind::factor_and_rest) return ProblemKind::common_factor_alone;
  // Letters go before numbers: a common factor of 3 times a letter is classed by the letter.
  if (!pass.common_factor.letters.empty()) return ProblemKind::letter_common_factor;
  if (pass.common_factor.number != 1) return ProblemKind::numeric_factor;
  return pass.letters.second == '\0' ? ProblemKind::other_letter : ProblemKind::two_letters;
}

}  // namespace plindor
