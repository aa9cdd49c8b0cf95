/*
 * Does exact decimal arithmetic on a sign, a magnitude in limbs of base 10^9 and a count of
 * decimal places. Doubles and digit strings are turned into this form, sums and products work on
 * the magnitudes with plain carries and borrows, and text() writes the digits out. Each of these
 * results passes through normalise() before it is returned, which is what lets equality compare
 * members.
 */
#include "tests/support/exact_decimal.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace plindor::testing {
namespace {

using Magnitude = std::vector<std::uint32_t>;
// A limb fits 32 bits, and the product of two limbs plus carries stays near 10^18, well inside 64
// bits.
constexpr std::uint64_t kBase = 1'000'000'000;

// Zero becomes the empty vector, and compare() can rely on the number of limbs.
void trim(Magnitude& m) {
  while (!m.empty() && m.back() == 0) m.pop_back();
}

// m * factor + addend.
void multiply_add(Magnitude& m, std::uint32_t factor, std::uint32_t addend = 0) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : m) {
    carry += std::uint64_t{limb} * factor;
    limb = static_cast<std::uint32_t>(carry % kBase);
    carry /= kBase;
  }
  // The carry left over becomes new top limbs. This is also how an empty magnitude takes its first
  // digit; an addend of 0 leaves it empty.
  for (; carry != 0; carry /= kBase) m.push_back(static_cast<std::uint32_t>(carry % kBase));
}

// Divides m by 10 when that leaves no remainder; returns whether it did.
bool divide_by_ten(Magnitude& m) {
  // The lowest limb decides alone, since 10 divides the base. Refusing an empty magnitude ends the
  // loop in normalise() for zero.
  if (m.empty() || m.front() % 10 != 0) return false;
  std::uint64_t remainder = 0;
  for (auto limb = m.rbegin(); limb != m.rend(); ++limb) {
    const std::uint64_t current = remainder * kBase + *limb;
    *limb = static_cast<std::uint32_t>(current / 10);
    remainder = current % 10;
  }
  trim(m);
  return true;
}

int compare(const Magnitude& a, const Magnitude& b) {
  // Sizes decide only because both magnitudes are trimmed.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

Magnitude add(const Magnitude& a, const Magnitude& b) {
  // One limb more than the longer operand, for the last carry; trim removes it when unused.
  Magnitude sum(std::max(a.size(), b.size()) + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    carry += (i < a.size() ? a[i] : 0) + std::uint64_t{i < b.size() ? b[i] : 0};
    sum[i] = static_cast<std::uint32_t>(carry % kBase);
    carry /= kBase;
  }
  trim(sum);
  return sum;
}

// a - b for a >= b.
Magnitude subtract(const Magnitude& a, const Magnitude& b) {
  Magnitude difference = a;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < difference.size(); ++i) {
    std::int64_t limb = std::int64_t{a[i]} - borrow - (i < b.size() ? b[i] : 0);
    // A negative limb borrows one base from the next: 10^9 - 1 is {0, 1} - {1}, where -1 becomes
    // 999999999 and the upper limb falls to 0.
    borrow = limb < 0 ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(limb + borrow * static_cast<std::int64_t>(kBase));
  }
  assert(borrow == 0);
  trim(difference);
  return difference;
}

Magnitude multiply(const Magnitude& a, const Magnitude& b) {
  Magnitude product(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::uint64_t carry = 0;
    // Runs on past the end of b until the carry is placed. The product has at most a.size() +
    // b.size() limbs, so i + j stays within it.
    for (std::size_t j = 0; j < b.size() || carry != 0; ++j) {
      carry += product[i + j] + (j < b.size() ? std::uint64_t{a[i]} * b[j] : 0);
      product[i + j] = static_cast<std::uint32_t>(carry % kBase);
      carry /= kBase;
    }
  }
  trim(product);
  return product;
}

}  // namespace

