#include "dialogue/screen.hpp"

#include "dialogue/number_text.hpp"

namespace plindor {

void Screen::print_number(double value, LineEnd end) { print(number_item(value), end); }

}  // namespace plindor
