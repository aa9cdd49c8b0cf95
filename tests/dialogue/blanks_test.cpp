#include "dialogue/blanks.hpp"

#include <gtest/gtest.h>

namespace plindor {
namespace {

TEST(Blanks, TakenFromBothEndsOnly) {
  const struct {
    const char* text;
    const char* left;
  } cases[] = {
      {"", ""},
      {" \t\u3000", ""},
      {"xx-4", "xx-4"},
      {" \txx - 4\u3000 ", "xx - 4"},
      {"\u3000\u3000できない\t", "できない"},
      {"\xE3\x80", "\xE3\x80"},  // the start of an ideographic space is no blank
      {"\n xx", "\n xx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(without_outer_blanks(c.text), c.left);
  }
}

}  // namespace
}  // namespace plindor
