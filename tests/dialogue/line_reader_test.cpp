#include "dialogue/line_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

// Hands out `input` in blocks of at most `block` bytes, as a pipe may.
std::vector<std::string> lines_of(const std::string& input, std::size_t block) {
  std::size_t at = 0;
  LineReader reader([&](std::span<char> buffer) {
    const std::size_t count = std::min({block, buffer.size(), input.size() - at});
    std::memcpy(buffer.data(), input.data() + at, count);
    at += count;
    return count;
  });
  std::vector<std::string> lines;
  while (const auto line = reader.next()) lines.push_back(*line);
  return lines;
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
    std::string kept;
  } cases[] = {
      {"cut inside the line", longest + "xxxx\r\n", longest + "x"},
      // Dropping that CR would make the cut line look short enough.
      {"cut at a CR that ends no line", longest + "\r5x\n", longest + "\r"},
      {"a CR LF end just past the longest length", longest + "\r\n", longest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = lines_of(c.line + "xx-1\n", 4000);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], c.kept);
    EXPECT_EQ(lines[1], "xx-1");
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
    if (reads++ > 0) return 0;
    std::memcpy(buffer.data(), input.data(), input.size());
    return input.size();
  });
  EXPECT_FALSE(reader.line_ready()) << "nothing read yet";
  EXPECT_EQ(reader.next(), "xx-1");
  EXPECT_TRUE(reader.line_ready()) << "xx-2 is held whole";
  EXPECT_EQ(reader.next(), "xx-2");
  EXPECT_FALSE(reader.line_ready()) << "xx is held without its end";
  EXPECT_EQ(reads, 1u);
  EXPECT_EQ(reader.next(), "xx");
  EXPECT_TRUE(reader.line_ready()) << "the input has ended";
  EXPECT_EQ(reader.next(), std::nullopt);
}

}  // namespace
}  // namespace plindor
