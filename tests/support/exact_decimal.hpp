#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace plindor::testing {

// A decimal number held exactly: a whole number of any size over a power of ten. The tests
// judge the program's arithmetic with it, so it shares no code with the program.
class ExactDecimal {
 public:
  ExactDecimal() = default;
  // The exact value of a finite double; implicit, so that tables can be written as numbers.
  ExactDecimal(double value);  // NOLINT(google-explicit-constructor)

  // Reads digits, with or without a fraction ("12", "0.5"), from the front of `text` and
  // removes them; nothing when the text does not begin with a digit.
  static std::optional<ExactDecimal> read(std::string_view& text);

  ExactDecimal operator-() const;
  friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) { return a + -b; }
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
  // Kept without trailing zeros in the fraction and without a negative zero, so that equal
  // values have equal members.
  friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;

  bool negative() const { return negative_; }

  // "-" for a negative value, then every digit: "12", "-0.5".
  std::string text() const;

 private:
  void normalise();

  bool negative_ = false;
  std::vector<std::uint32_t> magnitude_;  // base 10^9, least significant first, no leading 0
  int places_ = 0;                        // the value is magnitude_ / 10^places_
};

// For the messages of failed expectations.
std::ostream& operator<<(std::ostream& out, const ExactDecimal& value);

}  // namespace plindor::testing
