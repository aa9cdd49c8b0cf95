/*
 * Turns the command line into one action: help and version print and exit with 0, arguments that
 * do not parse get the usage text and status 2, and a drill runs on a screen and a working state
 * that live until it returns.
 */
#include <cstdio>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/command_line.hpp"
#include "drill/drill.hpp"
#include "terminal/terminal_screen.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const plindor::CommandLine command = plindor::parse_command_line(arguments);
  const std::string_view usage = plindor::usage_text();
  switch (command.action) {
    case plindor::CommandLine::Action::help:
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return 0;
    case plindor::CommandLine::Action::version:
      std::puts("plindor " PLINDOR_VERSION);
      return 0;
    case plindor::CommandLine::Action::usage_error:
      // The usage goes to stderr here, so that a caller reading stdout gets no error text.
      std::fwrite(usage.data(), 1, usage.size(), stderr);
      return 2;
    case plindor::CommandLine::Action::drill:
      break;
  }
  plindor::TerminalScreen screen;
  plindor::WorkingState state;
  plindor::run_drill(state, screen, command.options);
  return 0;
}
