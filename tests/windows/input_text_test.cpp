#include "windows/input_text.hpp"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "dialogue/line_reader.hpp"

namespace plindor {
namespace {

constexpr unsigned kShiftJis = 932;

TEST(InputText, Utf8StaysAndOtherLinesAreDecoded) {
  const struct {
    const char* name;
    std::string bytes;
    bool cut;
    std::string text;
  } cases[] = {
      {"ASCII", "xx-5x-6", false, "xx-5x-6"},
      {"empty", "", false, ""},
      {"UTF-8 full-width", "ｘｘ－５ｘ－６", false, "ｘｘ－５ｘ－６"},
      {"UTF-8 with a NUL", std::string("x\0x", 3), false, std::string("x\0x", 3)},
      {"Shift_JIS full-width", "\x82\x98\x82\x98\x81\x7C\x82\x54\x82\x98\x81\x7C\x82\x55", false,
       "ｘｘ－５ｘ－６"},
      {"Shift_JIS ideographic space and half-width katakana", "xx\x81\x40\xB1", false,
       "xx\xE3\x80\x80ｱ"},
      {"an unassigned pair stays", "\x85\x40\x85\x40", false, "\x85\x40\x85\x40"},
      {"a lone lead byte stays", "xx\x82", false, "xx\x82"},
      {"a stray UTF-8 trail byte and a lone lead", "\x80\x82", false, "\x80\x82"},
      {"cut UTF-8 stays UTF-8", "ｘｘ\xE3\x81", true, "ｘｘ\xE3\x81"},
      {"cut Shift_JIS keeps the split byte", "\x82\x98\x82\x98\x82", true, "ｘｘ\x82"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TypedLine line = input_text({c.bytes, c.cut}, kShiftJis);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.too_long, c.cut);
  }
}

// With the console set to UTF-8 (chcp 65001), a line that is not UTF-8 decodes in nothing.
TEST(InputText, NothingElseWhenTheCodePageIsUtf8) {
  const std::string bytes = "\x82\x98\x82\x98";
  EXPECT_EQ(input_text({bytes, false}, CP_UTF8).text, bytes);
}

// The cut mark is the reader's, whatever the length after decoding: longer, or the same.
TEST(InputText, DecodingNeverMovesTheCut) {
  std::string blanks;
  for (int i = 0; i < 2000; ++i) blanks += "\x81\x40";
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut" : "whole");
    const TypedLine line = input_text({"xx-1" + blanks, cut}, kShiftJis);
    EXPECT_EQ(line.too_long, cut);
    EXPECT_EQ(line.text.size(), 4 + 2000 * 3u);
  }
}

// A teacher's file, as the room reads it: each line on its own, so one line in Shift_JIS
// beside UTF-8 ones is decoded, and a line too long to take is cut as typed.
TEST(InputText, AFilesLinesAreEachReadOnTheirOwn) {
  std::string long_line;
  std::string long_line_read;  // its first kLongestLine bytes, in UTF-8
  while (long_line.size() <= kLongestLine) {
    long_line += "\x82\x98";
    if (long_line.size() <= kLongestLine) long_line_read += "ｘ";
  }
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"empty", "", ""},
      {"Shift_JIS with CR LF", "\x82\x98\x82\x98\x81\x7C\x82\x53\r\n# \x96\xe2\r\n",
       "ｘｘ－４\n# 問\n"},
      {"UTF-8 with a byte-order mark, no last line end", "\xEF\xBB\xBFxx-4\nｘｘ－４",
       "\xEF\xBB\xBFxx-4\nｘｘ－４"},
      {"a Shift_JIS line among UTF-8 ones", "ｘｘ\n\x82\x98\x82\x98\n\n", "ｘｘ\nｘｘ\n\n"},
      {"a line in neither stays", "\x85\x40\nxx", "\x85\x40\nxx"},
      {"a line too long is cut and decoded", "xx\n" + long_line + "\n\x82\x98",
       "xx\n" + long_line_read + "\nｘ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string_view rest = c.bytes;
    LineReader lines([&](std::span<char> block) {
      const std::size_t size = std::min(block.size(), rest.size());
      std::copy_n(rest.data(), size, block.data());
      rest.remove_prefix(size);
      return size;
    });
    std::string text;
    while (auto line = lines.next()) text += input_text(std::move(*line), kShiftJis).text + "\n";
    std::string expected = c.text;
    if (!expected.empty() && !expected.ends_with('\n')) expected += '\n';
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
}  // namespace plindor
