/*
 * Both answers come from the environment, read at each call. An unset TERM does not count as dumb.
 */
#include "dialogue/escapes.hpp"

#include <cstdlib>
#include <cstring>

namespace plindor {

bool dumb_terminal() {
  const char* term = std::getenv("TERM");
  return term != nullptr && std::strcmp(term, "dumb") == 0;
}

bool colour_allowed() {
  const char* no_colour = std::getenv("NO_COLOR");
  return (no_colour == nullptr || *no_colour == '\0') && !dumb_terminal();
}

}  // namespace plindor
