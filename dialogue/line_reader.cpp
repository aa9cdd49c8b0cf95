#include "dialogue/line_reader.hpp"

#include <algorithm>
#include <cstring>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

// One byte past the longest line tells the reader that the line was too long.
constexpr std::size_t kKeptBytes = kLongestLine + 1;

}  // namespace

bool LineReader::fill() {
  if (at_end_) return false;
  const std::size_t got = read_block_(block_);
  if (got == 0) {
    at_end_ = true;
    return false;
  }
  begin_ = 0;
  end_ = got;
  return true;
}

std::optional<std::string> LineReader::next() {
  if (begin_ == end_ && !fill()) return std::nullopt;
  std::string line;
  std::size_t line_length = 0;  // with the bytes dropped
  for (;;) {
    const char* const start = block_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t length = newline != nullptr ? newline - start : end_ - begin_;
    line.append(start, std::min(length, kKeptBytes - line.size()));
    line_length += length;
    begin_ += length;
    if (newline != nullptr) {
      ++begin_;
      break;
    }
    if (!fill()) break;
  }
  // The CR of a CR LF end, but not a kept byte of a line cut short: that one stays, and the
  // line stays too long.
  if (line.size() == line_length && line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace plindor
