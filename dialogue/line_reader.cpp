#include "dialogue/line_reader.hpp"

#include <algorithm>
#include <cstring>

#include "dialogue/screen.hpp"

namespace plindor {
namespace {

// One byte past the longest line, so that a CR LF end just past it is still seen whole.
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

std::optional<TypedLine> LineReader::next() {
  if (begin_ == end_ && !fill()) return std::nullopt;
  TypedLine line;
  std::size_t line_length = 0;  // with the bytes dropped
  char last = '\0';
  for (;;) {
    const char* const start = block_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t length = newline != nullptr ? newline - start : end_ - begin_;
    line.text.append(start, std::min(length, kKeptBytes - line.text.size()));
    line_length += length;
    if (length > 0) last = start[length - 1];
    begin_ += length;
    if (newline != nullptr) {
      ++begin_;
      break;
    }
    // Past the cap and a CR LF's room, the line is too long whatever follows.
    if (rest_ == Rest::unread && line_length > kKeptBytes) break;
    if (!fill()) break;
  }
  // The CR of a CR LF end is no part of the line, kept or dropped.
  if (last == '\r') {
    --line_length;
    if (line.text.size() > line_length) line.text.pop_back();
  }
  line.too_long = line_length > kLongestLine;
  if (line.too_long) line.text.resize(kLongestLine);
  return line;
}

}  // namespace plindor
