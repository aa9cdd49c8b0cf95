/*
 * Checks that UTF-16 pieces handed to a ConsoleLine one after another come out as one UTF-8 line
 * without its line end. The helper feeds pieces until take reports the end, and the table compares
 * both the count of pieces used and the text. The second test feeds its pieces directly, to see
 * what is kept of a line longer than kLongestLine.
 */
#include "windows/console_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

struct Taken {
  std::optional<std::size_t> pieces;  // how many pieces the line took, none if it did not end
  std::string text;
};

Taken take_all(const std::vector<std::wstring>& pieces) {
  ConsoleLine line;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (line.take(pieces[i])) return {i + 1, line.text()};
  }
  // The text is read even without a line end, so the unfinished "xx" case can check what has
  // gathered so far.
  return {std::nullopt, line.text()};
}

TEST(ConsoleLine, PiecesOfUtf16BecomeOneLineOfUtf8) {
  const struct {
    const char* name;
    std::vector<std::wstring> pieces;
    std::optional<std::size_t> taken;
    std::string text;
  } cases[] = {
      {"Enter alone", {L"\r\n"}, 1, ""},
      {"a line", {L"xx-5x-6\r\n"}, 1, "xx-5x-6"},
      {"LF alone ends it too", {L"xx\n"}, 1, "xx"},
      {"full-width", {L"ｘｘ－５ｘ－６\r\n"}, 1, "ｘｘ－５ｘ－６"},
      {"in pieces", {L"xx-", L"5x", L"-6\r\n"}, 3, "xx-5x-6"},
      {"CR and LF in two pieces", {L"xx\r", L"\n"}, 2, "xx"},
      {"CR not before LF is kept", {L"x\r", L"x\r\n"}, 2, "x\rx"},
      {"a pair split between pieces", {L"a\xD83D", L"\xDE00\r\n"}, 2, "a\xF0\x9F\x98\x80"},
      {"a lone half", {L"a\xDE00\r\n"}, 1, "a\xEF\xBF\xBD"},
      {"no end yet", {L"xx"}, {}, "xx"},
      {"Ctrl-Z", {L"\x1a\r\n"}, 1, "\x1a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Taken taken = take_all(c.pieces);
    EXPECT_EQ(taken.pieces, c.taken);
    EXPECT_EQ(taken.text, c.text);
  }
}

TEST(ConsoleLine, ALongLineIsCutAndTheRestDropped) {
  ConsoleLine line;
  const std::wstring piece(4096, L'あ');  // three bytes each in UTF-8
  std::size_t bytes = 0;
  // Each piece adds 4096 * 3 = 12288 bytes, so pieces still arrive after the limit is passed, and
  // none of them may end the line.
  while (bytes <= kLongestLine + 10000) {
    ASSERT_FALSE(line.take(piece));
    bytes += piece.size() * 3;
  }
  ASSERT_TRUE(line.take(L"x\r\n"));
  const std::string text = line.text();
  EXPECT_EQ(text.size(), kLongestLine + 1);
  EXPECT_TRUE(text.starts_with("あああ"));
}

}  // namespace
}  // namespace plindor
