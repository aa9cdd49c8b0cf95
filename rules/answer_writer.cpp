#include "rules/answer_writer.hpp"

#include <cassert>
#include <string>

#include "dialogue/number_text.hpp"

namespace plindor {
namespace {

// The coefficient of x: its text, except that a coefficient 1 is not written.
void append_coefficient(std::string& W_str, float M2) {
  if (M2 != 1) W_str += number_to_text(M2);
}

// "x", then the constant with its sign: "+" and its text when positive, its text otherwise.
void append_constant(std::string& W_str, float c) {
  W_str += 'x';
  if (c > 0) W_str += '+';
  W_str += number_to_text(c);
}

}  // namespace

void write_answer(WorkingState& state, Screen& screen) {
  screen.print(kAnswerHeading, LineEnd::ended);
  screen.print(state.AA_str, LineEnd::open);
  screen.print(" = ", LineEnd::open);

  std::string W_str;
  if (state.M1 == -1) {
    W_str = "-";
  } else if (state.M1 != 1) {
    W_str = number_to_text(state.M1);
  }
  if (state.T == 1) {
    W_str += "x(";
    append_coefficient(W_str, state.M2);
    append_constant(W_str, state.M3);
    W_str += ')';
  } else if (state.T == 2 || state.T == 4) {
    W_str += '(';
    append_coefficient(W_str, state.M2);
    append_constant(W_str, state.M3);
    W_str += ")(";
    append_coefficient(W_str, state.T == 4 ? state.M5 : state.M2);
    append_constant(W_str, state.M4);
    W_str += ')';
  } else {
    assert(state.T == 3);
    W_str += '(';
    append_coefficient(W_str, state.M2);
    append_constant(W_str, state.M3);
    W_str += ")^2";
  }
  screen.print(W_str, LineEnd::ended);
}

}  // namespace plindor
