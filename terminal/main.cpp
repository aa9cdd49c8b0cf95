#include <cstdio>
#include <string_view>

#include "drill/program.hpp"
#include "terminal/terminal_screen.hpp"

int main(int argc, char** argv) {
  return plindor::run_program<plindor::TerminalScreen>(
      argc, argv, PLINDOR_VERSION, [](std::FILE* stream, std::string_view text) {
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
               std::fflush(stream) == 0;
      });
}
