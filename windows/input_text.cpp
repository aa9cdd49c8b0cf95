#include "windows/input_text.hpp"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "dialogue/utf8.hpp"
#include "windows/wide_text.hpp"

namespace plindor {
namespace {

// A character takes at most four bytes, so a cut leaves at most three of one behind.
constexpr std::size_t kMostSplitBytes = 3;

}  // namespace

unsigned legacy_code_page() {
  const UINT console = ::GetConsoleCP();
  // After chcp 65001 a line that is not UTF-8 is in the ANSI code page, as Notepad saves it.
  return console != 0 && console != CP_UTF8 ? console : ::GetACP();
}

TypedLine input_text(TypedLine line, unsigned code_page) {
  const std::string_view bytes = line.text;
  const std::size_t most_split = line.too_long ? std::min(kMostSplitBytes, bytes.size()) : 0;
  for (std::size_t split = 0; split <= most_split; ++split) {
    if (is_utf8(bytes.substr(0, bytes.size() - split))) return line;
  }
  if (code_page == CP_UTF8) return line;
  for (std::size_t split = 0; split <= most_split; ++split) {
    const std::size_t whole = bytes.size() - split;
    if (const auto wide = from_code_page(bytes.substr(0, whole), code_page)) {
      // The split character's bytes stay, for the dialogue to show as "?".
      line.text = to_utf8(*wide).append(bytes.substr(whole));
      return line;
    }
  }
  return line;
}

}  // namespace plindor
