#include "rules/divisors.hpp"

#include <algorithm>
#include <array>
#include <cassert>

namespace plindor {
namespace {

// The primes up to 4096, enough to factorise any 24-bit number by trial division.
constexpr auto kPrimes = [] {
  constexpr int limit = 4096;
  std::array<bool, limit + 1> composite{};
  std::array<std::uint16_t, 564> primes{};
  std::size_t count = 0;
  for (int n = 2; n <= limit; ++n) {
    if (composite[n]) continue;
    primes[count++] = static_cast<std::uint16_t>(n);
    for (int m = n * n; m <= limit; m += n) composite[m] = true;
  }
  return primes;
}();

// The most divisors of any number up to 2^24 (14414400 = 2^6·3^2·5^2·7·11·13 has them).
constexpr std::size_t kMostDivisors = 504;

// Calls take(prime, exponent) for each prime factor of n, the smallest first.
template <typename Take>
void factorise(std::uint32_t n, Take take) {
  assert(n >= 1 && n <= 4096U * 4096U);
  for (const std::uint32_t p : kPrimes) {
    if (p * p > n) break;
    if (n % p != 0) continue;
    int exponent = 0;
    for (; n % p == 0; n /= p) ++exponent;
    take(p, exponent);
  }
  if (n > 1) take(n, 1);
}

}  // namespace

std::vector<std::uint32_t> divisors(std::uint32_t n) {
  // The divisors known before a prime, times a power of it, are again in order, so merging them
  // in keeps the list in order: cheaper than sorting it at the end, which took most of the time.
  // The lists are built on the stack: the allocations alone cost as much as the small cases.
  std::array<std::uint32_t, kMostDivisors> known, times_power, merged;
  known[0] = 1;
  std::size_t count = 1;
  factorise(n, [&](std::uint32_t prime, int exponent) {
    const std::size_t before = count;  // the divisors without this prime
    std::copy_n(known.begin(), before, times_power.begin());
    for (int i = 0; i < exponent; ++i) {
      for (std::size_t j = 0; j < before; ++j) times_power[j] *= prime;
      std::merge(known.begin(), known.begin() + count, times_power.begin(),
                 times_power.begin() + before, merged.begin());
      count += before;
      std::copy_n(merged.begin(), count, known.begin());
    }
  });
  return {known.begin(), known.begin() + count};
}

std::vector<std::uint32_t> divisors_in_any_order(std::uint32_t n) {
  std::vector<std::uint32_t> result{1};
  result.reserve(kMostDivisors);  // growing cost more
  factorise(n, [&](std::uint32_t prime, int exponent) {
    const std::size_t known = result.size();
    std::uint32_t power = 1;
    for (int i = 0; i < exponent; ++i) {
      power *= prime;
      for (std::size_t j = 0; j < known; ++j) result.push_back(result[j] * power);
    }
  });
  return result;
}

}  // namespace plindor
