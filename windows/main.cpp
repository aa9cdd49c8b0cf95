#include "program/program.hpp"
#include "windows/console_room.hpp"

int main() {
  // The room's end, which may wait for a key, comes after the program's.
  plindor::ConsoleRoom room;
  return plindor::run_program(room, PLINDOR_VERSION);
}
