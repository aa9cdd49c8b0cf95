#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace plindor {

// One trial of the cross method: the brackets (ax + b)(cx + d).
struct CrossTrial {
  std::int64_t a;
  std::int64_t b;
  std::int64_t c;
  std::int64_t d;
  bool operator==(const CrossTrial&) const = default;
};

// The trials of the cross method for an x-squared coefficient and a constant, in the order they
// are tried: each split a·c of the x-squared coefficient, a ascending and a <= c; within it,
// b through the divisors of the constant by size, each first positive, then negative, with
// d = constant / b. Where a = c, (b, d) is tried only when it comes before (d, b): the two
// give the same brackets in the other order.
class CrossTrials {
 public:
  // `x_squared` is at least 1 and `constant` is not 0; both are at most 2^24 in magnitude.
  CrossTrials(std::int64_t x_squared, std::int64_t constant);

  // How many trials there are.
  std::uint64_t size() const;

  // The trial at `index`, counted from 0 in the order of trying.
  CrossTrial operator[](std::uint64_t index) const;

  // The index of the first trial whose ad + bc is `x_coefficient`, or none when no trial fits.
  std::optional<std::uint64_t> first_fit(std::int64_t x_coefficient) const;

 private:
  std::uint64_t trials_per_unequal_split() const;
  // Where b, a divisor of the constant, stands among the trials of a split; none when the split
  // has a = c and tries b only in the other order.
  std::optional<std::uint64_t> position_in_split(std::uint64_t split, std::int64_t b) const;

  std::int64_t x_squared_;
  std::int64_t constant_;
  std::vector<std::int64_t> split_as_;            // a of each split, ascending
  std::uint64_t unequal_splits_;                  // the splits with a < c, which come first
  std::vector<std::uint32_t> constant_divisors_;  // ascending; b is each, then minus each
  std::vector<std::int64_t> equal_bs_;            // b of each trial of the split with a = c
};

}  // namespace plindor
