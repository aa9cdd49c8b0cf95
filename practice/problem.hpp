#pragma once

#include <string>

#include "practice/polynomial.hpp"

namespace plindor {

// One problem of a practice set.
struct Problem {
  // The expression as it is shown and as the drill's steps read it.
  std::string text;
  // Its polynomial, against which the answers are judged.
  Polynomial polynomial;
};

}  // namespace plindor
