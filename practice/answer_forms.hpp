#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "practice/polynomial.hpp"

namespace plindor {

// The answers a learner types that are not a product to multiply out, told apart before the
// answer is read as one.

// True for 「できない」 as it is typed: できない or できません, in kanji (出来ない), katakana or
// half-width katakana, after 「因数分解」 or 「因数分解は」, with a 「。」 or a full stop after it.
bool says_cannot(std::string_view typed);

// For an answer that lists roots ("x=-1,6", "x=-1, x=6", "-1,6": numbers or fractions, at
// least two or one after "x="), the line that says what to answer instead:
// 「    因数分解した式を答えます。x = -1, 6 は xx-5x-6=0 の解です。」, the second sentence only
// when they are the problem's roots, all of them; nothing for any other answer.
std::optional<std::string> roots_line(const Polynomial& problem, std::string_view typed);

// The two sides of an answer typed as an equation, "(x+1)(x-6)=0": nothing for one without a
// single "=".
struct EquationSides {
  std::string_view left, right;
};
std::optional<EquationSides> equation_sides(std::string_view typed);

// For an answer (multiplied out to `expansion`) with a 2 typed after a bracket, "(x+7)2", that
// would equal the problem with the bracket squared, the line that says how to write the square:
// 「    ２乗は (x+7)^2 か (x+7)² と書きます。」; nothing for any other answer.
std::optional<std::string> squared_bracket_line(const Polynomial& problem, std::string_view typed,
                                                const Polynomial& expansion);

}  // namespace plindor