ExactDecimal::ExactDecimal(double value) {
  assert(std::isfinite(value));
  int exponent = 0;
  // frexp gives a significand from 0.5 up to 1, or 0; a double has 53 significant bits, so scaling
  // by 2^53 makes it whole.
  const double significand = std::frexp(std::fabs(value), &exponent);
  // |value| = whole * 2^exponent with whole below 2^53.
  auto whole = static_cast<std::uint64_t>(std::ldexp(significand, 53));
  exponent -= 53;
  for (; whole != 0; whole /= kBase)
    magnitude_.push_back(static_cast<std::uint32_t>(whole % kBase));
  // 2^-n = 5^n / 10^n.
  for (int i = 0; i < std::abs(exponent); ++i) multiply_add(magnitude_, exponent > 0 ? 2 : 5);
  places_ = exponent < 0 ? -exponent : 0;
  negative_ = value < 0;
  normalise();
}

std::optional<ExactDecimal> ExactDecimal::read(std::string_view& text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.empty() || !is_digit(text.front())) return std::nullopt;
  ExactDecimal result;
  bool in_fraction = false;
  std::size_t used = 0;
  for (; used < text.size(); ++used) {
    const char c = text[used];
    // A point counts only once and only before a digit, so "7.)" leaves ".)" and "1.2.3" leaves
    // ".3".
    if (c == '.' && !in_fraction && used + 1 < text.size() && is_digit(text[used + 1])) {
      in_fraction = true;
      continue;
    }
    if (!is_digit(c)) break;
    multiply_add(result.magnitude_, 10, static_cast<std::uint32_t>(c - '0'));
    result.places_ += in_fraction ? 1 : 0;
  }
  text.remove_prefix(used);
  result.normalise();
  return result;
}

ExactDecimal ExactDecimal::operator-() const {
  ExactDecimal negated = *this;
  negated.negative_ = !negative_;
  // Clears the sign again when the value is zero.
  negated.normalise();
  return negated;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
  // Both over the same power of ten, then the magnitudes added or the smaller taken away.
  Magnitude ma = a.magnitude_;
  Magnitude mb = b.magnitude_;
  // At most one of the two loops runs: 2.5 + 0.25 becomes 250 + 25 over 100.
  for (int i = a.places_; i < b.places_; ++i) multiply_add(ma, 10);
  for (int i = b.places_; i < a.places_; ++i) multiply_add(mb, 10);
  ExactDecimal sum;
  sum.places_ = std::max(a.places_, b.places_);
  if (a.negative_ == b.negative_) {
    sum.magnitude_ = add(ma, mb);
    sum.negative_ = a.negative_;
  } else if (compare(ma, mb) >= 0) {
    sum.magnitude_ = subtract(ma, mb);
    // Equal magnitudes also come here and leave zero with a's sign, which normalise() clears.
    sum.negative_ = a.negative_;
  } else {
    sum.magnitude_ = subtract(mb, ma);
    sum.negative_ = b.negative_;
  }
  sum.normalise();
  return sum;
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  ExactDecimal product;
  product.magnitude_ = multiply(a.magnitude_, b.magnitude_);
  // Places add as in written multiplication: 0.5 * 0.5 is 25 over 10^2.
  product.places_ = a.places_ + b.places_;
  product.negative_ = a.negative_ != b.negative_;
  product.normalise();
  return product;
}

std::string ExactDecimal::text() const {
  std::string digits = magnitude_.empty() ? "0" : std::to_string(magnitude_.back());
  for (auto limb = magnitude_.rbegin() + (magnitude_.empty() ? 0 : 1); limb != magnitude_.rend();
       ++limb) {
    const std::string part = std::to_string(*limb);
    // Limbs below the top need their leading zeros: {5, 1} is 1000000005, not 15.
    digits += std::string(9 - part.size(), '0') + part;
  }
  if (places_ > 0) {
    const auto places = static_cast<std::size_t>(places_);
    // Leaves at least one digit before the point: 5 with 3 places becomes "0005", then "0.005".
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    digits.insert(digits.size() - places, 1, '.');
  }
  return (negative_ ? "-" : "") + digits;
}

// Trailing zeros go only while places remain, so 2500 over 10^3 becomes 25 over 10, while a whole
// 2500 keeps its zeros.
void ExactDecimal::normalise() {
  trim(magnitude_);
  while (places_ > 0 && divide_by_ten(magnitude_)) --places_;
  if (magnitude_.empty()) {
    negative_ = false;
    places_ = 0;
  }
}

std::ostream& operator<<(std::ostream& out, const ExactDecimal& value) {
  return out << value.text();
}

}  // namespace plindor::testing
