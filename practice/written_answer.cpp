/*
 * Runs the drill's pass on a problem and turns its outcome into text: the factorised form when it
 * holds a Factorisation, otherwise the verdict.
 */
#include "practice/written_answer.hpp"

#include <variant>

#include "dialogue/working_state.hpp"
#include "rules/answer_writer.hpp"

namespace plindor {

WrittenAnswer written_answer(std::string_view problem, const DrillOptions& options) {
  const WorkingState state = work_pass(problem, options);
  if (const auto* answer = std::get_if<Factorisation>(&state.outcome)) {
    return {factorised_form(state, *answer), true};
  }
  return {std::string(verdict(state)), false};
}

}  // namespace plindor
