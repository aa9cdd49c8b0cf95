// A factor told finished, or not, on its own.
#include "practice/finished_factor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "analysis/letter_reader.hpp"
#include "tests/support/letter_polynomial.hpp"

namespace plindor {
namespace {

// Reads the text into terms and gathers them into one polynomial. The check is an EXPECT because a
// function that returns a value cannot hold an ASSERT. When the text gives no polynomial, the
// failure names it and the empty polynomial lets the calling test run on.
PolynomialInLetters polynomial_of(std::string_view text) {
  const auto polynomial = whole_polynomial(read_letter_terms(text).terms);
  EXPECT_TRUE(polynomial) << text;
  return polynomial.value_or(PolynomialInLetters{});
}

// Each outcome is matched exactly, so unknown is an answer of its own and not a milder no:
// ax+ay-bx-by is (a-b)(x+y) and is still expected to be unknown.
TEST(FinishedFactor, ToldOnItsOwn) {
  const struct {
    const char* factor;
    Finished finished;
  } cases[] = {
      {"x+1", Finished::yes},
      {"3x-2y", Finished::yes},
      {"x+y-1", Finished::yes},
      {"2x+4", Finished::no},
      {"xy+xz", Finished::no},
      {"ab+1", Finished::yes},
      {"xxy+x+y", Finished::yes},
      {"ab+a+b+1", Finished::no},
      {"xy-x-y+1", Finished::no},
      {"ax+ay-bx-by", Finished::unknown},
      {"ab+ac+b+c", Finished::unknown},
      {"xx+1", Finished::yes},
      {"xx-1", Finished::no},
      {"xx+x+1", Finished::yes},
      {"4aa+2a+1", Finished::yes},
      {"4xx-12x+9", Finished::no},
      {"xx-yy", Finished::no},
      {"xx+xy+yy", Finished::yes},
      {"aa-2ab+4bb", Finished::yes},
      {"6xx+5xy+yy", Finished::no},
      {"xx-yy+2y-1", Finished::no},
      {"xx+2xy+yy-5x-5y+6", Finished::no},
      {"xx+2xy+yy-1", Finished::no},
      {"xx+2xy+yy+1", Finished::yes},
      {"xx+yy+1", Finished::yes},
      {"xx+y", Finished::yes},
      {"xx+2xy+yy-zz", Finished::unknown},
      {"x^3-8", Finished::no},
      {"x^3-2", Finished::yes},
      {"2x^3-1", Finished::yes},
      {"8x^3+27", Finished::no},
      {"x^3+xx-x-1", Finished::no},
      {"aaa+bbb", Finished::no},
      {"aaa+2bbb", Finished::yes},
      {"x^4-1", Finished::no},
      {"x^4-5xx+4", Finished::no},
      // Fourth powers: a product of two quadratics in x², or of (xx+ex+d)(xx-ex+d), or neither.
      {"x^4+3xx+2", Finished::no},
      {"x^4+xx+1", Finished::no},
      {"x^4+4", Finished::no},
      {"x^4+1", Finished::yes},
      {"x^4-2", Finished::yes},
      {"x^4+3xx+1", Finished::yes},
      {"2x^4+3", Finished::unknown},
      {"x^4+x+1", Finished::unknown},
      {"xxyy-1", Finished::unknown},
      {"16777216xx-1", Finished::no},
      {"16777216x^3-1", Finished::no},
      {"16777215x^3-1", Finished::yes},
  };
  // The last rows stand beside an exact power: 16777216 is both 4096² and 256³, so 16777216xx-1 is
  // (4096x+1)(4096x-1) and 16777216x^3-1 has the factor 256x-1, while 16777215 is no cube and its
  // row is finished.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    EXPECT_EQ(finished_on_its_own(polynomial_of(c.factor)), c.finished);
  }
}

// Finished factors in x and y; the product of any two is never told finished, and none of them
// that the tests' own polynomials tell finished is told not finished.
TEST(FinishedFactor, NoProductIsToldFinished) {
  const char* pieces[] = {"x+1",     "x-2",   "2x+3",   "x+y",     "x-y+1",  "3x-2y",
                          "xx+1",    "xx+x+1", "xx+xy+yy", "y+3",     "xy+1",   "x^3-2",
                          "xx+y",    "xx-xy+yy", "2xx+3",  "xxy+x+y", "4xx+2x+1", "xx+yy+1"};
  for (const char* piece : pieces) {
    SCOPED_TRACE(piece);
    const auto bracket = testing::expand(piece);
    ASSERT_TRUE(bracket);
    // Unknown passes here; yes is asked for only below, where the tests' own polynomials settle
    // the matter.
    EXPECT_NE(finished_on_its_own(polynomial_of(piece)), Finished::no);
    if (testing::is_finished_bracket(*bracket)) {
      EXPECT_EQ(finished_on_its_own(polynomial_of(piece)), Finished::yes);
    }
    // The inner loop runs over the same list, so squares and both orders of a pair are tried: 18
    // times 18 products.
    for (const char* other : pieces) {
      const auto product = multiply(polynomial_of(piece), polynomial_of(other));
      ASSERT_TRUE(product);
      // Unknown is allowed for a product, since only a wrong yes would let an unfinished answer
      // through as finished.
      EXPECT_NE(finished_on_its_own(*product), Finished::yes) << "times " << other;
    }
  }
}

}  // namespace
}  // namespace plindor
