#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plindor {

// UTF-8 text as the console's wide-character calls take it. Bytes that are not UTF-8 become
// U+FFFD.
std::wstring to_wide(std::string_view utf8);

// UTF-16 from the console as UTF-8. A lone surrogate becomes U+FFFD.
std::string to_utf8(std::wstring_view wide);

// Text in a Windows code page as UTF-16; nothing when a byte is not valid in it.
std::optional<std::wstring> from_code_page(std::string_view bytes, unsigned code_page);

}  // namespace plindor
