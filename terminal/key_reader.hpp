#pragma once

#include <string>

#include "terminal/encoding.hpp"

namespace plindor {

// Waits for one key on the terminal and returns all of its bytes: a character of the encoding
// whole, an escape sequence (CSI, SS3, Alt with a key) whole, or a lone ESC. A terminal that
// has gone ends the program.
std::string read_key(Encoding encoding);

}  // namespace plindor
