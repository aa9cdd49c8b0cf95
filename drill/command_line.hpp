#pragma once

#include <span>
#include <string_view>

#include "drill/drill.hpp"

namespace plindor {

// What the command line asks for, the same on every platform.
struct CommandLine {
  enum class Action { drill, help, version, usage_error };
  Action action = Action::drill;
  DrillOptions options;
};

// Reads the arguments after the program's name.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

// The usage text that --help prints, and a usage error too.
std::string_view usage_text();

}  // namespace plindor
