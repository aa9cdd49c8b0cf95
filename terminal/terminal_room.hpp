#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.hpp"

namespace plindor {

// The program's room on a POSIX system: the arguments and file names as they are, messages
// on the standard streams, and the TerminalScreen.
class TerminalRoom final : public Room {
 public:
  TerminalRoom(int argc, char** argv) : arguments_(argv + 1, argv + argc) {}

  std::vector<std::string> arguments() override { return arguments_; }
  std::optional<std::string> read_file(const std::string& path) override;
  bool write(Stream stream, std::string_view text) override;
  std::unique_ptr<Screen> make_screen() override;

 private:
  std::vector<std::string> arguments_;
};

}  // namespace plindor
