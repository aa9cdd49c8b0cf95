/*
 * Checks a buffer that gathers bytes in a block of fixed size and hands them to a sink, either
 * when the next item does not fit or on a flush. The sinks here copy what they are given into
 * strings of their own, so the blocks can be compared after the buffer has gone on. Small blocks
 * of 8 or 4 bytes let short items reach the limits.
 */
#include "dialogue/output_buffer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace plindor {
namespace {

// A block that is just full stays held: 3 + 5 = 8 bytes wait for the flush. An item as large as
// the block or larger goes to the sink by itself, after the bytes held before it, so that the
// order is kept.
TEST(OutputBuffer, HandsOnBlocksInOrderOnlyWhenFullOrFlushed) {
  const struct {
    const char* name;
    std::vector<std::string> items;
    std::vector<std::string> handed_on;  // before the flush at the end
    std::string left;                    // what that flush hands on
  } cases[] = {
      {"nothing", {}, {}, ""},
      {"empty items", {"", ""}, {}, ""},
      {"items that fit", {"ab", "cd", ""}, {}, "abcd"},
      {"exactly a block", {"abc", "defgh"}, {}, "abcdefgh"},
      {"one past a block", {"abcdefgh", "i"}, {"abcdefgh"}, "i"},
      {"an item that does not fit", {"abcde", "fghi", "jk"}, {"abcde"}, "fghijk"},
      {"an item of a block", {"ab", "cdefghij"}, {"ab", "cdefghij"}, ""},
      {"an item larger than a block", {"abcdefghijk", "l"}, {"abcdefghijk"}, "l"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> sunk;
    OutputBuffer buffer([&](std::string_view bytes) { sunk.emplace_back(bytes); }, 8);
    std::string all;
    for (const std::string& item : c.items) {
      buffer.append(item);
      all += item;
    }
    EXPECT_EQ(sunk, c.handed_on);
    EXPECT_EQ(buffer.pending(), c.left);
    buffer.flush();
    // With nothing left there may be no block at all, and back() on an empty vector is undefined.
    if (!c.left.empty()) {
      EXPECT_EQ(sunk.back(), c.left);
    }
    std::string joined;
    for (const std::string& block : sunk) joined += block;
    EXPECT_EQ(joined, all);
    EXPECT_EQ(buffer.pending(), "");
    const std::size_t calls = sunk.size();
    buffer.flush();
    EXPECT_EQ(sunk.size(), calls) << "a flush with nothing held calls the sink";
  }
}

TEST(OutputBuffer, UsableAgainAfterAFlush) {
  std::string sunk;
  OutputBuffer buffer([&](std::string_view bytes) { sunk += std::string(bytes) + "|"; }, 4);
  for (const char* item : {"ab", "cd", "e"}) {
    buffer.append(item);
    buffer.flush();
  }
  // 3 + 2 bytes pass the block of 4, so "fgh" goes on whole before "ij" is held; an item is not
  // split to fill the block.
  buffer.append("fgh");
  buffer.append("ij");
  buffer.flush();
  EXPECT_EQ(sunk, "ab|cd|e|fgh|ij|");
}

// Written in place, bytes go after those held; with less room left than the writer may need,
// the block goes on first, though the writer then writes less.
TEST(OutputBuffer, WritesStraightIntoTheBlockWithRoomForTheMost) {
  std::vector<std::string> sunk;
  OutputBuffer buffer([&](std::string_view bytes) { sunk.emplace_back(bytes); }, 8);
  // The writer returns the end of what it wrote, which may be short of the room it asked for.
  const auto write = [](std::string_view text) {
    return [text](char* out) { return std::copy(text.begin(), text.end(), out); };
  };
  buffer.append("ab");
  buffer.append_written(6, write("cde"));
  EXPECT_EQ(buffer.pending(), "abcde");
  EXPECT_TRUE(sunk.empty());
  // The room asked for decides, not the bytes written: 5 held + 4 > 8 sends "abcde" on, whereas 2
  // + 6 = 8 above still fitted.
  buffer.append_written(4, write("f"));
  EXPECT_EQ(sunk, std::vector<std::string>{"abcde"});
  EXPECT_EQ(buffer.pending(), "f");
  buffer.append_written(8, write(""));
  EXPECT_EQ(sunk, (std::vector<std::string>{"abcde", "f"}));
  EXPECT_EQ(buffer.pending(), "");
}

}  // namespace
}  // namespace plindor
