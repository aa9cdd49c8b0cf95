#pragma once

#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// What the reader made of a typed line.
struct Reading {
  // The coefficients of x squared, of x and the constant, as far as they were read.
  Coefficients coefficients{};
  // True when the reader refused the line and printed why.
  bool refused = false;
};

// Reads up to three signed terms of the typed line into the coefficients of x squared, of x
// and the constant. On an expression it cannot use, or a line the screen cut as too long, it
// prints why and refuses it.
Reading read_expression(std::string_view typed, bool too_long, Screen& screen);

}  // namespace plindor
