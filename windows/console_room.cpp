#include "windows/console_room.hpp"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, whose types it takes.
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "windows/console_screen.hpp"
#include "windows/input_text.hpp"
#include "windows/key_press.hpp"
#include "windows/wide_text.hpp"

namespace plindor {
namespace {

// Shown before a console of the program's own closes with it.
constexpr std::string_view kClosingMessage = "何かキーを押すと終わります。";

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

// Writes UTF-8 text on a console in its wide characters, all of it.
bool write_console(HANDLE console, std::string_view text) {
  const std::wstring wide = to_wide(text);
  std::wstring_view rest = wide;
  while (!rest.empty()) {
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 1 << 14));
    if (!::WriteConsoleW(console, rest.data(), size, &written, nullptr) || written == 0) {
      errno = EIO;
      return false;
    }
    rest.remove_prefix(written);
  }
  return true;
}

// Started by a double-click (or a shortcut, or a file dropped on it) the program is alone on a
// console made for it, which closes as it ends; started from a shell, it shares the shell's.
// Redirected, nobody reads the window.
bool alone_on_console(HANDLE in, HANDLE out) {
  if (!is_console(in) || !is_console(out)) return false;
  DWORD process = 0;
  return ::GetConsoleProcessList(&process, 1) == 1;
}

}  // namespace

ConsoleRoom::~ConsoleRoom() {
  const HANDLE in = ::GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (!alone_on_console(in, out)) return;
  // Only a key pressed after the last message is shown closes the window.
  write_console(out, kClosingMessage);
  ::FlushConsoleInputBuffer(in);
  KeyPress key;
  for (;;) {
    INPUT_RECORD record{};
    DWORD got = 0;
    if (!::ReadConsoleInputW(in, &record, 1, &got)) break;
    if (got == 1 && key.take(record)) break;
  }
  write_console(out, "\n");
}

std::vector<std::string> ConsoleRoom::arguments() {
  // The command line as Windows holds it, in UTF-16: the ANSI code page would make "?" of
  // every character outside it.
  int count = 0;
  wchar_t** const wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; wide != nullptr && i < count; ++i) {
    std::string argument = to_utf8(wide[i]);
    // How Windows programs are asked for their usage.
    if (argument == "/?") argument = "--help";
    arguments.push_back(std::move(argument));
  }
  ::LocalFree(wide);
  return arguments;
}

std::FILE* ConsoleRoom::open_file(const std::string& path) {
  return ::_wfopen(to_wide(path).c_str(), L"rb");
}

TypedLine ConsoleRoom::file_line(TypedLine line) {
  // A teacher's file not in UTF-8 is in the ANSI code page, as Notepad saves it.
  return input_text(std::move(line), ::GetACP());
}

bool ConsoleRoom::write(Stream stream, std::string_view text) {
  const HANDLE handle =
      ::GetStdHandle(stream == Stream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (is_console(handle)) return write_console(handle, text);
  std::FILE* const file = stream == Stream::output ? stdout : stderr;
  // The same bytes as on every other platform: "\n" stays "\n".
  _setmode(_fileno(file), _O_BINARY);
  return std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
}

Language ConsoleRoom::language() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE ? Language::japanese
                                                                     : Language::english;
}

std::unique_ptr<Screen> ConsoleRoom::make_screen() { return std::make_unique<ConsoleScreen>(); }

}  // namespace plindor
