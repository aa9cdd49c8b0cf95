/*
 * Holds the console's modes and colours as found in one global, from which release_console puts
 * them back. The calls build on one another: take_console saves the modes, colour_way adds to the
 * saved output mode, and install_ctrl_handler stores the colour choice that the release reads.
 * Windows runs the handler on a thread of its own, so the two flags that change later are atomic.
 */
#include "windows/console_mode.hpp"

#include <atomic>

namespace plindor {
namespace {

// What the handler needs, set before it is installed.
struct Found {
  ConsoleHandles handles;
  DWORD in_mode = 0;
  DWORD out_mode = 0;
  bool out_mode_changed = false;
  ColourWay colours = ColourWay::none;
};

Found g_found;
std::atomic_flag g_released;
std::atomic<bool> g_line_open{false};

constexpr wchar_t kResetColour[] = L"\x1b[0m";
constexpr wchar_t kLineEnd[] = L"\n";

void write_console(const wchar_t* text, DWORD size) {
  DWORD written = 0;
  ::WriteConsoleW(g_found.handles.out, text, size, &written, nullptr);
}

BOOL WINAPI on_ctrl(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      // A half-typed line is ended, so that whatever prints next starts a line of its own.
      if (g_line_open.load() && g_found.handles.out_console) {
        // The size leaves out the array's closing null, which would otherwise be written too.
        write_console(kLineEnd, static_cast<DWORD>(std::size(kLineEnd) - 1));
      }
      end_now(STATUS_CONTROL_C_EXIT);
    default:
      return FALSE;
  }
}

}  // namespace

ConsoleHandles take_console() {
  ConsoleHandles& handles = g_found.handles;
  handles.in = ::GetStdHandle(STD_INPUT_HANDLE);
  handles.out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  // The call fails on a file or pipe, so it tells a console from a redirected handle while it
  // saves the mode.
  handles.in_console = ::GetConsoleMode(handles.in, &g_found.in_mode) != 0;
  handles.out_console = ::GetConsoleMode(handles.out, &g_found.out_mode) != 0;
  if (handles.out_console) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (::GetConsoleScreenBufferInfo(handles.out, &info))
      handles.text_attributes = info.wAttributes;
  }
  if (handles.in_console) {
    ::SetConsoleMode(handles.in, g_found.in_mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT |
                                     ENABLE_PROCESSED_INPUT);
  }
  return handles;
}

ColourWay colour_way(const ConsoleHandles& handles, bool colour_wanted) {
  if (!handles.out_console || !colour_wanted) return ColourWay::none;
  const DWORD with_sequences =
      g_found.out_mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
  // A console that does not know the sequences refuses the mode, and colours then go by
  // attributes.
  if (::SetConsoleMode(handles.out, with_sequences)) {
    g_found.out_mode_changed = true;
    return ColourWay::sequences;
  }
  return ColourWay::attributes;
}

void install_ctrl_handler(ColourWay colours) {
  g_found.colours = colours;
  ::SetConsoleCtrlHandler(on_ctrl, TRUE);
}

void set_line_open(bool open) { g_line_open.store(open); }

void release_console() {
  // The first caller does the work, be it the handler's thread or the program's own.
  if (g_released.test_and_set()) return;
  const ConsoleHandles& handles = g_found.handles;
  if (g_found.colours == ColourWay::sequences) {
    // Written before the output mode goes back, as a console without sequence processing would
    // show it as plain characters.
    write_console(kResetColour, static_cast<DWORD>(std::size(kResetColour) - 1));
  } else if (g_found.colours == ColourWay::attributes) {
    ::SetConsoleTextAttribute(handles.out, handles.text_attributes);
  }
  if (g_found.out_mode_changed) ::SetConsoleMode(handles.out, g_found.out_mode);
  if (handles.in_console) ::SetConsoleMode(handles.in, g_found.in_mode);
}

void end_now(UINT status) {
  // Must come first, since ExitProcess does not return and runs no destructors of objects on the
  // stack.
  release_console();
  ::ExitProcess(status);
}

}  // namespace plindor
