#include "rules/cross_trials.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "rules/divisors.hpp"
#include "rules/square_root.hpp"

namespace plindor {
namespace {

// Where b stands in the order of trying: by size, the positive before the negative.
std::int64_t trying_rank(std::int64_t b) { return 2 * std::llabs(b) + (b < 0 ? 1 : 0); }

// The first `count` elements of `values` in ascending order.
std::vector<std::uint32_t> smallest(std::vector<std::uint32_t> values, std::size_t count) {
  count = std::min(count, values.size());
  std::partial_sort(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count),
                    values.end());
  values.resize(count);
  return values;
}

}  // namespace

CrossTrials::CrossTrials(std::int64_t x_squared, std::int64_t constant)
    : x_squared_(x_squared), constant_(constant) {
  constexpr std::int64_t limit = std::int64_t{1} << 24;
  assert(x_squared >= 1 && x_squared <= limit);
  assert(constant != 0 && std::llabs(constant) <= limit);
  for (const std::uint32_t a : divisors_in_any_order(static_cast<std::uint32_t>(x_squared))) {
    if (std::int64_t{a} * a > x_squared) continue;
    split_as_.push_back(a);
    has_equal_split_ = has_equal_split_ || std::int64_t{a} * a == x_squared;
  }
  constant_divisors_ = divisors_in_any_order(static_cast<std::uint32_t>(std::llabs(constant)));
  if (!has_equal_split_) return;
  for (const std::uint32_t m : constant_divisors_) {
    equal_split_trials_ += tried_in_equal_split(m) + tried_in_equal_split(-std::int64_t{m});
  }
}

std::uint64_t CrossTrials::size() const {
  const std::uint64_t unequal_splits = split_as_.size() - (has_equal_split_ ? 1 : 0);
  return unequal_splits * trials_per_unequal_split() + equal_split_trials_;
}

std::uint64_t CrossTrials::trials_per_unequal_split() const {
  return 2 * constant_divisors_.size();
}

bool CrossTrials::tried_in_equal_split(std::int64_t b) const {
  return trying_rank(b) <= trying_rank(constant_ / b);
}

std::vector<CrossTrial> CrossTrials::first(std::uint64_t count) const {
  assert(count <= size());
  const std::uint64_t per_split = trials_per_unequal_split();
  const std::uint64_t splits_used = count / per_split + 1;
  // The split with a = c leaves some b out, so its trials may reach further into the divisors.
  const bool reaches_equal_split = has_equal_split_ && count > (split_as_.size() - 1) * per_split;
  const std::vector<std::uint32_t> as = smallest(split_as_, splits_used);
  const std::vector<std::uint32_t> ms =
      smallest(constant_divisors_, reaches_equal_split ? constant_divisors_.size() : count / 2 + 1);
  std::vector<CrossTrial> trials;
  trials.reserve(count);
  for (std::size_t split = 0; trials.size() < count; ++split) {
    const std::int64_t a = as[split];
    const std::int64_t c = x_squared_ / a;
    for (std::size_t i = 0; i < ms.size() && trials.size() < count; ++i) {
      for (const std::int64_t b : {std::int64_t{ms[i]}, -std::int64_t{ms[i]}}) {
        if (trials.size() == count || (a == c && !tried_in_equal_split(b))) continue;
        trials.push_back({a, b, c, constant_ / b});
      }
    }
  }
  return trials;
}

std::uint64_t CrossTrials::position_in_split(bool equal_split, std::int64_t b) const {
  std::uint64_t before = 0;
  for (const std::uint32_t m : constant_divisors_) {
    for (const std::int64_t other : {std::int64_t{m}, -std::int64_t{m}}) {
      if (trying_rank(other) >= trying_rank(b)) continue;
      before += !equal_split || tried_in_equal_split(other);
    }
  }
  return before;
}

std::optional<CrossFit> CrossTrials::first_fit(std::int64_t x_coefficient) const {
  // A fitting b has bd = constant and ad + bc = x_coefficient, so multiplying the second by b
  // gives cb² - x_coefficient·b + a·constant = 0. Its discriminant does not depend on the
  // split, and when it is no square no trial fits at all. With every number at most 2^24 in
  // magnitude, every product and sum here is below 2^51: exact in 64 bits and in double.
  const auto exact_root = exact_square_root(
      static_cast<double>(x_coefficient * x_coefficient - 4 * x_squared_ * constant_));
  if (!exact_root) return std::nullopt;
  const auto root = static_cast<std::int64_t>(*exact_root);
  std::optional<CrossFit> best;
  for (const std::uint32_t split_a : split_as_) {
    const std::int64_t a = split_a;
    const std::int64_t c = x_squared_ / a;
    for (const std::int64_t twice_cb : {x_coefficient + root, x_coefficient - root}) {
      if (twice_cb % (2 * c) != 0) continue;
      const std::int64_t b = twice_cb / (2 * c);
      if (b == 0 || constant_ % b != 0 || a * (constant_ / b) + b * c != x_coefficient) continue;
      if (a == c && !tried_in_equal_split(b)) continue;
      if (best && a > best->trial.a) continue;
      const auto splits_before = static_cast<std::uint64_t>(std::count_if(
          split_as_.begin(), split_as_.end(), [a](std::uint32_t x) { return x < a; }));
      const std::uint64_t index =
          splits_before * trials_per_unequal_split() + position_in_split(a == c, b);
      if (!best || index < best->index) best = CrossFit{index, {a, b, c, constant_ / b}};
    }
  }
  return best;
}

}  // namespace plindor
