#include "rules/divisor_pairs.hpp"

#include <cassert>
#include <cmath>
#include <cstdint>

#include "rules/divisors.hpp"

namespace plindor {
namespace {

std::vector<DivisorPair> whole_constant_pairs(double constant) {
  const auto H = static_cast<std::uint32_t>(std::fabs(constant));
  const std::vector<std::uint32_t> ds = divisors(H);
  std::vector<DivisorPair> pairs;
  pairs.reserve(ds.size() + 1);  // a square's root pairs with itself in both lists
  // Each d divides H, so constant / d is a whole number below 2^24: exact, as is d·d < 2^48.
  if (constant < 0) {
    // Every negative candidate is the partner of a positive one met before.
    for (auto d = ds.rbegin(); d != ds.rend(); ++d) pairs.push_back({1.0 * *d, constant / *d});
    return pairs;
  }
  // A positive candidate d pairs with H / d; the smaller of the two is met as a partner.
  for (auto d = ds.rbegin(); d != ds.rend(); ++d) {
    if (1.0 * *d * *d >= H) pairs.push_back({1.0 * *d, constant / *d});
  }
  for (const std::uint32_t d : ds) {
    if (1.0 * d * d <= H) pairs.push_back({-1.0 * d, -constant / d});
  }
  return pairs;
}

// H = a / 2^k with a odd and k >= 1. A candidate H - j divides the constant only when it is
// ±H / n for a divisor n of a, and H - H/n = (a/n)(n-1) / 2^k is whole only when n ≡ 1 (mod 2^k);
// likewise -H/n needs n ≡ -1 (mod 2^k). Partners are whole, candidates are not, so no
// candidate is ever skipped as a partner met before.
std::vector<DivisorPair> fractional_constant_pairs(double constant) {
  const double H = std::fabs(constant);
  double scaled = H;
  int k = 0;
  while (scaled != std::floor(scaled)) {
    scaled *= 2;
    ++k;
  }
  assert(k >= 1 && scaled < 16777216.0 * 2);
  const std::vector<std::uint32_t> ns = divisors(static_cast<std::uint32_t>(scaled));
  // Any modulus above every divisor leaves only n = 1 for the positive candidates.
  const std::uint64_t modulus = k < 40 ? std::uint64_t{1} << k : std::uint64_t{1} << 40;
  const double sign = constant < 0 ? -1 : 1;
  // H / n = (scaled / n) / 2^k with a whole scaled / n below 2^24: exact, and a 32-bit number.
  std::vector<DivisorPair> pairs;
  pairs.reserve(2 * ns.size());
  for (const std::uint32_t n : ns) {
    if (n % modulus == 1) pairs.push_back({H / n, sign * n});
  }
  for (auto n = ns.rbegin(); n != ns.rend(); ++n) {
    if ((*n + std::uint64_t{1}) % modulus == 0) pairs.push_back({-H / *n, -sign * *n});
  }
  return pairs;
}

}  // namespace

std::vector<DivisorPair> divisor_pairs(float constant) {
  assert(constant != 0 && std::isfinite(constant));
  const double c = constant;
  return c == std::floor(c) ? whole_constant_pairs(c) : fractional_constant_pairs(c);
}

}  // namespace plindor
