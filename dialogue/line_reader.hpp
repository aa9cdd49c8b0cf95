#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {

// Splits a byte stream, read in blocks, into lines. Each line comes without its LF or CR LF; a
// line longer than the dialogue keeps is cut as TypedLine says, the rest read and dropped, or
// for input that a long line refuses whole, left unread.
class LineReader {
 public:
  // Fills the block it is given and says how many bytes it read; 0 at the end of input.
  using ReadBlock = std::function<std::size_t(std::span<char>)>;

  // What becomes of the rest of a line longer than the dialogue keeps.
  enum class Rest { dropped, unread };

  explicit LineReader(ReadBlock read_block, Rest rest = Rest::dropped)
      : read_block_(std::move(read_block)), rest_(rest) {}

  // The next line, or nothing at the end of input.
  std::optional<TypedLine> next();

  // True when next() can give its line, or the end, without reading: a whole line is held,
  // or the input has ended. Otherwise next() waits for the input, and whoever waits on the
  // other side should have seen everything printed before.
  bool line_ready() const {
    return at_end_ || std::memchr(block_.data() + begin_, '\n', end_ - begin_) != nullptr;
  }

 private:
  bool fill();

  ReadBlock read_block_;
  Rest rest_;
  std::vector<char> block_ = std::vector<char>(std::size_t{1} << 16);
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
};

}  // namespace plindor
