#pragma once

#include <string>
#include <string_view>

namespace plindor {

// UTF-8 text as the console's wide-character calls take it. Bytes that are not UTF-8 become
// U+FFFD.
std::wstring to_wide(std::string_view utf8);

// UTF-16 from the console as UTF-8. A lone surrogate becomes U+FFFD.
std::string to_utf8(std::wstring_view wide);

}  // namespace plindor
