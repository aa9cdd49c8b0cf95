#include "drill/command_line.hpp"

namespace plindor {

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  CommandLine command;
  if (arguments.size() == 1 && arguments[0] == "--help") {
    command.action = CommandLine::Action::help;
    return command;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    command.action = CommandLine::Action::version;
    return command;
  }
  for (const std::string_view argument : arguments) {
    if (argument == "--tasukigake" || argument == "-t") {
      command.options.cross_method = true;
    } else {
      command.action = CommandLine::Action::usage_error;
    }
  }
  return command;
}

std::string_view usage_text() {
  return "Usage: plindor [--tasukigake | -t]\n"
         "       plindor --help | --version\n"
         "\n"
         "Plindor is an interactive tutor that factorises quadratic expressions in x and\n"
         "explains every step in Japanese. Type an expression such as xx-5x-6 (x squared is\n"
         "typed as xx) and press Enter; press a key to go on after each step.\n"
         "An empty line ends the program.\n"
         "\n"
         "  -t, --tasukigake  also try the cross method (tasukigake) when the coefficient of\n"
         "                    x squared is not 1, as in 2xx+3x+1\n"
         "  --help            print this text\n"
         "  --version         print the version\n";
}

}  // namespace plindor
