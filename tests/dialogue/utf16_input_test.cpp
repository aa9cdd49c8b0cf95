/*
 * Checks the wrapper that turns UTF-16 input with a byte-order mark into UTF-8, passes other input
 * on unchanged and tells through a flag whether it found such a mark. The helper puts a source of
 * short reads on one side and a small block on the other. Marks, two-byte units, surrogate pairs
 * and the UTF-8 written are thus cut at many places, and the text must come out the same.
 */
#include "dialogue/utf16_input.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace plindor {
namespace {

// All that the decoded input gives, read through blocks of `block` bytes from input that
// hands on at most `piece` bytes a read.
std::string decoded(std::string_view bytes, std::size_t piece, std::size_t block,
                    bool* found = nullptr) {
  auto read = utf16_decoded(
      [&](std::span<char> out) {
        // The source returns 0 only once the bytes are used up, as the room and the piece are at
        // least 1 in these tests.
        const std::size_t size = std::min({out.size(), bytes.size(), piece});
        std::copy_n(bytes.data(), size, out.data());
        bytes.remove_prefix(size);
        return size;
      },
      found);
  std::string text;
  std::string buffer(block, '\0');
  // The block is reused, so only its first `got` bytes belong to this read.
  for (std::size_t got; (got = read(buffer)) > 0;) text.append(buffer, 0, got);
  return text;
}

// Rows with zero bytes give their length, as a plain literal would end at the first zero. The pair
// D842 DFB7 is 0x10000 + 0x42 * 0x400 + 0x3B7 = U+20BB7. A lone surrogate or an odd last byte
// becomes one U+FFFD, and the x after a lone high surrogate is kept.
TEST(Utf16Input, DecodedWithItsMarkAndPassedOnWithout) {
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
    bool found;
  } cases[] = {
      {"empty", "", "", false},
      {"UTF-8", "xx-4\nｘｘ\n", "xx-4\nｘｘ\n", false},
      {"UTF-8 with its mark", "\xEF\xBB\xBFxx", "\xEF\xBB\xBFxx", false},
      {"one byte that may begin a mark", "\xFF", "\xFF", false},
      {"the first byte of a mark alone", std::string("\xFE") + "x", "\xFEx", false},
      {"little-endian", std::string("\xFF\xFEx\0-\0\x14\xFF\r\0\n\0", 12), "x-４\r\n", true},
      {"big-endian", std::string("\xFE\xFF\0x\x30\x00", 6), "x\u3000", true},
      {"a character outside the plane", std::string("\xFF\xFE\x42\xD8\xB7\xDF", 6), "𠮷", true},
      {"a lone high surrogate", std::string("\xFF\xFE\x42\xD8x\0", 6), "\uFFFDx", true},
      {"a lone low surrogate", std::string("\xFF\xFE\xB7\xDF", 4), "\uFFFD", true},
      {"a high surrogate at the end", std::string("\xFF\xFE\x42\xD8", 4), "\uFFFD", true},
      {"an odd byte at the end", std::string("\xFF\xFEx\0y", 5), "x\uFFFD", true},
      {"the mark alone", "\xFF\xFE", "", true},
  };
  for (const auto& c : cases) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 16}) {
      for (const std::size_t block : {std::size_t{1}, std::size_t{4}, std::size_t{1} << 16}) {
        SCOPED_TRACE(std::string(c.name) + ", reads of " + std::to_string(piece) + ", blocks of " +
                     std::to_string(block));
        bool found = false;
        EXPECT_EQ(decoded(c.bytes, piece, block, &found), c.text);
        EXPECT_EQ(found, c.found);
      }
    }
  }
}

}  // namespace
}  // namespace plindor
