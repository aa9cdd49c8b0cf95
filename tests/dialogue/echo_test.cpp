#include "dialogue/echo.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plindor {
namespace {

TEST(Echo, ControlsAndInvalidBytesShowAsQuestionMarks) {
  using namespace std::string_literals;
  const struct {
    std::string typed;
    std::string shown;
  } cases[] = {
      {"xx-5x-6", "xx-5x-6"},
      {"xx\t-1", "xx\t-1"},
      {"\x1b[31mxx", "?[31mxx"},
      {"a\0b"s, "a?b"},
      {"\x7f", "?"},
      {"ｘｘ－５　あ", "ｘｘ－５　あ"},
      {"\xc2\x9b"
       "2J",
       "?2J"},  // C1 control sequence introducer
      {"\xff\xfe", "??"},
      {"\xe3\x81", "??"},       // a cut-off character
      {"\xed\xa0\x80", "???"},  // a surrogate
      {"\xc0\xaf", "??"},       // an overlong form
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(echo_text(c.typed), c.shown);
  }
}

}  // namespace
}  // namespace plindor
