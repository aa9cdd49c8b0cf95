#include "dialogue/escapes.hpp"

#include <cstdlib>
#include <cstring>

namespace plindor {

bool colour_allowed() {
  const char* no_colour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return (no_colour == nullptr || *no_colour == '\0') &&
         !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

}  // namespace plindor
