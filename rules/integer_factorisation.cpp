#include "rules/integer_factorisation.hpp"

#include <cassert>
#include <cstdint>

#include "dialogue/number_text.hpp"
#include "rules/square_root.hpp"

namespace plindor {

bool has_integer_factorisation(const Coefficients& coefficients) {
  const auto whole = [&](std::size_t slot) {
    assert(is_whole(coefficients[slot].number));
    return static_cast<std::int64_t>(coefficients[slot].number);
  };
  const std::int64_t a = whole(0), b = whole(1), c = whole(2);
  assert(a != 0);
  // Each at most 2^24 in magnitude: the discriminant is below 2^51, exact in double.
  return exact_square_root(static_cast<double>(b * b - 4 * a * c)).has_value();
}

}  // namespace plindor
