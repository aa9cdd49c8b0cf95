#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/command_line.hpp"
#include "drill/drill.hpp"

namespace plindor {

// What every platform's main does: --help and --version print on standard output and a usage
// error on standard error, through `write`, which puts text on a stream as the platform needs;
// otherwise the drill runs on a ScreenType made only then. Returns the exit status.
template <typename ScreenType>
int run_program(int argc, char** argv, std::string_view version,
                void (*write)(std::FILE* stream, std::string_view text)) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine command = parse_command_line(arguments);
  switch (command.action) {
    case CommandLine::Action::help:
      write(stdout, usage_text());
      return 0;
    case CommandLine::Action::version:
      write(stdout, "plindor ");
      write(stdout, version);
      write(stdout, "\n");
      return 0;
    case CommandLine::Action::usage_error:
      write(stderr, usage_text());
      return 2;
    case CommandLine::Action::drill:
      break;
  }
  ScreenType screen;
  WorkingState state;
  run_drill(state, screen, command.options);
  return 0;
}

}  // namespace plindor
