#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.hpp"

namespace plindor {

// The program's room on Windows: the command line read as UTF-16, "/?" taken as --help; files
// opened by their UTF-16 names, each line in UTF-8 or the ANSI code page; messages on a
// console in its wide characters, redirected in the same bytes as on every other platform;
// and the ConsoleScreen. Alone on a console made for it, it waits for a key at its end.
class ConsoleRoom final : public Room {
 public:
  ConsoleRoom() = default;
  ~ConsoleRoom() override;
  ConsoleRoom(const ConsoleRoom&) = delete;
  ConsoleRoom& operator=(const ConsoleRoom&) = delete;

  std::vector<std::string> arguments() override;
  std::FILE* open_file(const std::string& path) override;
  TypedLine file_line(TypedLine line) override;
  bool write(Stream stream, std::string_view text) override;
  // Japanese when the user interface language of Windows is.
  Language language() override;
  std::unique_ptr<Screen> make_screen() override;
};

}  // namespace plindor
