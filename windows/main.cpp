#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string_view>

#include "drill/program.hpp"
#include "windows/console_screen.hpp"
#include "windows/input_text.hpp"

int main(int argc, char** argv) {
  return plindor::run_program<plindor::ConsoleScreen>(
      argc, argv, PLINDOR_VERSION,
      [](std::FILE* stream, std::string_view text) {
        // The same bytes as on every other platform: "\n" stays "\n".
        _setmode(_fileno(stream), _O_BINARY);
        return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
               std::fflush(stream) == 0;
      },
      [](const std::string& path) {
        // A teacher's file not in UTF-8 is in the ANSI code page, as Notepad saves it.
        auto bytes = plindor::file_bytes(path);
        if (bytes) *bytes = plindor::file_text(*bytes, ::GetACP());
        return bytes;
      });
}
