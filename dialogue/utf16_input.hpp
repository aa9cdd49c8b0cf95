#pragma once

#include "dialogue/line_reader.hpp"

namespace plindor {

// Input that may be UTF-16 (Notepad's "UTF-16 LE", PowerShell 5.1's ">"): when its first bytes
// are a UTF-16 byte-order mark, little- or big-endian, the blocks `raw` reads are handed on
// as UTF-8, without the mark; any other input is handed on as it is. A lone surrogate, and an
// odd byte at the end, become U+FFFD. When `found` is given, it is set once the mark is found.
LineReader::ReadBlock utf16_decoded(LineReader::ReadBlock raw, bool* found = nullptr);

}  // namespace plindor
