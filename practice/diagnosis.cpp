#include "practice/diagnosis.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "practice/quadratic_shape.hpp"

namespace plindor {
namespace {

constexpr std::string_view kIndent = "    ";

std::string text(std::int64_t number) { return std::to_string(number); }

// k with multiple = k·base, a whole number, or nothing.
std::optional<std::int64_t> whole_ratio(const Polynomial& multiple, const Polynomial& base) {
  const auto& m = multiple.coefficients;
  const auto& b = base.coefficients;
  if (b.empty() || m.size() != b.size()) return std::nullopt;
  if (b.back() == -1 && m.back() == INT64_MIN) return std::nullopt;
  if (m.back() % b.back() != 0) return std::nullopt;
  const std::int64_t k = m.back() / b.back();
  for (std::size_t i = 0; i < b.size(); ++i) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(b[i], k, &product) || product != m[i]) return std::nullopt;
  }
  return k;
}

// px+q.
struct LinearFactor {
  std::int64_t p, q;
};

// The answer's two brackets, when it is a number times two factors of degree 1 (one squared
// counts twice): as typed, or with their common factors and signs out.
std::optional<std::array<LinearFactor, 2>> two_brackets(const Answer& answer, bool as_typed) {
  std::vector<LinearFactor> brackets;
  for (const AnswerFactor& factor : answer.factors) {
    if (degree(factor.polynomial) != 1) return std::nullopt;
    const Polynomial bracket = as_typed ? factor.polynomial : primitive_part(factor.polynomial);
    for (int k = 0; k < factor.multiplicity; ++k) {
      if (brackets.size() == 2) return std::nullopt;
      brackets.push_back({bracket.coefficients[1], bracket.coefficients[0]});
    }
  }
  if (brackets.size() != 2) return std::nullopt;
  return std::array{brackets[0], brackets[1]};
}

// The sum-and-product search's terms for (x+r)(x+s) against xx+bx+c.
std::string sum_and_product(std::int64_t r, std::int64_t s, std::int64_t b, std::int64_t c) {
  std::int64_t product = 0, sum = 0;
  if (__builtin_mul_overflow(r, s, &product) || __builtin_add_overflow(r, s, &sum)) return {};
  const std::string pair = std::string(kIndent) + text(r) + " と " + text(s) + " の";
  if (product == c && sum != b) {
    return pair + "積は " + text(c) + " で合っていますが，和は " + text(sum) + " で，" +
           text(b) + " ではありません。";
  }
  if (product != c && sum == b) {
    return pair + "和は " + text(b) + " で合っていますが，積は " + text(product) + " で，" +
           text(c) + " ではありません。";
  }
  if (product != c && sum != b) {
    return pair + "積は " + text(product) + "，和は " + text(sum) + " です。積が " + text(c) +
           "，和が " + text(b) + " になる２数を探します。";
  }
  return {};
}

// The cross method's first step that fails for (px+q)(rx+s) against ax²+bx+c.
std::string cross_method(const std::array<LinearFactor, 2>& brackets, std::int64_t a, std::int64_t b,
                         std::int64_t c) {
  const auto [p, q] = brackets[0];
  const auto [r, s] = brackets[1];
  std::int64_t leading = 0, constant = 0, ps = 0, qr = 0, middle = 0;
  if (__builtin_mul_overflow(p, r, &leading) || __builtin_mul_overflow(q, s, &constant) ||
      __builtin_mul_overflow(p, s, &ps) || __builtin_mul_overflow(q, r, &qr) ||
      __builtin_add_overflow(ps, qr, &middle)) {
    return {};
  }
  const std::string line(kIndent);
  if (leading != a) return line + "x の係数の積は " + text(leading) + " で，" + text(a) + " ではありません。";
  if (constant != c) return line + "数の積は " + text(constant) + " で，" + text(c) + " ではありません。";
  if (middle != b) {
    return line + "たすき掛けの ad+bc は " + text(middle) + " で，" + text(b) + " ではありません。";
  }
  return {};
}

}  // namespace

std::string diagnosis_line(const Polynomial& problem, const Answer& answer,
                           const Polynomial& expansion, const DrillOptions& options) {
  const std::string line(kIndent);
  const auto larger = whole_ratio(expansion, problem);
  if (larger == -1) return line + "符号が全体で逆です。-1 をかけた式になっています。";
  if (const auto lost = whole_ratio(problem, expansion); lost && *lost != 1 && *lost != -1) {
    return line + "数の共通因数 " + text(*lost) + " が抜けています。";
  }
  if (larger && *larger != 0 && *larger != 1) return line + "全体が " + text(*larger) + " 倍になっています。";
  const Polynomial wanted = primitive_part(problem), got = primitive_part(expansion);
  if (is_perfect_square(got) && is_difference_of_squares(wanted)) {
    return line + "aa-bb=(a+b)(a-b) の形です。";
  }
  if (is_difference_of_squares(got) && is_perfect_square(wanted)) {
    return line + "aa+2ab+bb=(a+b)^2 の形です。";
  }
  // The sum and the product of the brackets' numbers once their common factors are out, for
  // the quadratic part of the problem.
  const auto monic = two_brackets(answer, false);
  if (!monic || degree(wanted) != 2) return {};
  const auto& k = wanted.coefficients;
  if (k[2] == 1 && (*monic)[0].p == 1 && (*monic)[1].p == 1) {
    return sum_and_product((*monic)[0].q, (*monic)[1].q, k[1], k[0]);
  }
  // The cross method's steps speak of the x coefficients as typed, so they are named only for
  // brackets typed without a common factor or a leading minus, against the problem divided by
  // the answer's number: 3x(x+8) has x's coefficients 3 and 1, not the 1 and 1 of x(x+8).
  const auto typed = two_brackets(answer, true);
  if (!options.cross_method || !typed) return {};
  for (const LinearFactor& bracket : *typed) {
    if (bracket.p < 0 || content(quadratic(0, bracket.p, bracket.q)) != 1) return {};
  }
  for (const std::int64_t coefficient : problem.coefficients) {
    if (answer.number == 0 || coefficient % answer.number != 0) return {};
  }
  const Polynomial target = divided(problem, answer.number);
  const auto& t = target.coefficients;
  return cross_method(*typed, t[2], t[1], t[0]);
}

}  // namespace plindor
