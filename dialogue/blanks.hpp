#pragma once

#include <string_view>

namespace plindor {

// The text without the blanks the reader skips (space, tab, ideographic space) at either end.
std::string_view without_outer_blanks(std::string_view text);

}  // namespace plindor
