#pragma once

#include <string>
#include <string_view>

#include "dialogue/screen.hpp"

namespace plindor {

// The typed line as it may be shown back on a screen: every control character but tab,
// and every byte that is not part of valid UTF-8, becomes "?".
std::string echo_text(std::string_view typed);

// The typed line as a line input shows it back: as echo_text shows it, or for a line too long
// to take, its first 64 characters followed by "…".
std::string echo_line(const TypedLine& line);

// The text as echo_text shows it, or when it has more than 64 characters, its first 64
// followed by "…": for a line named in a message.
std::string echo_shortened(std::string_view text);

}  // namespace plindor
