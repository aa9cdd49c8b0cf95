#include "dialogue/output_buffer.hpp"

#include <utility>

namespace plindor {

OutputBuffer::OutputBuffer(Sink sink, std::size_t capacity)
    : sink_(std::move(sink)), capacity_(capacity), block_(new char[capacity]) {}

void OutputBuffer::flush() {
  if (used_ == 0) return;
  // Emptied first, so a sink that fails and is left (an exception) does not see the bytes
  // again at the next flush.
  const std::string_view held = pending();
  used_ = 0;
  sink_(held);
}

void OutputBuffer::append_past_end(std::string_view bytes) {
  flush();
  // An item larger than a block goes on as it is, without a copy.
  if (bytes.size() >= capacity_) {
    sink_(bytes);
  } else {
    append(bytes);
  }
}

}  // namespace plindor
