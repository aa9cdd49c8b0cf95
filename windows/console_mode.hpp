#pragma once

#include <windows.h>

namespace plindor {

// How colours reach the console: not at all, by virtual-terminal sequences, or by attributes.
enum class ColourWay { none, sequences, attributes };

// What the standard handles are, found once at the start.
struct ConsoleHandles {
  HANDLE in = INVALID_HANDLE_VALUE;
  HANDLE out = INVALID_HANDLE_VALUE;
  bool in_console = false;   // keys are read and the console edits the line
  bool out_console = false;  // output goes through the wide-character calls
  WORD text_attributes = 0;  // the colours the console had
};

// Saves the modes and colours of the console as found, so that every way out can put them
// back, and sets the modes the drill needs: the console's own line editing on input, and
// virtual-terminal sequences on output where the console takes them.
ConsoleHandles take_console();

// How colours are shown on this console; none when they are not wanted.
ColourWay colour_way(const ConsoleHandles& handles, bool colour_wanted);

// Ends the program on Ctrl-C, Ctrl-Break and a closed window, with the console as found and
// the status Windows gives a console program ended by Ctrl-C.
void install_ctrl_handler(ColourWay colours);

// Says whether a line is being typed into the console, which an end by Ctrl-C ends first.
void set_line_open(bool open);

// Puts the console back as it was found, once; later calls and the handler do nothing more.
void release_console();

// Ends the program at once, leaving the console as it was found.
[[noreturn]] void end_now(UINT status);

}  // namespace plindor
