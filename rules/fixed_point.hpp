#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plindor {

// A binary fixed-point number n / 2^149 with a whole n of 192 bits (two's complement), so its
// magnitude stays below 2^42. It holds every 32-bit number of the coefficients' range (at most
// 2^24 in magnitude, fractions down to 2^-149, the finest a 32-bit number has) and the exact
// sum of any two of them, where a double rounds 1 + 2^-53 to 1.
class FixedPoint {
 public:
  FixedPoint() = default;
  // The exact value of `value`: a multiple of 2^-149 of magnitude at most 2^40, as every
  // 32-bit number up to that size is.
  explicit FixedPoint(double value);

  friend FixedPoint operator+(const FixedPoint& a, const FixedPoint& b);

  // A sign position ("-" or a blank) and every digit, as number_to_text writes a number.
  std::string text() const;

 private:
  static constexpr int kFractionBits = 149;
  static constexpr std::size_t kLimbs = 6;

  std::array<std::uint32_t, kLimbs> limbs_{};  // n, least significant limb first
};

}  // namespace plindor
