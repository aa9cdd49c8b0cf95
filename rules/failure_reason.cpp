#include "rules/failure_reason.hpp"

namespace plindor {
namespace {

void print_reason(WorkingState& state, Screen& screen, std::string_view reason, LineEnd end) {
  state.A_str = reason;
  screen.print("    ", LineEnd::open);
  screen.print(state.A_str, LineEnd::open);
  screen.print("ではないので、", end);
}

}  // namespace

void fail_with_reason(WorkingState& state, Screen& screen, std::string_view reason) {
  state.ER = 1;
  print_reason(state, screen, reason, LineEnd::open);
}

void hand_over_with_reason(WorkingState& state, Screen& screen, std::string_view reason) {
  print_reason(state, screen, reason, LineEnd::ended);
}

}  // namespace plindor
