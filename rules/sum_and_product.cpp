#include "rules/sum_and_product.hpp"

#include <cmath>

#include "dialogue/expression_text.hpp"
#include "dialogue/line_text.hpp"
#include "rules/divisor_pairs.hpp"
#include "rules/fixed_point.hpp"

namespace plindor {
namespace {

// True when `sum`, the double nearest to a + b, is a + b exactly. With |big| >= |small|,
// sum - big is computed exactly (Dekker's Fast2Sum), so it is `small` only when nothing was
// rounded off.
bool is_exact_sum(double a, double b, double sum) {
  const bool a_is_bigger = std::fabs(a) >= std::fabs(b);
  return sum - (a_is_bigger ? a : b) == (a_is_bigger ? b : a);
}

}  // namespace

Outcome search_sum_and_product(const Coefficients& coefficients, const Letters& letters,
                               Screen& screen) {
  screen.pause("次にxx+(a+b)x+ab=(x+a)(x+b)の公式の利用を考えます。", LineEnd::ended);
  if (coefficients[0].number != 1) {
    screen.print("    " + full_width_capital(letters.main) + "の係数が１ではないので、",
                 LineEnd::ended);
    return Failure{FailureReason::square_term_not_one};
  }
  const float middle = coefficients[1].number;
  // The constant's power of the second letter is shared by the two numbers' as one each.
  const int power = coefficients[2].power / 2;
  float AA = 0;
  float BB = 0;
  for (const DivisorPair& pair : divisor_pairs(coefficients[2].number)) {
    // The sum can leave the range of 32-bit whole numbers, so it is not stored.
    const double sum = pair.first + pair.second;
    const bool sum_is_exact = is_exact_sum(pair.first, pair.second, sum);
    LineText line;
    line.add("   ");
    add_coefficient_item(line, {static_cast<float>(pair.first), power}, letters.second);
    add_coefficient_item(line, {static_cast<float>(pair.second), power}, letters.second);
    line.add("の積で，  和は  ");
    if (sum_is_exact) {
      add_coefficient_item(line, sum, power, letters.second);
    } else {
      // A sum that a double cannot hold (1 + 2^-53) is no 32-bit number either, so it never
      // matches; it is printed from its exact value.
      line.add((FixedPoint(pair.first) + FixedPoint(pair.second)).text());
      if (power != 0) line.add(std::string_view(&letters.second, 1));
      line.add(" ");
    }
    if (sum_is_exact && middle == sum) {
      // Both numbers of a pair are 32-bit numbers (divisor_pairs), so they are stored exactly.
      AA = static_cast<float>(pair.first);
      BB = static_cast<float>(pair.second);
      line.add("  ○");
    } else {
      line.add("  ×");
    }
    screen.print(line.text(), LineEnd::ended);
  }
  if (AA == 0) {
    screen.print("    すべて × なので、", LineEnd::open);
    return Failure{FailureReason::no_pair_fits};
  }
  return Factorisation{.kind = AnswerKind::two_brackets,
                       .first = {1, {AA, power}},
                       .second = {1, {BB, power}},
                       .rest = {},
                       .factors = {}};
}

}  // namespace plindor
