/*
 * Checks how a typed line is shown back. echo_text puts question marks in place of control
 * characters and of bytes that are not valid UTF-8, while tabs and whole characters stay;
 * echo_line shortens a line marked too_long to 64 characters and an ellipsis. The 64 are
 * characters, not bytes, so a full-width line keeps 192 bytes.
 */
#include "dialogue/echo.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

TEST(Echo, ControlsAndInvalidBytesShowAsQuestionMarks) {
  using namespace std::string_literals;
  // A well-formed control character gives one question mark however many bytes it has, so the two
  // bytes of U+009B give one. Bytes that form no valid character give one each, so the surrogate
  // gives three.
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

// A line too long to take is echoed by its start only, so a refused paste costs no screen.
TEST(Echo, LineTooLongShowsItsFirstCharactersAndAnEllipsis) {
  // The fill constructor of std::string repeats a single char only, and the pieces here can be
  // several bytes long.
  const auto repeated = [](std::string_view piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
  };
  const struct {
    const char* name;
    TypedLine line;
    std::string shown;
  } cases[] = {
      {"ASCII", {std::string(kLongestLine, 'x'), true}, std::string(64, 'x') + "…"},
      {"full-width", {repeated("ｘ", kLongestLine / 3), true}, repeated("ｘ", 64) + "…"},
      {"four bytes a character", {repeated("😀", kLongestLine / 4), true}, repeated("😀", 64) + "…"},
      {"controls and invalid bytes",
       {repeated("\x1b\xff", kLongestLine / 2), true},
       std::string(64, '?') + "…"},
      {"a four-byte character as the 64th",
       {std::string(63, 'x') + repeated("😀", kLongestLine / 4), true},
       std::string(63, 'x') + "😀…"},
      {"short enough, however long",
       {std::string(kLongestLine, 'x'), false},
       std::string(kLongestLine, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(echo_line(c.line), c.shown);
  }
}

}  // namespace
}  // namespace plindor
