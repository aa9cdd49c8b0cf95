#include "windows/console_room.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "windows/console_screen.hpp"
#include "windows/input_text.hpp"
#include "windows/wide_text.hpp"

namespace plindor {

std::FILE* ConsoleRoom::open_file(const std::string& path) {
  return ::_wfopen(to_wide(path).c_str(), L"rb");
}

TypedLine ConsoleRoom::file_line(TypedLine line) {
  // A teacher's file not in UTF-8 is in the ANSI code page, as Notepad saves it.
  return input_text(std::move(line), ::GetACP());
}

bool ConsoleRoom::write(Stream stream, std::string_view text) {
  std::FILE* const file = stream == Stream::output ? stdout : stderr;
  // The same bytes as on every other platform: "\n" stays "\n".
  _setmode(_fileno(file), _O_BINARY);
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

std::unique_ptr<Screen> ConsoleRoom::make_screen() { return std::make_unique<ConsoleScreen>(); }

}  // namespace plindor
