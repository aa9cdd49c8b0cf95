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
  std::vector<std::uint32_t> result{1};
  std::vector<std::uint32_t> times_power;
  std::vector<std::uint32_t> merged;
  factorise(n, [&](std::uint32_t prime, int exponent) {
    times_power = result;
    for (int i = 0; i < exponent; ++i) {
      for (std::uint32_t& d : times_power) d *= prime;
      merged.resize(result.size() + times_power.size());
      std::merge(result.begin(), result.end(), times_power.begin(), times_power.end(),
                 merged.begin());
      result.swap(merged);
    }
  });
  return result;
}

std::vector<std::uint32_t> divisors_in_any_order(std::uint32_t n) {
  std::vector<std::uint32_t> result{1};
  result.reserve(448);  // the most divisors of any number up to 2^24; growing cost more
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
