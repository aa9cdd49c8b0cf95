#pragma once

#include <cassert>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace plindor {

// Printed bytes gathered in one block and handed on whole, so that a screen costs one write
// for many items rather than one or more calls each. The room the screen lives in provides
// the sink that takes the bytes on: a file descriptor, a console, a page.
class OutputBuffer {
 public:
  // Takes bytes on; called with a full block, at each flush, or with an item too large for
  // the block. It must take all of them (or end the program).
  using Sink = std::function<void(std::string_view bytes)>;

  static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 16;

  explicit OutputBuffer(Sink sink, std::size_t capacity = kDefaultCapacity);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Adds bytes after those held; the block goes to the sink when they do not fit.
  void append(std::string_view bytes) {
    if (bytes.size() <= capacity_ - used_) {
      // An empty view may have no data to copy from.
      if (!bytes.empty()) std::memcpy(block_.get() + used_, bytes.data(), bytes.size());
      used_ += bytes.size();
    } else {
      append_past_end(bytes);
    }
  }

  // Adds the bytes and, when `line_ends`, a line feed after them: one item of a screen.
  void append_item(std::string_view bytes, bool line_ends) {
    if (bytes.size() < capacity_ - used_) {
      char* const start = block_.get() + used_;
      if (!bytes.empty()) std::memcpy(start, bytes.data(), bytes.size());
      // Written either way, counted only when wanted: no branch.
      start[bytes.size()] = '\n';
      used_ += bytes.size() + (line_ends ? 1 : 0);
    } else {
      append_past_end(bytes);
      if (line_ends) append("\n");
    }
  }

  // Lets `write` put at most `most` bytes (no more than a block) straight into the block:
  // it gets where to start and returns the end of what it wrote.
  template <typename Write>
  void append_written(std::size_t most, Write write) {
    assert(most <= capacity_);
    if (most > capacity_ - used_) flush();
    char* const start = block_.get() + used_;
    used_ += static_cast<std::size_t>(write(start) - start);
  }

  // Hands every byte held to the sink. Bytes still held when the buffer goes are dropped:
  // the owner flushes on each way out that keeps its output.
  void flush();

  // The bytes held, not yet handed on.
  std::string_view pending() const { return {block_.get(), used_}; }

 private:
  void append_past_end(std::string_view bytes);

  Sink sink_;
  std::size_t capacity_;
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
};

}  // namespace plindor
