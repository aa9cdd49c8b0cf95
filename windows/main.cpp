#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/command_line.hpp"
#include "drill/drill.hpp"
#include "windows/console_screen.hpp"

namespace {

// The same bytes as on every other platform: "\n" stays "\n".
void write_text(std::FILE* stream, std::string_view text) {
  _setmode(_fileno(stream), _O_BINARY);
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const plindor::CommandLine command = plindor::parse_command_line(arguments);
  const std::string_view usage = plindor::usage_text();
  switch (command.action) {
    case plindor::CommandLine::Action::help:
      write_text(stdout, usage);
      return 0;
    case plindor::CommandLine::Action::version:
      write_text(stdout, "plindor " PLINDOR_VERSION "\n");
      return 0;
    case plindor::CommandLine::Action::usage_error:
      write_text(stderr, usage);
      return 2;
    case plindor::CommandLine::Action::drill:
      break;
  }
  plindor::ConsoleScreen screen;
  plindor::WorkingState state;
  plindor::run_drill(state, screen, command.options);
  return 0;
}
