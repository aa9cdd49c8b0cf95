#pragma once

#include <string>
#include <string_view>

#include "dialogue/screen.hpp"

namespace plindor {

// The code page of redirected input that is not UTF-8, as cmd and Notepad's "ANSI" files
// send it: the console's input code page, or the ANSI code page without a console or when the
// console's is UTF-8 (chcp 65001).
unsigned legacy_code_page();

// A line of redirected input as UTF-8, for the dialogue. A line of UTF-8 stays as it is;
// another is decoded from `code_page`; one valid in neither stays as it is, and the dialogue
// shows its bytes as "?". Of a cut line, the character the cut split does not count against
// it. The cut mark stays as the reader set it: the cap counts the bytes as typed.
TypedLine input_text(TypedLine line, unsigned code_page);

}  // namespace plindor
