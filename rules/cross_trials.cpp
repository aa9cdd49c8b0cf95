#include "rules/cross_trials.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "rules/divisors.hpp"

namespace plindor {
namespace {

// Where b stands in the order of trying: by size, the positive before the negative.
std::int64_t trying_rank(std::int64_t b) { return 2 * std::llabs(b) + (b < 0 ? 1 : 0); }

// The whole square root of n >= 0 when n is a square.
std::optional<std::int64_t> whole_square_root(std::int64_t n) {
  if (n < 0) return std::nullopt;
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  if (root * root != n) return std::nullopt;
  return root;
}

}  // namespace

CrossTrials::CrossTrials(std::int64_t x_squared, std::int64_t constant)
    : x_squared_(x_squared), constant_(constant) {
  constexpr std::int64_t limit = std::int64_t{1} << 24;
  assert(x_squared >= 1 && x_squared <= limit);
  assert(constant != 0 && std::llabs(constant) <= limit);
  for (const std::uint32_t a : divisors(static_cast<std::uint32_t>(x_squared))) {
    if (std::int64_t{a} * a <= x_squared) split_as_.push_back(a);
  }
  const bool has_equal_split = split_as_.back() * split_as_.back() == x_squared;
  unequal_splits_ = split_as_.size() - (has_equal_split ? 1 : 0);
  constant_divisors_ = divisors(static_cast<std::uint32_t>(std::llabs(constant)));
  if (!has_equal_split) return;
  for (const std::uint32_t m : constant_divisors_) {
    for (const std::int64_t b : {std::int64_t{m}, -std::int64_t{m}}) {
      if (trying_rank(b) <= trying_rank(constant / b)) equal_bs_.push_back(b);
    }
  }
}

std::uint64_t CrossTrials::size() const {
  return unequal_splits_ * trials_per_unequal_split() + equal_bs_.size();
}

std::uint64_t CrossTrials::trials_per_unequal_split() const {
  return 2 * constant_divisors_.size();
}

CrossTrial CrossTrials::operator[](std::uint64_t index) const {
  assert(index < size());
  const std::uint64_t split = index / trials_per_unequal_split();
  const std::uint64_t position = index - split * trials_per_unequal_split();
  std::int64_t b = 0;
  if (split < unequal_splits_) {
    b = constant_divisors_[position / 2];
    if (position % 2 == 1) b = -b;
  } else {
    b = equal_bs_[position];
  }
  const std::int64_t a = split_as_[split];
  return {a, b, x_squared_ / a, constant_ / b};
}

std::optional<std::uint64_t> CrossTrials::first_fit(std::int64_t x_coefficient) const {
  // A fitting b has bd = constant and ad + bc = x_coefficient, so multiplying the second by b
  // gives cb² - x_coefficient·b + a·constant = 0. Its discriminant does not depend on the
  // split, and when it is no square no trial fits at all.
  const auto root = whole_square_root(x_coefficient * x_coefficient - 4 * x_squared_ * constant_);
  if (!root) return std::nullopt;
  for (std::uint64_t split = 0; split < split_as_.size(); ++split) {
    const std::int64_t a = split_as_[split];
    const std::int64_t c = x_squared_ / a;
    std::optional<std::uint64_t> best;
    for (const std::int64_t twice_cb : {x_coefficient + *root, x_coefficient - *root}) {
      if (twice_cb % (2 * c) != 0) continue;
      const std::int64_t b = twice_cb / (2 * c);
      if (b == 0 || constant_ % b != 0 || a * (constant_ / b) + b * c != x_coefficient) continue;
      const std::optional<std::uint64_t> position = position_in_split(split, b);
      if (position && (!best || *position < *best)) best = position;
    }
    if (best) return split * trials_per_unequal_split() + *best;
  }
  return std::nullopt;
}

std::optional<std::uint64_t> CrossTrials::position_in_split(std::uint64_t split,
                                                            std::int64_t b) const {
  if (split < unequal_splits_) {
    const auto m = static_cast<std::uint32_t>(std::llabs(b));
    const auto at = std::lower_bound(constant_divisors_.begin(), constant_divisors_.end(), m);
    assert(at != constant_divisors_.end() && *at == m);
    return 2 * static_cast<std::uint64_t>(at - constant_divisors_.begin()) + (b < 0 ? 1 : 0);
  }
  const auto at = std::lower_bound(equal_bs_.begin(), equal_bs_.end(), b,
                                   [](auto x, auto y) { return trying_rank(x) < trying_rank(y); });
  if (at == equal_bs_.end() || *at != b) return std::nullopt;
  return static_cast<std::uint64_t>(at - equal_bs_.begin());
}

}  // namespace plindor
