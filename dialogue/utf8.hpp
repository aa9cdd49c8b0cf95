#pragma once

#include <cstddef>
#include <string_view>

namespace plindor {

// Length of the valid UTF-8 sequence that starts at `i`, or 0 when there is none: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8_length(std::string_view text, std::size_t i);

// Whether the whole text is valid UTF-8.
bool is_utf8(std::string_view text);

}  // namespace plindor
