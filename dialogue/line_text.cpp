#include "dialogue/line_text.hpp"

namespace plindor {

void LineText::add_to_heap(std::string_view text) {
  if (spilled_.empty()) {
    // Room for a few more items, so that those after this one need not move the line again.
    spilled_.reserve(used_ + text.size() + kRoom);
    spilled_.assign(held_.data(), used_);
  }
  spilled_ += text;
}

}  // namespace plindor
