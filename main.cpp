#include <cstdio>
#include <string_view>

#include "drill/drill.hpp"
#include "terminal/terminal_screen.hpp"
#include "dialogue/working_state.hpp"

namespace {

constexpr std::string_view kUsage =
    "Usage: plindor [--help | --version]\n"
    "\n"
    "Plindor is an interactive tutor that factorises quadratic expressions in x and\n"
    "explains every step in Japanese. Type an expression such as xx-5x-6 (x squared is\n"
    "typed as xx) and press Enter; press a key to go on after each step.\n"
    "An empty line ends the program.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(kUsage.data(), stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::puts("plindor " PLINDOR_VERSION);
    return 0;
  }
  if (argc != 1) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }
  plindor::TerminalScreen screen;
  plindor::WorkingState state;
  plindor::run_drill(state, screen);
  return 0;
}
