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

// A trial that fits, and where it stands in the order of trying, counted from 0.
struct CrossFit {
  std::uint64_t index;
  CrossTrial trial;
  bool operator==(const CrossFit&) const = default;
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

  // The first `count` trials in the order of trying; `count` is at most size().
  std::vector<CrossTrial> first(std::uint64_t count) const;

  // The first trial whose ad + bc is `x_coefficient`, or none when no trial fits.
  std::optional<CrossFit> first_fit(std::int64_t x_coefficient) const;

 private:
  std::uint64_t trials_per_unequal_split() const;
  // True when the split with a = c tries b: (b, d) comes before (d, b).
  bool tried_in_equal_split(std::int64_t b) const;
  // Where b, a divisor of the constant, stands among the trials of its split.
  std::uint64_t position_in_split(bool equal_split, std::int64_t b) const;

  std::int64_t x_squared_;
  std::int64_t constant_;
  // Only the first trials are listed, so the divisors are kept in any order and only as many
  // as those need are put in order: sorting them all cost more than the rest of the search.
  std::vector<std::uint32_t> split_as_;           // a of each split, in any order
  std::vector<std::uint32_t> constant_divisors_;  // in any order; b is each, then minus each
  bool has_equal_split_ = false;
  std::uint64_t equal_split_trials_ = 0;
};

}  // namespace plindor
