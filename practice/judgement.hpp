#pragma once

#include <string>
#include <string_view>

#include "practice/polynomial.hpp"

namespace plindor {

enum class Verdict { right, not_equal, unfinished, factorises, unreadable };

struct Judgement {
  Verdict verdict;
  std::string line;  // the exact line to print, without its line end
  friend bool operator==(const Judgement&, const Judgement&) = default;
};

// Judges the learner's typed answer to the problem (a quadratic with whole coefficients,
// leading coefficient not 0). Handles 「できない」/「できません」 too.
Judgement judge_answer(const Polynomial& problem, std::string_view typed);

// True when the problem has a factorisation over the integers: a common numeric factor other
// than 1 (taking out -1 alone is no factorisation), or a rational root.
bool factorises_over_integers(const Polynomial& problem);

}  // namespace plindor
