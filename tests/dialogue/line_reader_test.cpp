/*
 * Feeds LineReader from memory through the callback it is built with and checks how blocks of
 * bytes become lines. The callback fills the buffer it is handed and returns the number of bytes,
 * 0 at the end of the input. next gives one line at a time without its LF or CR LF, then nothing.
 * A line beyond kLongestLine is cut there and marked too_long, and its other bytes are dropped up
 * to its end.
 */
#include "dialogue/line_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

// Hands out `input` in blocks of at most `block` bytes, as a pipe may.
std::vector<TypedLine> typed_lines_of(const std::string& input, std::size_t block) {
  std::size_t at = 0;
  LineReader reader([&](std::span<char> buffer) {
    // The smallest of three limits counts: the block, the room in the buffer and what is left of
    // the input. Once everything is handed out the last one is 0, which tells the reader that the
    // input has ended.
    const std::size_t count = std::min({block, buffer.size(), input.size() - at});
    std::memcpy(buffer.data(), input.data() + at, count);
    at += count;
    return count;
  });
  std::vector<TypedLine> lines;
  while (auto line = reader.next()) lines.push_back(std::move(*line));
  return lines;
}

// The texts of the lines, none of them cut.
std::vector<std::string> lines_of(const std::string& input, std::size_t block) {
  std::vector<std::string> texts;
  for (TypedLine& line : typed_lines_of(input, block)) {
    EXPECT_FALSE(line.too_long);
    texts.push_back(std::move(line.text));
  }
  return texts;
}

TEST(LineReader, SplitsLinesWhateverTheBlocks) {
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
  } cases[] = {
      {"nothing", "", {}},
      {"LF", "xx-1\n2xx-8\n", {"xx-1", "2xx-8"}},
      {"CR LF", "xx-1\r\n2xx-8\r\n", {"xx-1", "2xx-8"}},
      {"no end on the last line", "xx-1\nxx", {"xx-1", "xx"}},
      {"empty lines", "\n\r\n\n", {"", "", ""}},
      {"CR inside a line is kept", "x\rx\n", {"x\rx"}},
  };
  for (const auto& c : cases) {
    // Small blocks can part a CR from its LF. In blocks of 2 bytes the pair after xx-1 arrives
    // together, but the pair after 2xx-8 is split over two reads.
    for (const std::size_t block : {std::size_t{1}, std::size_t{2}, std::size_t{1} << 16}) {
      SCOPED_TRACE(std::string(c.name) + ", block " + std::to_string(block));
      EXPECT_EQ(lines_of(c.input, block), c.lines);
    }
  }
}

TEST(LineReader, CutsALongLineAndDropsTheRest) {
  const std::string longest(kLongestLine, 'x');
  const struct {
    const char* name;
    std::string line;  // with its end
    bool too_long;
  } cases[] = {
      {"one byte too long", longest + "x\n", true},
      {"cut inside the line", longest + "xxxx\r\n", true},
      // That CR ends no line: it is a byte of the line, one too many.
      {"cut at a CR that ends no line", longest + "\r5x\n", true},
      {"a CR LF end just past the longest length", longest + "\r\n", false},
      {"no end just past the longest length", longest, false},
  };
  for (const auto& c : cases) {
    for (const std::size_t block : {std::size_t{4000}, std::size_t{1} << 16}) {
      SCOPED_TRACE(std::string(c.name) + ", block " + std::to_string(block));
      // A line that has an end is followed by a second one, to show that the dropping stops at
      // that end. The case without an end gets no follower, since the added text would become part
      // of it.
      const auto lines = typed_lines_of(c.line + (c.line.ends_with('\n') ? "xx-1\n" : ""), block);
      ASSERT_EQ(lines.size(), c.line.ends_with('\n') ? 2u : 1u);
      EXPECT_EQ(lines[0].text, longest);
      EXPECT_EQ(lines[0].too_long, c.too_long);
      if (lines.size() == 2) {
        EXPECT_EQ(lines[1].text, "xx-1");
        EXPECT_FALSE(lines[1].too_long);
      }
    }
  }
}

TEST(LineReader, KeepsALineOfTheLongestLength) {
  const std::string longest(kLongestLine, 'x');
  EXPECT_EQ(lines_of(longest + "\n", 1 << 16), std::vector<std::string>{longest});
}

TEST(LineReader, IsReadyOnlyWithAWholeLineHeldOrAtTheEnd) {
  const std::string input = "xx-1\nxx-2\nxx";
  std::size_t reads = 0;
  LineReader reader([&](std::span<char> buffer) -> std::size_t {
    // The first call hands out all 12 bytes at once, for which the buffer must have room; later
    // calls report the end.
    if (reads++ > 0) return 0;
    std::memcpy(buffer.data(), input.data(), input.size());
    return input.size();
  });
  EXPECT_FALSE(reader.line_ready()) << "nothing read yet";
  EXPECT_EQ(reader.next()->text, "xx-1");
  EXPECT_TRUE(reader.line_ready()) << "xx-2 is held whole";
  EXPECT_EQ(reader.next()->text, "xx-2");
  EXPECT_FALSE(reader.line_ready()) << "xx is held without its end";
  // The count is still 1, so neither line_ready nor the second next has asked for more input.
  EXPECT_EQ(reads, 1u);
  EXPECT_EQ(reader.next()->text, "xx");
  // At the end there is nothing left to wait for, so the reader is ready although next then
  // returns no line.
  EXPECT_TRUE(reader.line_ready()) << "the input has ended";
  EXPECT_FALSE(reader.next().has_value());
}

}  // namespace
}  // namespace plindor
