#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"
#include "drill/drill.hpp"
#include "practice/polynomial.hpp"
#include "practice/problem.hpp"

namespace plindor {

// other_form: an answer that is no product to judge (roots, "(x+7)2" for a square), named
// at no cost of a try, as an unreadable one. undecided: an answer equal to the problem (or
// 「できない」) of which the judgement cannot tell whether it is finished; it says so, and
// costs no try either.
enum class Verdict { right, not_equal, unfinished, factorises, unreadable, other_form, undecided };

struct Judgement {
  Verdict verdict;
  std::string line;  // the exact line to print, without its line end
  // For an answer not equal to the problem, the line after it that names the mistake, when it
  // is one of the known ones; else empty.
  std::string diagnosis = {};
  // For an answer judged on a part of it, the line before the judgement's that says what was
  // left out ("=0"); else empty.
  std::string note = {};
  // For an unfinished answer to a problem in letters, the factor named as still factorising;
  // else nothing.
  std::optional<PolynomialInLetters> factor_left = {};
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
// problem, the whole common factor (number and letters) is out, and no other factor has a
// factorisation. Each factor is told finished on its own (finished_factor.hpp); one that is
// not told so there is finished exactly when it is ± one of the problem's own factors, each of
// them told finished on its own (finished_factors), and by unique factorisation has a
// factorisation otherwise. Where neither tells, the verdict is undecided. Answers may use the
// problem's letters; 「できない」 and "...=0" and the problem typed before its factorisation are
// taken as for x. The problem's factors are those of the drill's answer to `text`, the problem
// as typed (its typed form when empty).
Judgement judge_answer(const LetterProblem& problem, std::string_view typed,
                       const DrillOptions& options = {}, std::string_view text = {});
Judgement judge_answer(const LetterProblem& problem, const TypedLine& typed,
                       const DrillOptions& options = {}, std::string_view text = {});

// Judges an answer to a problem of a set, in x or in letters.
Judgement judge_answer(const Problem& problem, const TypedLine& typed,
                       const DrillOptions& options = {});

// The factors of a problem in letters apart from its common number and letters, each told
// finished on its own, that multiply with that common factor to the problem: those of the
// letters drill's answer to `text` (with the switches), read back as an answer; or, when the
// drill has none, the part left after the common factor, when that is finished. Nothing when
// neither is shown.
std::optional<std::vector<PolynomialInLetters>> finished_factors(std::string_view text,
                                                                 const PolynomialInLetters& problem,
                                                                 const DrillOptions& options);

// Whether a problem in letters has a factorisation over the integers: a common factor other
// than ±1 (a number, or letters), or more than one factor left after it; nothing when that is
// not shown (neither the factor left is told finished on its own, nor the drill's answer to
// `text`, the problem as typed, shows its factors).
std::optional<bool> factorises_over_integers(const PolynomialInLetters& problem,
                                             std::string_view text = {},
                                             const DrillOptions& options = {.letters = true});

}  // namespace plindor
