#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// A typed line with a bracketed group that repeats or is squared, read with the group as a
// new letter: (x+y)^2-5(x+y)+6 is the group x+y and aa-5a+6 in the letter a.
struct GroupReading {
  // The group's terms and its letters as typed.
  std::vector<Term> group;
  std::string group_order;
  // The new letter, lower case: the first of a to z that the group does not use.
  char letter = 'a';
  // The expression in the new letter alone.
  std::vector<Term> terms;
};

// Reads a line whose every bracket holds the same sum of two terms or more, that appears more
// than once or squared, and that has no letter outside its brackets and two terms or more in the
// new letter; nothing for any other line.
std::optional<GroupReading> read_repeated_group(std::string_view typed);

}  // namespace plindor
