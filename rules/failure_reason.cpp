#include "rules/failure_reason.hpp"

namespace plindor {

void fail_with_reason(WorkingState& state, Screen& screen, std::string_view reason) {
  state.ER = 1;
  state.A_str = reason;
  screen.print("    ", LineEnd::open);
  screen.print(state.A_str, LineEnd::open);
  screen.print("ではないので、", LineEnd::open);
}

}  // namespace plindor
