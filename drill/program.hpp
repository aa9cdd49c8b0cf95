#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/command_line.hpp"
#include "drill/drill.hpp"

namespace plindor {

// Puts text on a stream as the platform needs, all of it out of the stream's buffer; false
// when that fails, with errno saying why.
using WriteText = bool (*)(std::FILE* stream, std::string_view text);

// The text of --help or --version, checked to its last byte as GNU programs check their
// output at exit: a text that did not reach standard output is a failure, said on standard
// error. Returns the exit status.
inline int print_on_standard_output(WriteText write, std::string_view text) {
  if (write(stdout, text)) return 0;
  const std::string reason = std::strerror(errno);
  write(stderr, "plindor: cannot write standard output: " + reason + "\n");
  return 1;
}

// What every platform's main does: --help and --version print on standard output and a usage
// error on standard error, through `write`; otherwise the drill runs on a ScreenType made only
// then. Returns the exit status.
template <typename ScreenType>
int run_program(int argc, char** argv, std::string_view version, WriteText write) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine command = parse_command_line(arguments);
  switch (command.action) {
    case CommandLine::Action::help:
      return print_on_standard_output(write, usage_text());
    case CommandLine::Action::version:
      return print_on_standard_output(write, "plindor " + std::string(version) + "\n");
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
