#pragma once

#include <vector>

namespace plindor {

// Two numbers whose product is the constant; `first` is the candidate that found the pair.
struct DivisorPair {
  double first;
  double second;
  bool operator==(const DivisorPair&) const = default;
};

// Every pair of numbers with the product `constant` whose second number is whole, in the order
// of a walk over the candidates constant's magnitude H, H - 1, ... down to -H that lists a pair
// at the first of its numbers it meets. For a whole constant: a negative one gives (d, c/d)
// for each divisor d from H down to 1; a positive one the positive pairs, larger number first,
// then the negative pairs, the one nearer 0 first. `constant` is a non-zero 32-bit value, and
// both numbers of every pair are 32-bit values too, computed exactly.
std::vector<DivisorPair> divisor_pairs(float constant);

}  // namespace plindor
