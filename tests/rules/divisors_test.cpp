#include "rules/divisors.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace plindor {
namespace {

constexpr std::uint64_t kLargest = 1U << 24;

// The divisors of n by plain trial division.
std::vector<std::uint32_t> plain_divisors(std::uint32_t n) {
  std::vector<std::uint32_t> small, large;
  for (std::uint32_t d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    small.push_back(d);
    if (d * d != n) large.push_back(n / d);
  }
  small.insert(small.end(), large.rbegin(), large.rend());
  return small;
}

void expect_divisors_of(std::uint32_t n) {
  SCOPED_TRACE(n);
  const std::vector<std::uint32_t> expected = plain_divisors(n);
  EXPECT_EQ(divisors(n), expected);
  std::vector<std::uint32_t> any_order = divisors_in_any_order(n);
  std::sort(any_order.begin(), any_order.end());
  EXPECT_EQ(any_order, expected);
}

TEST(Divisors, MatchPlainTrialDivision) {
  for (const std::uint32_t n : {1U, 2U, 12U, 97U, 4096U, 4093U * 4093U, 4093U * 4091U, 16777213U,
                                16777215U, 16777216U, 14348907U}) {
    expect_divisors_of(n);
  }
}

// Every number with more divisors than all below it is 2^a·3^b·5^c·... with a >= b >= c >= ...,
// so trying all such numbers up to the limit tries the ones with the most divisors.
TEST(Divisors, NumbersRichestInDivisorsUpToTheLimit) {
  constexpr std::uint32_t primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23};
  std::size_t tried = 0;
  std::size_t most = 0;
  const std::function<void(std::uint64_t, std::size_t, int)> extend =
      [&](std::uint64_t n, std::size_t next_prime, int highest_exponent) {
        if (n > 1) {
          expect_divisors_of(static_cast<std::uint32_t>(n));
          most = std::max(most, divisors(static_cast<std::uint32_t>(n)).size());
          ++tried;
        }
        if (next_prime == std::size(primes)) return;
        std::uint64_t power = n;
        for (int exponent = 1; exponent <= highest_exponent; ++exponent) {
          power *= primes[next_prime];
          if (power > kLargest) return;
          extend(power, next_prime + 1, exponent);
        }
      };
  extend(1, 0, 24);
  EXPECT_GT(tried, 100U);
  // 14414400 = 2^6·3^2·5^2·7·11·13 is among them.
  EXPECT_EQ(most, 504U);
}

}  // namespace
}  // namespace plindor
