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
  }
  return {};
}

ProblemKind kind_of_problem(const Polynomial& quadratic) {
  if (!factorises_over_integers(quadratic)) return ProblemKind::no_factorisation;
  if (signed_content(quadratic) != 1) return ProblemKind::numeric_factor;
  const auto& k = quadratic.coefficients;
  if (k[0] == 0) return ProblemKind::common_x_factor;
  if (k[1] == 0) return ProblemKind::difference_of_squares;
  if (is_perfect_square(quadratic)) return ProblemKind::perfect_square;
  if (k[2] == 1) return ProblemKind::sum_and_product;
  return ProblemKind::cross_method;
}

}  // namespace plindor

namespace plindor {

ProblemKind kind_of_letter_problem(const WorkingState& pass) {
  const auto* answer = std::get_if<Factorisation>(&pass.outcome);
  if (answer == nullptr) return ProblemKind::no_factorisation;
  if (answer->kind == AnswerKind::factor_and_rest) return ProblemKind::common_factor_alone;
  if (!pass.common_factor.letters.empty()) return ProblemKind::letter_common_factor;
  if (pass.common_factor.number != 1) return ProblemKind::numeric_factor;
  return pass.letters.second == '\0' ? ProblemKind::other_letter : ProblemKind::two_letters;
}

}  // namespace plindor
