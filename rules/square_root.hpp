#pragma once

#include <cmath>
#include <optional>

#include "dialogue/working_state.hpp"

namespace plindor {

// The square root of `value` when it has an exact one: a whole root of a whole number (below
// 2^53), or a binary-fraction root of a 32-bit value such as 1.5 of 2.25. Rounding alone would
// let a value that is no square pass, such as 4194304.5 whose root rounds to 2048 in 32 bits.
// Inline: the rules ask it of many numbers, and an optional returned from a call out of line
// is made in memory and read back at once.
inline std::optional<double> exact_square_root(double value) {
  if (!(value >= 0)) return std::nullopt;
  // The square root is correctly rounded, so it is the exact root whenever one is a double;
  // the fused multiply-add then tells without rounding whether its square is the value.
  const double root = std::sqrt(value);
  if (std::fma(root, root, -value) != 0) return std::nullopt;
  return root;
}

// The root r·m of a term sign·(r·m)², r > 0: the exact root of its number, and its letters to
// half their powers, with the term's sign; nothing when the number or a power is no square.
struct SignedRoot {
  float sign;
  Term root;
};
inline std::optional<SignedRoot> signed_root(const Term& term) {
  // Eight powers at a time: none with its lowest bit set, and each halved by a shift, which
  // moves into a power's top bit the lowest bit of the next, 0.
  const auto w = term.letters.words();
  if (((w[0] | w[1] | w[2] | w[3]) & 0x0101010101010101ULL) != 0) return std::nullopt;
  const auto number = exact_square_root(std::fabs(term.number));
  if (!number) return std::nullopt;
  SignedRoot found{term.number < 0 ? -1.0f : 1.0f, Term{static_cast<float>(*number), {}}};
  found.root.letters.set_words({w[0] >> 1, w[1] >> 1, w[2] >> 1, w[3] >> 1});
  return found;
}

}  // namespace plindor
