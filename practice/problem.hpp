#pragma once

#include <string>

#include "practice/polynomial.hpp"
#include "practice/problem_kind.hpp"

namespace plindor {

// One problem of a practice set.
struct Problem {
  // The expression as it is shown and as the drill's steps read it.
  std::string text;
  // Its polynomial, against which the answers are judged.
  Polynomial polynomial;
  // What it practises, for the score's list of the kinds missed.
  ProblemKind kind = ProblemKind::no_factorisation;
};

}  // namespace plindor
