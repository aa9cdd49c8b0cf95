/*
 * Holds what screens share: cutting a typed line to the dialogue's limit, and turning a number
 * into text for the virtual print.
 */
#include "dialogue/screen.hpp"

#include <array>

#include "dialogue/number_text.hpp"

namespace plindor {

TypedLine capped_line(std::string_view typed) {
  // Exactly kLongestLine bytes still pass whole. The cut counts bytes, so it can split a multibyte
  // character.
  const bool too_long = typed.size() > kLongestLine;
  return {std::string(too_long ? typed.substr(0, kLongestLine) : typed), too_long};
}

void Screen::print_number(double value, LineEnd end) {
  if (!is_plain_whole(value)) return print(number_item(value), end);
  // Large enough only because other values have returned above.
  std::array<char, kWholeItemRoom> item;
  const char* const end_of_item = write_whole_item(item.data(), value);
  print(std::string_view(item.data(), static_cast<std::size_t>(end_of_item - item.data())), end);
}

}  // namespace plindor
