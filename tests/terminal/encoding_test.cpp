#include "terminal/encoding.hpp"

#include <gtest/gtest.h>

#include <string>

namespace plindor::testing {
namespace {

// Long texts of one character over and over, after a few bytes that move it against the
// pieces the conversion is made in, so that some piece ends inside a character.
TEST(Converter, CharactersAcrossManyPiecesAreConvertedWhole) {
  const struct {
    const char* name;
    const char* to;
    const char* from;
    Encoding source;
    std::string character;  // in the source encoding
    std::string converted;
  } cases[] = {
      {"Shift_JIS あ", "UTF-8", "CP932", Encoding::shift_jis, "\x82\xa0", "あ"},
      {"Shift_JIS unmapped", "UTF-8", "CP932", Encoding::shift_jis, "\x85\x40", "?"},
      {"EUC-JP あ", "UTF-8", "EUC-JP-MS", Encoding::euc_jp, "\xa4\xa2", "あ"},
      {"EUC-JP of three bytes", "UTF-8", "EUC-JP-MS", Encoding::euc_jp, "\x8f\xb0\xa1", "丂"},
      {"EUC-JP unmapped", "UTF-8", "EUC-JP-MS", Encoding::euc_jp, "\xa9\xa1", "?"},
      {"UTF-8 to Shift_JIS", "CP932", "UTF-8", Encoding::utf8, "あ", "\x82\xa0"},
      {"UTF-8 of four bytes, not in Shift_JIS", "CP932", "UTF-8", Encoding::utf8, "😀", "?"},
      {"UTF-8 to EUC-JP", "EUC-JP-MS", "UTF-8", Encoding::utf8, "丂", "\x8f\xb0\xa1"},
  };
  constexpr int kCount = 10'000;
  for (const auto& c : cases) {
    Converter convert;
    ASSERT_TRUE(convert.open(c.to, c.from, c.source)) << c.name;
    for (std::size_t shift = 0; shift < c.character.size(); ++shift) {
      SCOPED_TRACE(std::string(c.name) + ", shifted by " + std::to_string(shift));
      std::string text(shift, 'x');
      std::string expected(shift, 'x');
      for (int i = 0; i < kCount; ++i) text += c.character, expected += c.converted;
      // A lead byte alone at the end is one "?".
      if (c.character.size() > 1) text += c.character[0], expected += '?';
      EXPECT_TRUE(convert(text) == expected) << "the conversion differs";
    }
  }
}

}  // namespace
}  // namespace plindor::testing
