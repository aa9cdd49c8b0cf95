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

}  // namespace

std::vector<std::uint32_t> divisors(std::uint32_t n) {
  assert(n >= 1 && n <= 4096U * 4096U);
  // The divisors known before a prime, times a power of it, are again in order, so merging them
  // in keeps the list in order: cheaper than sorting it at the end, which took most of the time.
  std::vector<std::uint32_t> result{1};
  std::vector<std::uint32_t> times_power;
  std::vector<std::uint32_t> merged;
  const auto multiply_in = [&](std::uint32_t prime, std::uint32_t& rest) {
    times_power = result;
    for (; rest % prime == 0; rest /= prime) {
      for (std::uint32_t& d : times_power) d *= prime;
      merged.resize(result.size() + times_power.size());
      std::merge(result.begin(), result.end(), times_power.begin(), times_power.end(),
                 merged.begin());
      result.swap(merged);
    }
  };
  for (const std::uint32_t p : kPrimes) {
    if (p * p > n) break;
    if (n % p == 0) multiply_in(p, n);
  }
  if (n > 1) multiply_in(n, n);
  return result;
}

}  // namespace plindor
