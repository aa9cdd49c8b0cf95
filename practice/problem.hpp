#pragma once

#include <optional>
#include <string>

#include "practice/polynomial.hpp"
#include "practice/polynomial_in_letters.hpp"
#include "practice/problem_kind.hpp"

namespace plindor {

// A problem in other letters than x, or with a power of x above 2: its polynomial, and its
// letters in the order first typed, in which the judgement writes what it multiplies out.
struct LetterProblem {
  PolynomialInLetters polynomial;
  std::string letter_order;
  friend bool operator==(const LetterProblem&, const LetterProblem&) = default;
};

// One problem of a practice set.
struct Problem {
  // The expression as it is shown and as the drill's steps read it.
  std::string text;
  // Its polynomial in x, against which the answers are judged; empty for a problem in letters.
  Polynomial polynomial;
  // What it practises, for the score's list of the kinds missed.
  ProblemKind kind = ProblemKind::no_factorisation;
  // For a problem in letters, what its answers are judged against instead.
  std::optional<LetterProblem> in_letters = {};
};

}  // namespace plindor
