/*
 * Checks that a whole text is accepted as UTF-8 only when its sequences are complete, in their
 * shortest form and within the range of Unicode.
 */
#include "dialogue/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plindor {
namespace {

// C0 AF and E0 80 AF would both decode to the slash 2F, ED A0 80 to the surrogate U+D800 and F4 90
// 80 80 to U+110000.
TEST(Utf8, WholeTextValidOrNot) {
  const struct {
    const char* name;
    std::string text;
    bool valid;
  } cases[] = {
      {"empty", "", true},
      {"ASCII with controls", "xx-5x-6\t\x01", true},
      {"full-width", "ｘｘ－５ｘ－６", true},
      {"four bytes", "\xF0\x9F\x98\x80", true},
      {"a byte-order mark", "\xEF\xBB\xBFxx", true},
      {"Shift_JIS full-width x", "\x82\x98\x82\x98", false},
      {"cut in the middle", "\xE3\x81", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a stray trail byte", "x\x80x", false},
      {"0xFF", "\xFF", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_utf8(c.text), c.valid);
  }
}

}  // namespace
}  // namespace plindor
