#include "program/program.hpp"
#include "windows/console_room.hpp"

int main(int argc, char** argv) {
  plindor::ConsoleRoom room(argc, argv);
  return plindor::run_program(room, PLINDOR_VERSION);
}
