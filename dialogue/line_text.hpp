#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "dialogue/number_text.hpp"

namespace plindor {

// The items of one printed line gathered into one text, so that a line of many items reaches
// the screen as one print: a screen's cost goes by the items it is handed. A line of the usual
// length stays on the stack, numbers written straight into it; a longer one moves to the heap.
class LineText {
 public:
  // The longest line held on the stack: room for the lines printed (a hundred bytes or so)
  // with any number after them.
  static constexpr std::size_t kRoom = 1280;

  LineText() = default;
  LineText(const LineText&) = delete;
  LineText& operator=(const LineText&) = delete;

  // Adds a text item.
  [[gnu::always_inline]] LineText& add(std::string_view text) {
    if (spilled_.empty() && text.size() <= kRoom - used_) {
      // An empty view may have no data to copy from.
      if (!text.empty()) std::memcpy(held_.data() + used_, text.data(), text.size());
      used_ += text.size();
    } else {
      add_to_heap(text);
    }
    return *this;
  }

  // Adds a number item as Screen::print_number prints it: its text followed by one blank.
  [[gnu::always_inline]] LineText& add_number(double value) {
    if (!spilled_.empty() || kNumberItemRoom > kRoom - used_) return add(number_item(value));
    char* const out = held_.data() + used_;
    // A whole number, nearly every one, is written here; a fraction's long text out of line.
    const char* const end =
        is_plain_whole(value) ? write_whole_item(out, value) : write_number_item(out, value);
    used_ = static_cast<std::size_t>(end - held_.data());
    return *this;
  }

  // Adds a whole number times letters as a number item: the sign position, the digits (none
  // for a magnitude of 1), the letters and one blank: " 3y ", "-y ". `value` is plain whole
  // and not 0; `letters` is a few bytes.
  [[gnu::always_inline]] LineText& add_number_times(double value, std::string_view letters) {
    if (!spilled_.empty() || kWholeItemRoom + letters.size() > kRoom - used_) {
      std::string item = number_to_text(value);
      if (value == 1 || value == -1) item.resize(1);
      return add(item.append(letters).append(" "));
    }
    char* const start = held_.data() + used_;
    char* out = value == 1 || value == -1 ? start + 1 : write_whole_number(start, value);
    *start = value < 0 ? '-' : ' ';
    for (const char letter : letters) *out++ = letter;
    *out++ = ' ';
    used_ = static_cast<std::size_t>(out - held_.data());
    return *this;
  }

  // Everything added so far.
  std::string_view text() const {
    return spilled_.empty() ? std::string_view(held_.data(), used_) : std::string_view(spilled_);
  }

 private:
  void add_to_heap(std::string_view text);

  std::array<char, kRoom> held_;
  std::size_t used_ = 0;
  // The whole line once it has outgrown `held_`; empty until then.
  std::string spilled_;
};

}  // namespace plindor
