// The number conversions on their own, in every build: the native one and the page's, whose
// standard library writes and reads no floating-point text. Both must give the same verdicts
// and the same texts.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/number_literal.hpp"
#include "dialogue/number_text.hpp"

namespace plindor {
namespace {

// A number past 2^24 = 16777216 is too big whatever its bits, so 16777216.5 is too_big and not
// inexact. Up to that limit the bits decide: 8388607.5 is 16777215/2, which takes 24 significant
// bits and is exact, while 8388607.25 is 33554429/4, which takes 25 and is inexact. Zeros typed at
// the end change neither the verdict nor the text: 16777216.0 reads as 16777216.
TEST(NumberConversion, TypedNumberReadAndWrittenBack) {
  const struct {
    const char* typed;
    LiteralKind kind;
    const char* text;  // number_to_text of the value read, when it is exact
  } cases[] = {
      {"0", LiteralKind::exact, " 0"},
      {"16777215", LiteralKind::exact, " 16777215"},
      {"16777216", LiteralKind::exact, " 16777216"},
      {"16777216.0", LiteralKind::exact, " 16777216"},
      {"16777217", LiteralKind::too_big, nullptr},
      {"16777216.5", LiteralKind::too_big, nullptr},
      {"16777215.5", LiteralKind::inexact, nullptr},  // 25 significant bits
      {"8388607.5", LiteralKind::exact, " 8388607.5"},
      {"8388607.25", LiteralKind::inexact, nullptr},
      {"4194303.25", LiteralKind::exact, " 4194303.25"},
      {"4194303.125", LiteralKind::inexact, nullptr},
      {"2097151.875", LiteralKind::exact, " 2097151.875"},
      {"0.0009765625", LiteralKind::exact, " 0.0009765625"},
      {".5", LiteralKind::exact, " 0.5"},
      {"5.", LiteralKind::exact, " 5"},
      {"0.50000000000000000000000000000", LiteralKind::exact, " 0.5"},
      {"0.000000000931322574615478515625", LiteralKind::exact, " 0.000000000931322574615478515625"},
      // 2^-149, the finest 32-bit number, and 2^-150 beyond it.
      {"0.000000000000000000000000000000000000000000001401298464324817070923729583289916131280"
       "26194187651577175706828388979108268586060148663818836212158203125",
       LiteralKind::exact,
       " 0.00000000000000000000000000000000000000000000140129846432481707092372958328991613128"
       "026194187651577175706828388979108268586060148663818836212158203125"},
      {"0.000000000000000000000000000000000000000000000700649232162408535461864791644958065640"
       "130970938257885878534141944895541342930300743319094181060791015625",
       LiteralKind::inexact, nullptr},
      // (2^24 - 1) * 2^-149 has the 24 significant bits a 32-bit number holds; (2^24 + 1) * 2^-149
      // has 25.
      {"0.000000000000000000000000000000000000023509885615147285834557659820715330266457179855"
       "17980855365926236850006129930346077117064851336181163787841796875",
       LiteralKind::exact,
       " 0.00000000000000000000000000000000000002350988561514728583455765982071533026645717985"
       "517980855365926236850006129930346077117064851336181163787841796875"},
      {"0.000000000000000000000000000000000000023509888417744214484191801668174496846289442415"
       "70369230669080588263662907888562614289185148663818836212158203125",
       LiteralKind::inexact, nullptr},
      {"0.1", LiteralKind::inexact, nullptr},
      {"2.00000001", LiteralKind::inexact, nullptr},
      {"0.29999995", LiteralKind::inexact, nullptr},
      {"99999999", LiteralKind::too_big, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The verdict is compared for rows of all three kinds; the value is looked at further down
    // only for the exact ones.
    const NumberLiteral literal = read_number_literal(c.typed);
    EXPECT_EQ(literal.kind, c.kind);
    // Rows that are not exact carry a null text, and comparing a string with a null pointer is
    // undefined, so the guard has to stay.
    if (c.text != nullptr) {
      EXPECT_EQ(number_to_text(literal.value), c.text);
    }
  }
}

// The rows reach the ends of a 64-bit integer or go past them: 2^63 is one more than the largest
// signed one, 2^64 one more than the largest unsigned one. With -3 - 2^-30 it is the fraction that
// is long, 30 decimal places after the 3. The last row is the largest finite float, which widens
// to double without loss and must come out with all its 39 digits and no exponent.
TEST(NumberConversion, ValuesBeyondThe64BitFastPath) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0x1p63, " 9223372036854775808"},
      {-0x1p64, "-18446744073709551616"},
      {0x1p100, " 1267650600228229401496703205376"},
      {0x1p-20, " 0.00000095367431640625"},
      {-3 - 0x1p-30, "-3.000000000931322574615478515625"},
      {0x1.fffffep127F, " 340282346638528859811704183484516925440"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(number_to_text(c.value), c.text);
  }
}

}  // namespace
}  // namespace plindor
