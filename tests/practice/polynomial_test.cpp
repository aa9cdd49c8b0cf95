/*
 * Checks polynomials in one variable, stored as coefficients from the constant term upwards with
 * no zeros at the top end. That trimmed form gives each polynomial a single representation, so the
 * tests can compare results directly, even after terms cancel. The remaining tests cover the
 * written form, the common factor, and refusal of results outside the signed 64-bit range.
 */
#include "practice/polynomial.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace plindor {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

TEST(Polynomial, HoldsNoTrailingZeros) {
  EXPECT_EQ(quadratic(1, 7, 6).coefficients, (std::vector<std::int64_t>{6, 7, 1}));
  // The zero constant stays because it holds the place below 2x; only the zero above the leading
  // coefficient is dropped.
  EXPECT_EQ(quadratic(0, 2, 0).coefficients, (std::vector<std::int64_t>{0, 2}));
  EXPECT_EQ(quadratic(0, 0, 0), Polynomial{});
  EXPECT_EQ(constant(0), Polynomial{});
  // Zero has no coefficients, so its degree of -1 sets it apart from a nonzero constant, whose
  // degree is 0.
  EXPECT_EQ(degree(Polynomial{}), -1);
  EXPECT_EQ(degree(constant(5)), 0);
  EXPECT_EQ(degree(quadratic(-3, 0, 0)), 2);
}

TEST(Polynomial, TypedForm) {
  const struct {
    Polynomial polynomial;
    const char* typed;
  } cases[] = {
      {quadratic(1, 7, 6), "xx+7x+6"},
      {quadratic(-1, 1, 6), "-xx+x+6"},
      {quadratic(3, 0, -27), "3xx-27"},
      {quadratic(1, -1, -1), "xx-x-1"},
      {quadratic(0, -1, 0), "-x"},
      {quadratic(0, 0, 1), "1"},
      {quadratic(0, 0, -1), "-1"},
      {Polynomial{}, "0"},
      {Polynomial{{-1, 0, 0, 1}}, "x^3-1"},
      {Polynomial{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -2}}, "-2x^10"},
      {Polynomial{{kLeast, kMost, 0, -1}}, "-x^3+9223372036854775807x-9223372036854775808"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(typed_form(c.polynomial), c.typed);
  }
}

TEST(Polynomial, MultipliesAndAddsExactly) {
  EXPECT_EQ(multiply(quadratic(0, 1, 2), quadratic(0, 1, 3)), quadratic(1, 5, 6));
  // The middle products -2x and 2x cancel, leaving an inner zero that must be kept.
  EXPECT_EQ(multiply(quadratic(0, 2, -1), quadratic(0, -2, -1)), quadratic(-4, 0, 1));
  EXPECT_EQ(multiply(quadratic(1, 1, 1), Polynomial{}), Polynomial{});
  EXPECT_EQ(multiply(Polynomial{{-1, 1}}, Polynomial{{1, 1, 1}}), (Polynomial{{-1, 0, 0, 1}}));
  Polynomial sum = quadratic(1, 2, 3);
  // Both upper coefficients cancel, so the sum must shrink to the constant 3.
  ASSERT_TRUE(add_into(sum, quadratic(-1, -2, 0)));
  EXPECT_EQ(sum, constant(3));
  ASSERT_TRUE(add_into(sum, Polynomial{{0, 0, 0, 4}}));
  EXPECT_EQ(sum, (Polynomial{{3, 0, 0, 4}}));
  ASSERT_TRUE(add_into(sum, Polynomial{}));
  EXPECT_EQ(sum, (Polynomial{{3, 0, 0, 4}}));
  sum = constant(kMost);
  ASSERT_TRUE(add_into(sum, constant(kLeast)));
  EXPECT_EQ(sum, constant(-1));
}

TEST(Polynomial, RefusesWhatLeavesTheRange) {
  EXPECT_EQ(multiply(constant(kMost), constant(2)), std::nullopt);
  // The exact product is 2^63, one past the largest value, so the order of the factors must not
  // matter.
  EXPECT_EQ(multiply(constant(kLeast), constant(-1)), std::nullopt);
  EXPECT_EQ(multiply(constant(-1), constant(kLeast)), std::nullopt);
  EXPECT_EQ(multiply(constant(kLeast), constant(1)), constant(kLeast));
  // Each product of coefficients fits; their sum does not.
  EXPECT_EQ(multiply(quadratic(0, 1, kMost / 2 + 1), quadratic(0, kMost / 2 + 1, 1)), std::nullopt);
  Polynomial sum = constant(kMost);
  EXPECT_FALSE(add_into(sum, constant(1)));
  // The sum is set anew, so this check doesn't depend on what the refused addition left behind.
  sum = constant(kLeast);
  EXPECT_FALSE(add_into(sum, constant(-1)));
}

TEST(Polynomial, ContentIsTheCommonFactorOfTheCoefficients) {
  EXPECT_EQ(content(quadratic(2, 10, 12)), 2U);
  // Signs and zero coefficients don't affect the result: 3, 0 and 27 share the factor 3.
  EXPECT_EQ(content(quadratic(-3, 0, -27)), 3U);
  EXPECT_EQ(content(quadratic(1, 5, 6)), 1U);
  EXPECT_EQ(content(quadratic(0, 0, -7)), 7U);
  EXPECT_EQ(content(Polynomial{}), 0U);
  // The magnitude 2^63 has no signed 64-bit form, which is why the result is unsigned.
  EXPECT_EQ(content(constant(kLeast)), std::uint64_t{1} << 63);
  EXPECT_EQ(magnitude(kLeast), std::uint64_t{1} << 63);
  EXPECT_EQ(magnitude(-5), 5U);
  EXPECT_EQ(magnitude(kMost), std::uint64_t{kMost});
}

}  // namespace
}  // namespace plindor
