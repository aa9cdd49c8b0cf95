#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// A typed line with brackets, multiplied out: its terms gathered, and its letters as typed.
struct ExpandedLine {
  std::vector<Term> terms;
  std::string letter_order;
};

// Reads a sum of products of numbers, letters and brackets, each letter or bracket with a power
// "^n" (n from 2 to 9) or "²", brackets not within brackets: (x+1)(x-3)+4, 2(a+b)-a(b+2).
// Nothing for a line without brackets, for any other text, or for one that multiplies out to
// more terms or larger numbers than a pass takes.
std::optional<ExpandedLine> expand_brackets(std::string_view typed);

}  // namespace plindor
