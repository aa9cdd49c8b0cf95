#include "windows/console_room.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "windows/console_screen.hpp"
#include "windows/input_text.hpp"

namespace plindor {

std::optional<std::string> ConsoleRoom::read_file(const std::string& path) {
  // A teacher's file not in UTF-8 is in the ANSI code page, as Notepad saves it.
  auto bytes = file_bytes(path);
  if (bytes) *bytes = file_text(*bytes, ::GetACP());
  return bytes;
}

bool ConsoleRoom::write(Stream stream, std::string_view text) {
  std::FILE* const file = stream == Stream::output ? stdout : stderr;
  // The same bytes as on every other platform: "\n" stays "\n".
  _setmode(_fileno(file), _O_BINARY);
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

std::unique_ptr<Screen> ConsoleRoom::make_screen() { return std::make_unique<ConsoleScreen>(); }

}  // namespace plindor
