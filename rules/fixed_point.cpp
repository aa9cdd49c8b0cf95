#include "rules/fixed_point.hpp"

#include <cassert>
#include <charconv>
#include <cmath>

namespace plindor {
namespace {

using Limbs = std::array<std::uint32_t, 6>;

bool is_negative(const Limbs& n) { return (n.back() >> 31) != 0; }

void negate(Limbs& n) {
  std::uint64_t carry = 1;
  for (std::uint32_t& limb : n) {
    carry += static_cast<std::uint32_t>(~limb);
    limb = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
}

}  // namespace

FixedPoint::FixedPoint(double value) {
  assert(std::fabs(value) <= 0x1p40);
  if (value == 0) return;
  // |value| = significand * 2^(exponent - 53) with a whole significand of 53 bits.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int shift = exponent - 53 + kFractionBits;  // where the significand's bit 0 goes
  if (shift < 0) {
    assert(shift > -53 && (significand & ((std::uint64_t{1} << -shift) - 1)) == 0);
    significand >>= -shift;
    shift = 0;
  }
  auto index = static_cast<std::size_t>(shift / 32);
  const int offset = shift % 32;
  limbs_[index] = static_cast<std::uint32_t>(significand << offset);
  significand >>= 32 - offset;
  for (++index; significand != 0; ++index, significand >>= 32) {
    assert(index < kLimbs);
    limbs_[index] = static_cast<std::uint32_t>(significand);
  }
  if (value < 0) negate(limbs_);
}

FixedPoint operator+(const FixedPoint& a, const FixedPoint& b) {
  FixedPoint sum;
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < FixedPoint::kLimbs; ++i) {
    carry += std::uint64_t{a.limbs_[i]} + b.limbs_[i];
    sum.limbs_[i] = static_cast<std::uint32_t>(carry);
    carry >>= 32;
  }
  // Two operands of one sign give a sum of that sign unless it overflowed.
  assert(is_negative(a.limbs_) != is_negative(b.limbs_) ||
         is_negative(sum.limbs_) == is_negative(a.limbs_));
  return sum;
}

std::string FixedPoint::text() const {
  Limbs n = limbs_;
  const bool negative = is_negative(n);
  if (negative) negate(n);
  // The whole part is the bits from 149 = 4 * 32 + 21 up, the fraction the bits below.
  constexpr int kInTopFractionLimb = kFractionBits % 32;
  constexpr std::uint32_t kTopFractionMask = (std::uint32_t{1} << kInTopFractionLimb) - 1;
  const std::uint64_t whole =
      std::uint64_t{n[5]} << (32 - kInTopFractionLimb) | n[4] >> kInTopFractionLimb;
  // Room for the sign position, 13 digits of a whole part below 2^42, the point and 149 places.
  std::array<char, 164> text;
  char* out = text.data();
  *out++ = negative ? '-' : ' ';
  out = std::to_chars(out, out + 13, whole).ptr;
  n[5] = 0;
  n[4] &= kTopFractionMask;
  const auto has_fraction = [&n] { return (n[0] | n[1] | n[2] | n[3] | n[4]) != 0; };
  if (has_fraction()) *out++ = '.';
  // Each digit is the whole part of ten times the fraction left; a fraction of p binary
  // places has exactly p decimal places, so this ends with the last non-zero digit.
  while (has_fraction()) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < 5; ++i) {
      carry += std::uint64_t{n[i]} * 10;
      n[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    *out++ = static_cast<char>('0' + (n[4] >> kInTopFractionLimb));
    n[4] &= kTopFractionMask;
  }
  return std::string(text.data(), out);
}

}  // namespace plindor
