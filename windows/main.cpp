#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string_view>

#include "drill/program.hpp"
#include "windows/console_screen.hpp"

int main(int argc, char** argv) {
  return plindor::run_program<plindor::ConsoleScreen>(
      argc, argv, PLINDOR_VERSION, [](std::FILE* stream, std::string_view text) {
        // The same bytes as on every other platform: "\n" stays "\n".
        _setmode(_fileno(stream), _O_BINARY);
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
               std::fflush(stream) == 0;
      });
}
