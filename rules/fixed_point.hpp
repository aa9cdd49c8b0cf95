#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plindor {

// A binary fixed-point number n / 2^149 with a whole n of 192 bits (two's complement), so its
// magnitude stays below 2^42. It holds every 32-bit number of the coefficients' range (at most
// 2^24 in magnitude, fractions down to 2^-149, the finest a 32-bit number has) and the exact
// sum of any two of them, which a double would round.
class FixedPoint {
 public:
  FixedPoint() = default;
  // The exact value of `value`: a multiple of 2^-149 of magnitude at most 2^40, as every
  // 32-bit number up to that size is.
  explicit FixedPoint(double value);

  friend FixedPoint operator+(const FixedPoint& a, const FixedPoint& b);
  bool operator==(const FixedPoint&) const = default;

  // A sign position ("-" or a blank) and every digit, as number_to_text writes a number.
  std::string text() const;
  // The text of a printed number item: text() followed by one blank.
  std::string item() const;

 private:
  static constexpr int kFractionBits = 149;
  static constexpr std::size_t kLimbs = 6;

  // Writes text() from `out` and returns the end; room for 2 + 13 + 149 characters.
  char* write(char* out) const;

  std::array<std::uint32_t, kLimbs> limbs_{};  // n, least significant limb first
};

}  // namespace plindor
