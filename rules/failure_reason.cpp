/*
 * Prints the fragments in order without ending the line, then returns the reason as a Failure.
 */
#include "rules/failure_reason.hpp"

namespace plindor {

Failure fail_with_reason(Screen& screen, std::string_view text, FailureReason reason) {
  screen.print("    ", LineEnd::open);
  screen.print(text, LineEnd::open);
  screen.print("ではないので、", LineEnd::open);
  return {reason};
}

}  // namespace plindor
