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
