#include "dialogue/screen.hpp"

#include <array>

#include "dialogue/number_text.hpp"

namespace plindor {

void Screen::print_number(double value, LineEnd end) {
  if (!is_plain_whole(value)) return print(number_item(value), end);
  std::array<char, kWholeItemRoom> item;
  print(std::string_view(item.data(), write_whole_item(item.data(), value)), end);
}

}  // namespace plindor
