#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// A typed line with a bracketed group that repeats or is squared, read with the group as a
// new letter: (x+y)^2-5(x+y)+6 is the group x+y and aa-5a+6 in the letter a, and
// (a+b)^2-2(a+b)c+cc the group a+b and dd-2dc+cc in the letter d.
struct GroupReading {
  // The group's terms and its letters as typed.
  std::vector<Term> group;
  std::string group_order;
  // The letters of the whole line as typed, the group's and those outside its brackets.
  std::string letter_order;
  // The new letter, lower case: the first of a to z that the line does not use.
  char letter = 'a';
  // The expression in the new letter and the letters outside the brackets, and those letters
  // as typed, the new letter in the place of the first bracket.
  std::vector<Term> terms;
  std::string expression_order;
};

// Reads a line whose every bracket holds the same sum of two terms or more, that appears more
// than once or squared, whose letters outside the brackets are none of the group's (but as a
// factor of every term to the same power), and that has two terms or more in the new letter and
// those letters, like terms gathered; nothing for any other line. A bracket may hold the sum's
// negative ((x-y)^2+3(y-x)+2 is aa-3a+2), and, when its terms with letters are two or more, the
// brackets may hold them beside different numbers ((x+y)(x+y+2)-8 is aa+2a-8 in the group x+y).
std::optional<GroupReading> read_repeated_group(std::string_view typed);

}  // namespace plindor
