#include "dialogue/screen.hpp"

#include "dialogue/number_text.hpp"

namespace plindor {

TypedLine capped_line(std::string_view typed) {
  const bool too_long = typed.size() > kLongestLine;
  return {std::string(too_long ? typed.substr(0, kLongestLine) : typed), too_long};
}

void Screen::print_number(double value, LineEnd end) { print(number_item(value), end); }

}  // namespace plindor
