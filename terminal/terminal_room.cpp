#include "terminal/terminal_room.hpp"

#include <cstdio>

#include "terminal/terminal_screen.hpp"

namespace plindor {

std::optional<std::string> TerminalRoom::read_file(const std::string& path) {
  return file_bytes(path);
}

bool TerminalRoom::write(Stream stream, std::string_view text) {
  std::FILE* const file = stream == Stream::output ? stdout : stderr;
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

std::unique_ptr<Screen> TerminalRoom::make_screen() { return std::make_unique<TerminalScreen>(); }

}  // namespace plindor
