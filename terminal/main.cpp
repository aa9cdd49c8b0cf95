/*
 * Hands a TerminalRoom to run_program, whose result becomes the exit status.
 */
#include "program/program.hpp"
#include "terminal/terminal_room.hpp"

int main(int argc, char** argv) {
  plindor::TerminalRoom room(argc, argv);
  return plindor::run_program(room, PLINDOR_VERSION);
}
