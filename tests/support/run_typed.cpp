/*
 * Drives the drill and the practice on an in-memory screen and reads results back from the printed
 * text. Each runner builds its own screen and working state, so no call sees what another left.
 * The readers cut a line or an answer out of a transcript, and multiply_out turns a factorised
 * form back into three exact coefficients, so a test can compare numbers instead of spelling.
 */
#include "tests/support/run_typed.hpp"

#include <utility>

#include "dialogue/memory_screen.hpp"
#include "drill/drill.hpp"
#include "tests/support/letter_polynomial.hpp"

namespace plindor::testing {

Pass run_pass_on(std::string_view typed, const DrillOptions& options) {
  Pass pass;
  // This screen gets no typed lines: the line goes straight into the state, past the prompt.
  MemoryScreen screen;
  TypedLine line = capped_line(typed);
  pass.state.typed = std::move(line.text);
  pass.state.line_too_long = line.too_long;
  run_pass(pass.state, screen, options);
  pass.screen = screen.transcript();
  return pass;
}

std::string run_dialogue(const std::vector<std::string>& typed_lines, bool mark_controls,
                         const DrillOptions& options) {
  MemoryScreen screen(typed_lines, mark_controls);
  WorkingState state;
  run_drill(state, screen, options);
  return screen.transcript();
}

std::string run_practice_dialogue(const std::vector<std::string>& typed_lines,
                                  const PracticeSet& set, const DrillOptions& options) {
  MemoryScreen screen(typed_lines);
  WorkingState state;
  run_practice(state, screen, set, options);
  return screen.transcript();
}

std::string last_line(std::string_view screen) {
  // Just one newline is dropped, so a screen that ends in a blank line gives an empty string.
  if (screen.ends_with('\n')) screen.remove_suffix(1);
  const auto start = screen.rfind('\n');
  return std::string(start == std::string_view::npos ? screen : screen.substr(start + 1));
}

std::optional<std::string> answer_of(std::string_view screen) {
  constexpr std::string_view heading = "## 答え ##\n";
  const auto at = screen.find(heading);
  if (at == std::string_view::npos) return std::nullopt;
  const auto line_start = at + heading.size();
  const auto line_end = screen.find('\n', line_start);
  // With no newline after the answer, line_end is npos, and the oversized count makes substr stop
  // at the end of the text.
  const auto line = screen.substr(line_start, line_end - line_start);
  const auto equals = line.rfind(" = ");
  if (equals == std::string_view::npos) return std::nullopt;
  // Skips the three characters of " = " and no more, so the sign position of a form such as " 5(x+
  // 6)(x-5)" is kept.
  return std::string(line.substr(equals + 3));
}

namespace {

// Reads the text of a number as the answer writer writes it: a sign position, then digits.
struct Reader {
  std::string_view text;

  // Text is consumed only on a match, so a failed take leaves it untouched for the next
  // alternative.
  bool take(std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
  }

  std::optional<ExactDecimal> number() {
    // The sign position is required: a number that starts with a digit is refused.
    if (text.empty() || (text[0] != ' ' && text[0] != '-')) return std::nullopt;
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    const auto magnitude = ExactDecimal::read(text);
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
  }

  // A bracket's "[coefficient]x" and its signed constant: "x+ 3", " 2x-5".
  std::optional<std::array<ExactDecimal, 2>> linear() {
    ExactDecimal coefficient = 1;
    if (!text.starts_with('x')) {
      const auto written = number();
      // A coefficient of 1 is left unwritten, so " 1x" is not accepted.
      if (!written || *written == 1) return std::nullopt;
      coefficient = *written;
    }
    if (!take("x")) return std::nullopt;
    const bool plus = take("+");
    const auto constant = number();
    // The plus must agree with the sign read after it: "+ 3" and "-5" pass, while "x 3" and "x+-3"
    // are refused. A zero constant is refused too.
    if (!constant || *constant == 0 || plus == constant->negative()) return std::nullopt;
    return std::array<ExactDecimal, 2>{coefficient, *constant};
  }
};

}  // namespace

namespace {

// The form of an answer that is a common factor alone, " 2(xx+x+1)": its bracket a finished
// quadratic in x.
std::optional<std::array<ExactDecimal, 3>> common_factor_and_rest(std::string_view factorised) {
  const auto form = factors_of(factorised);
  if (!form || form->letters != Powers{} || form->brackets.size() != 1 ||
      !is_finished_bracket(form->brackets[0])) {
    return std::nullopt;
  }
  // Starts at zero so that a power with no term in the product keeps the coefficient 0.
  std::array<ExactDecimal, 3> coefficients{};
  constexpr std::size_t x = 'x' - 'a';
  for (const auto& [powers, c] : product_of(*form)) {
    Powers only_x{};
    only_x[x] = powers[x];
    // A term with a letter other than x differs from its copy that holds x alone. The limit of 2
    // also keeps the index below from going under zero.
    if (powers != only_x || powers[x] > 2) return std::nullopt;
    // The highest power comes first: xx goes to index 0, x to 1 and the constant to 2.
    coefficients[static_cast<std::size_t>(2 - powers[x])] = c;
  }
  return coefficients;
}

// The forms the answer writer writes with brackets of the rules.
std::optional<std::array<ExactDecimal, 3>> multiply_out_brackets(std::string_view factorised) {
  Reader reader{factorised};
  ExactDecimal factor = 1;
  // A bare minus stands for the factor -1. It is tested before the numbered factor because no
  // digits follow it for number() to read.
  if (reader.text.starts_with("-x") || reader.text.starts_with("-(")) {
    reader.take("-");
    factor = -1;
  } else if (reader.text.starts_with(' ') || reader.text.starts_with('-')) {
    const auto written = reader.number();
    if (!written || *written == 1 || *written == -1) return std::nullopt;
    factor = *written;
  }
  std::optional<std::array<ExactDecimal, 3>> result;
  if (reader.take("x(")) {
    const auto inner = reader.linear();
    if (inner && reader.take(")")) result = {{factor * (*inner)[0], factor * (*inner)[1], 0}};
  } else if (reader.take("(")) {
    const auto first = reader.linear();
    if (!first || !reader.take(")")) return std::nullopt;
    std::optional<std::array<ExactDecimal, 2>> second;
    if (reader.take("^2")) {
      second = first;
    } else if (reader.take("(")) {
      second = reader.linear();
      if (!second || !reader.take(")")) return std::nullopt;
    }
    if (second) {
      const auto [a, b] = *first;
      const auto [c, d] = *second;
      // For " 5(x+ 6)(x-5)" the factor is 5, a and c are 1, b is 6 and d is -5, which gives 5, 5
      // and -150.
      result = {{factor * a * c, factor * (a * d + b * c), factor * b * d}};
    }
  }
  // Leftover text, such as a third bracket, makes the whole form unreadable even when a result was
  // worked out.
  if (!reader.text.empty()) return std::nullopt;
  return result;
}

}  // namespace

std::optional<std::array<ExactDecimal, 3>> multiply_out(std::string_view factorised) {
  const auto product = multiply_out_brackets(factorised);
  // The second reader gets what the first gives up on: in " 2(xx+x+1)" linear() stops at the
  // second x.
  return product ? product : common_factor_and_rest(factorised);
}

}  // namespace plindor::testing
