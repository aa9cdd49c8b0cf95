#pragma once

#include <string>
#include <string_view>

#include "dialogue/screen.hpp"
#include "drill/drill.hpp"
#include "practice/polynomial.hpp"
#include "practice/problem.hpp"

namespace plindor {

// other_form: an answer that is no product to judge (roots, "(x+7)2" for a square), named
// at no cost of a try, as an unreadable one.
enum class Verdict { right, not_equal, unfinished, factorises, unreadable, other_form };

struct Judgement {
  Verdict verdict;
  std::string line;  // the exact line to print, without its line end
  // For an answer not equal to the problem, the line after it that names the mistake, when it
  // is one of the known ones; else empty.
  std::string diagnosis = {};
  // For an answer judged on a part of it, the line before the judgement's that says what was
  // left out ("=0"); else empty.
  std::string note = {};
  friend bool operator==(const Judgement&, const Judgement&) = default;
};

// Judges the learner's typed answer to the problem (a quadratic with whole coefficients,
// leading coefficient not 0), with the switches of the drill whose terms the diagnosis uses.
// Handles 「できない」 and its forms, roots typed instead of factors, an equation "...=0" (judged
// on its left side) and the problem typed before its factorisation ("xx-5x-6=(x+1)(x-6)").
Judgement judge_answer(const Polynomial& problem, std::string_view typed,
                       const DrillOptions& options = {});
// The same for a line as a screen hands it on: a line the screen cut is refused as too long,
// whatever its length after a conversion.
Judgement judge_answer(const Polynomial& problem, const TypedLine& typed,
                       const DrillOptions& options = {});

// True when the problem has a factorisation over the integers: a common numeric factor other
// than 1 (taking out -1 alone is no factorisation), or a rational root.
bool factorises_over_integers(const Polynomial& problem);

// Judges an answer to a problem in letters by the same definition: it multiplies out to the
// problem, the whole common factor (number and letters) is out, and no other factor splits.
// Exact for the problems a set holds, whose part left after the common factor is linear, a
// quadratic in one letter or A·m²+B·mn+C·n²: every other factor divides that part, so a factor
// of degree 2 is that part itself. Answers may use the problem's letters; 「できない」 and
// "...=0" and the problem typed before its factorisation are taken as for x.
Judgement judge_answer(const LetterProblem& problem, std::string_view typed,
                       const DrillOptions& options = {});
Judgement judge_answer(const LetterProblem& problem, const TypedLine& typed,
                       const DrillOptions& options = {});

// Judges an answer to a problem of a set, in x or in letters.
Judgement judge_answer(const Problem& problem, const TypedLine& typed,
                       const DrillOptions& options = {});

// Whether a polynomial in letters has a factorisation over the integers: a common factor other
// than ±1 (a number, or letters), or a part left after it that splits; nothing when that part
// is of none of the shapes whose splitting is known here (linear, a quadratic in one letter,
// A·m²+B·mn+C·n²), for which the judgement would not be exact.
std::optional<bool> factorises_over_integers(const PolynomialInLetters& problem);

}  // namespace plindor
