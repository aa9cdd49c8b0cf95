#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

#include "dialogue/working_state.hpp"
#include "practice/polynomial.hpp"

namespace plindor {

// What a problem practises: the step of the drill's route that answers it. The kinds stand in
// the order of the list of their names (--kinds) and of the bits that choose them on the page,
// and a kind's number is its place there: new kinds come last, so that a number keeps its kind.
enum class ProblemKind {
  numeric_factor,         // one of the others times 2 to 5 or a negative: 3xx-27, -xx+x+6
  common_x_factor,        // x(x+7): xx+7x
  difference_of_squares,  // xx-49, 9xx-16
  perfect_square,         // xx-14x+49, 4xx+12x+9
  sum_and_product,        // (x+3)(x-4): xx-x-12
  cross_method,           // (2x+1)(3x+1): 6xx+5x+1, only with the cross method switched on
  no_factorisation,       // xx+x+1, xx+3x+1
  // With other letters switched on:
  other_letter,          // a quadratic in one letter other than x: aa-5a-6, mm-9
  two_letters,           // A·m²+B·mn+C·n²: xx+5xy+6yy, aa-bb, 9xx-12xy+4yy
  letter_common_factor,  // a common factor with letters times a quadratic: 3axx-12a
  common_factor_alone,   // a common factor and what is left, which does not factorise: 5ax+10ay
  substitution,          // a group or a square as a new letter: (x+y)^2-5(x+y)+6, x^4-5xx+4
  grouping,              // four terms taken two by two: ab+a+b+1, xx-yy+2y-1
  cubes,                 // a sum or a difference of two cubes: x^3-8, a^3+8b^3, 2x^3-16
};

// Every kind, in the order of their numbers.
inline constexpr ProblemKind kEveryKind[] = {
    ProblemKind::numeric_factor,
    ProblemKind::common_x_factor,
    ProblemKind::difference_of_squares,
    ProblemKind::perfect_square,
    ProblemKind::sum_and_product,
    ProblemKind::cross_method,
    ProblemKind::no_factorisation,
    ProblemKind::other_letter,
    ProblemKind::two_letters,
    ProblemKind::letter_common_factor,
    ProblemKind::common_factor_alone,
    ProblemKind::substitution,
    ProblemKind::grouping,
    ProblemKind::cubes,
};
static_assert([] {
  for (std::size_t i = 0; i < std::size(kEveryKind); ++i) {
    if (static_cast<std::size_t>(kEveryKind[i]) != i) return false;
  }
  return true;
}());

// The switch without which a set has no problem of the kind.
enum class KindSwitch { none, cross_method, letters };
KindSwitch kind_switch(ProblemKind kind);

// Whether a set of no chosen kinds has problems of the kind: every kind but the cubes, which
// came after the sets of a seed were fixed and are set only when chosen.
bool set_by_default(ProblemKind kind);

// The kind's name as the score shows it: 「数の共通因数」. Both names are literals, ended by a
// zero byte.
std::string_view kind_name(ProblemKind kind);

// The kind's name in a list of kinds, the same in every language: "sum-product".
std::string_view kind_list_name(ProblemKind kind);

// The kind that a name of kind_list_name's names, if any.
std::optional<ProblemKind> kind_of_list_name(std::string_view name);

// The kind of a quadratic, told as the drill's route tells it: no factorisation over the
// integers at all, else a common factor other than 1 first, else the rule that answers it.
ProblemKind kind_of_problem(const Polynomial& quadratic);

// The kind of a problem in letters, told by the drill's pass on it (worked with letters): no
// answer (no factorisation), factors found by grouping four terms or by a new letter, the
// formulas for cubes (after any common factor), the common factor alone, letters in the common
// factor, a number there, else two letters or one.
ProblemKind kind_of_letter_problem(const WorkingState& pass);

}  // namespace plindor
