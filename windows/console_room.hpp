#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.hpp"

namespace plindor {

// The program's room on Windows: messages in the same bytes as on every other platform, a
// teacher's file in UTF-8 or the ANSI code page, and the ConsoleScreen.
class ConsoleRoom final : public Room {
 public:
  ConsoleRoom(int argc, char** argv) : arguments_(argv + 1, argv + argc) {}

  std::vector<std::string> arguments() override { return arguments_; }
  std::optional<std::string> read_file(const std::string& path) override;
  bool write(Stream stream, std::string_view text) override;
  std::unique_ptr<Screen> make_screen() override;

 private:
  std::vector<std::string> arguments_;
};

}  // namespace plindor
