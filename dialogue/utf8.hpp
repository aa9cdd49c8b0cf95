#pragma once

#include <cstddef>
#include <string_view>

namespace plindor {

// Length of the valid UTF-8 sequence that starts at `i`, or 0 when there is none: no overlong
// forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8_length(std::string_view text, std::size_t i);

// Whether the whole text is valid UTF-8.
bool is_utf8(std::string_view text);

// The UTF-8 byte-order mark, which a file saved by Windows programs may begin with.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the byte-order mark at the start of the text: 3, or 0 without one.
inline std::size_t byte_order_mark_length(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
}

}  // namespace plindor
