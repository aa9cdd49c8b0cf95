#include "dialogue/screen.hpp"

#include <array>

#include "dialogue/number_text.hpp"

namespace plindor {

TypedLine capped_line(std::string_view typed) {
  const bool too_long = typed.size() > kLongestLine;
  return {std::string(too_long ? typed.substr(0, kLongestLine) : typed), too_long};
}

void Screen::print_number(double value, LineEnd end) {
  if (!is_plain_whole(value)) return print(number_item(value), end);
  if (gathered_ != nullptr) {
    // Straight into the block: a whole number's bytes are ASCII, the same in every encoding.
    return gathered_->append_written(kWholeItemRoom + 1, [&](char* out) {
      char* item_end = write_whole_item(out, value);
      if (end == LineEnd::ended) *item_end++ = '\n';
      return item_end;
    });
  }
  std::array<char, kWholeItemRoom> item;
  const char* const end_of_item = write_whole_item(item.data(), value);
  print(std::string_view(item.data(), static_cast<std::size_t>(end_of_item - item.data())), end);
}

}  // namespace plindor
