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
  std::vector<std::uint32_t> result{1};
  for (const std::uint32_t p : kPrimes) {
    if (p * p > n) break;
    if (n % p != 0) continue;
    const std::size_t known = result.size();
    for (std::uint32_t power = 1; n % p == 0; n /= p) {
      power *= p;
      for (std::size_t i = 0; i < known; ++i) result.push_back(result[i] * power);
    }
  }
  if (n > 1) {
    const std::size_t known = result.size();
    for (std::size_t i = 0; i < known; ++i) result.push_back(result[i] * n);
  }
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace plindor
