#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "practice/practice.hpp"
#include "tests/support/exact_decimal.hpp"

namespace plindor::testing {

struct Pass {
  WorkingState state;
  std::string screen;  // what the pass printed, as a piped run shows it
};

// Runs the steps of one pass on a typed line, cut as a screen cuts it, from a fresh working
// state.
Pass run_pass_on(std::string_view typed, const DrillOptions& options = {});

// Runs the whole dialogue on the typed lines and returns the screen.
std::string run_dialogue(const std::vector<std::string>& typed_lines, bool mark_controls = false,
                         const DrillOptions& options = {});

// Runs the whole practice on the typed lines and returns the screen.
std::string run_practice_dialogue(const std::vector<std::string>& typed_lines,
                                  const PracticeSet& set, const DrillOptions& options = {});

// The last line of a screen, without its newline.
std::string last_line(std::string_view screen);

// The factorised form of an answer line ("xx-5x-6 = (x+ 1)(x-6)" gives "(x+ 1)(x-6)"),
// or nothing when the screen shows no answer.
std::optional<std::string> answer_of(std::string_view screen);

// The coefficients of x squared, x and the constant that a factorised form multiplies out to,
// exactly, or nothing when the text is not of a form the answer writer writes.
std::optional<std::array<ExactDecimal, 3>> multiply_out(std::string_view factorised);

}  // namespace plindor::testing
