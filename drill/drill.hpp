#pragma once

#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// What the learner has switched on for the whole drill.
struct DrillOptions {
  // Also try the cross method when the x-squared coefficient is not 1.
  bool cross_method = false;
  // Also read other letters than x: any letter, two letters and a letter common factor.
  bool letters = false;
};

// The prompt of every line input.
inline constexpr std::string_view kPrompt = "式を入力しなさい。";

// The whole dialogue: the banner, then one pass per typed expression until an empty line.
void run_drill(WorkingState& state, Screen& screen, const DrillOptions& options = {});

// The parts of the dialogue around the passes, in the order run_drill shows them, for a screen
// that cannot wait inside a line input (the page gets each typed line as an event of its own).
// The banner, once at the start.
void greet(Screen& screen);
// The coloured separator line.
void print_separator(Screen& screen);
// What stands before each prompt: the separator after a pass (not before the first prompt), an
// empty line, the instructions and a separator.
void show_instructions(Screen& screen, bool first_prompt);

// What a pass does before its first step: everything but the typed line that the caller has
// put in `typed` (and whether it was cut, in line_too_long) cleared, and the switches put in
// the working state.
void start_pass(WorkingState& state, const DrillOptions& options);

// One pass of the steps on the typed line that the caller has put in `typed` (and whether it
// was cut, in line_too_long): the reader, the common factor, the term count, the rules, and the
// answer or the verdict. The state keeps what the pass found, its outcome last.
void run_pass(WorkingState& state, Screen& screen, const DrillOptions& options = {});

// The line that ends a pass without an answer: 「因数分解はできません。」, or with other letters
// why the steps stop.
std::string_view verdict(const WorkingState& state);

// The pass on a typed line, worked without showing it: what a check of a problem or a figure of
// the answer reads.
WorkingState work_pass(std::string_view typed, const DrillOptions& options = {});

}  // namespace plindor
