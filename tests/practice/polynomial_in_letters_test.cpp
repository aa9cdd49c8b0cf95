/*
 * Checks arithmetic on polynomials in several letters, from combining terms and exact
 * multiplication to common factors, written form and quadratic form. Inputs are pairs of a
 * coefficient and a letter string, which become monomials and are added one at a time through
 * add_term. Expected values are built the same way, so comparing them relies on equal polynomials
 * ending up with the same terms in the same order.
 */
#include "practice/polynomial_in_letters.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace plindor {
namespace {

Monomial letters(std::string_view written) {
  Monomial monomial;
  // Repeated letters add up: "xxy" gives x the power 2 and y the power 1, while an empty string
  // leaves the constant monomial.
  for (const char letter : written) ++monomial.power(letter);
  return monomial;
}

// A polynomial of terms "3:xy", "-1:yy", "5:" added one by one.
PolynomialInLetters poly(std::initializer_list<std::pair<std::int64_t, std::string_view>> terms) {
  PolynomialInLetters sum;
  // A refused term fails the running test without stopping it, so the returned sum may then lack
  // terms.
  for (const auto& [number, written] : terms) EXPECT_TRUE(add_term(sum, {number, letters(written)}));
  return sum;
}

TEST(PolynomialInLetters, TermsAreKeptSortedAndCombined) {
  const PolynomialInLetters sum = poly({{6, "yy"}, {1, "xx"}, {2, "xy"}, {3, "xy"}, {4, ""}, {-4, ""}});
  EXPECT_EQ(sum, poly({{1, "xx"}, {5, "xy"}, {6, "yy"}}));
  ASSERT_EQ(sum.terms.size(), 3u);
  EXPECT_EQ(sum.terms[0].letters, letters("xx"));
  EXPECT_EQ(sum.terms[2].letters, letters("yy"));
  EXPECT_TRUE(poly({{3, "a"}, {-3, "a"}}).terms.empty());
}

TEST(PolynomialInLetters, MultipliesExactly) {
  const auto product = multiply(poly({{1, "x"}, {2, "y"}}), poly({{1, "x"}, {3, "y"}}));
  ASSERT_TRUE(product);
  EXPECT_EQ(*product, poly({{1, "xx"}, {5, "xy"}, {6, "yy"}}));
  const auto cancelled = multiply(poly({{1, "a"}, {1, "b"}}), poly({{1, "a"}, {-1, "b"}}));
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(*cancelled, poly({{1, "aa"}, {-1, "bb"}}));
  EXPECT_EQ(multiply(poly({{1, "a"}}), {}), PolynomialInLetters{});
}

TEST(PolynomialInLetters, RefusesWhatLeavesTheRangeRatherThanWrapping) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  // The coefficient is 2^62, and doubling it gives 2^63, one more than the largest value.
  EXPECT_FALSE(multiply(poly({{kLargest / 2 + 1, "a"}}), poly({{2, "b"}})));
  // Each single product fits, but the two ab terms add up to twice the largest value.
  EXPECT_FALSE(multiply(poly({{kLargest, "a"}, {kLargest, "b"}}), poly({{1, "a"}, {1, "b"}})));
  PolynomialInLetters sum = poly({{kLargest, "a"}});
  EXPECT_FALSE(add_term(sum, {1, letters("a")}));
  EXPECT_TRUE(multiply(poly({{kLargest, "a"}}), poly({{1, "b"}})));
  Monomial high;
  // Both coefficients are 1, so only the power 200 + 200 = 400 can cause the refusal.
  high.power('a') = 200;
  EXPECT_FALSE(multiply(single_term(1, high), single_term(1, high)));
}

TEST(PolynomialInLetters, CommonFactors) {
  const PolynomialInLetters p = poly({{3, "aaxx"}, {-12, "ab"}, {6, "aabc"}});
  EXPECT_EQ(content(p), 3u);
  // The lowest power over all terms counts: a occurs 2, 1 and 2 times, so one a is shared.
  EXPECT_EQ(monomial_content(p), letters("a"));
  EXPECT_EQ(divided(p, -3, letters("a")), poly({{-1, "axx"}, {4, "b"}, {-2, "abc"}}));
  EXPECT_EQ(content(PolynomialInLetters{}), 0u);
  EXPECT_TRUE(monomial_content(poly({{1, "x"}, {1, "y"}})).empty());
  EXPECT_EQ(monomial_quotient(letters("aab"), letters("a")), letters("ab"));
  EXPECT_EQ(content(poly({{std::numeric_limits<std::int64_t>::min(), "a"}})),
            std::uint64_t{1} << 63);
}

TEST(PolynomialInLetters, TypedForm) {
  const struct {
    PolynomialInLetters polynomial;
    std::string order;
    std::string typed;
  } cases[] = {
      {poly({{6, "yy"}, {1, "xx"}, {5, "xy"}}), "xy", "xx+5xy+6yy"},
      {poly({{6, "yy"}, {1, "xx"}, {5, "xy"}}), "yx", "6yy+5yx+xx"},
      {poly({{1, "aaab"}, {1, "abcc"}}), "abc", "a^3b+abcc"},
      {poly({{-1, "aa"}, {9, ""}}), "a", "-aa+9"},
      {poly({{3, "xxy"}, {6, "xy"}, {9, "xyy"}}), "xy", "3xxy+9xyy+6xy"},
      {poly({{1, "x"}, {2, ""}, {3, "y"}}), "xy", "x+3y+2"},
      {{}, "x", "0"},
  };
  // Terms of higher total degree come first, and the given order settles ties, so 9xyy precedes
  // 6xy.
  for (const auto& c : cases) EXPECT_EQ(typed_form(c.polynomial, c.order), c.typed);
  EXPECT_EQ(factor_text(3, letters("a"), "a"), "3a");
  EXPECT_EQ(factor_text(-1, letters("xy"), "xy"), "-xy");
  EXPECT_EQ(factor_text(5, {}, "x"), "5");
}

TEST(PolynomialInLetters, QuadraticForms) {
  const auto form = [](const PolynomialInLetters& p) {
    const auto f = quadratic_form(p);
    return f ? std::to_string(f->a) + "," + std::to_string(f->b) + "," + std::to_string(f->c)
             : std::string("none");
  };
  EXPECT_EQ(form(poly({{1, "aa"}, {-5, "a"}, {-6, ""}})), "1,-5,-6");
  EXPECT_EQ(form(poly({{1, "xx"}, {5, "xy"}, {6, "yy"}})), "1,5,6");
  // The first coefficient belongs to x although yy is given first, and the absent xy term yields
  // 0.
  EXPECT_EQ(form(poly({{4, "yy"}, {-9, "xx"}})), "-9,0,4");
  EXPECT_EQ(form(poly({{1, "xx"}, {3, "y"}})), "none");        // mixed degrees
  EXPECT_EQ(form(poly({{1, "aaa"}, {1, ""}})), "none");        // a cube
  EXPECT_EQ(form(poly({{1, "ab"}, {1, "c"}})), "none");        // three letters
  EXPECT_EQ(form(poly({{1, "x"}, {1, "y"}})), "none");         // no square
}

}  // namespace
}  // namespace plindor
