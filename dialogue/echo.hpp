#pragma once

#include <string>
#include <string_view>

namespace plindor {

// The typed line as it may be shown back on a screen: every control character but tab,
// and every byte that is not part of valid UTF-8, becomes "?".
std::string echo_text(std::string_view typed);

}  // namespace plindor
