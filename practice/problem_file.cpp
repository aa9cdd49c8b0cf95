#include "practice/problem_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "analysis/bracket_reader.hpp"
#include "analysis/group_reader.hpp"
#include "analysis/letter_reader.hpp"
#include "analysis/reader.hpp"
#include "analysis/symbols.hpp"
#include "analysis/term_algebra.hpp"
#include "dialogue/blanks.hpp"
#include "dialogue/echo.hpp"
#include "dialogue/line_reader.hpp"
#include "dialogue/memory_screen.hpp"
#include "dialogue/messages.hpp"
#include "dialogue/screen.hpp"
#include "dialogue/utf8.hpp"
#include "dialogue/working_state.hpp"
#include "practice/judgement.hpp"

namespace plindor {
namespace {

constexpr std::string_view kFullWidthNumberSign = "\xEF\xBC\x83";

// True when the text has a letter other than x, as the readers read letters.
bool has_other_letters(std::string_view text) {
  for (Symbols symbols(text); symbols.current() != Symbols::kEnd; symbols.advance()) {
    const char c = symbols.current();
    if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'x' && c != 'X') return true;
  }
  return false;
}

bool answered_by_the_steps(std::string_view text, const DrillOptions& options) {
  return answered(work_pass(text, options));
}

// "2(xx+x+1)" for 2xx+2x+2: the whole common factor, with the sign of the square's; nothing
// without one.
std::string common_factor_taken_out(const Polynomial& polynomial) {
  const std::int64_t factor = signed_content(polynomial);
  if (factor == 1 || factor == -1) return {};
  return std::to_string(factor) + "(" + typed_form(divided(polynomial, factor)) + ")";
}

// A line with brackets read as the drill reads it with other letters, multiplied out: a group
// that repeats put back in place of its new letter, or brackets that do not repeat expanded.
// Nothing for a line that neither reader takes.
std::optional<LetterReading> read_brackets(std::string_view text) {
  if (const auto group = read_repeated_group(text)) {
    auto terms = substituted(group->terms, group->letter, group->group);
    if (!terms) return std::nullopt;
    return LetterReading{std::move(*terms), std::move(group->letter_order), {}, true};
  }
  if (auto expanded = expand_brackets(text)) {
    return LetterReading{std::move(expanded->terms), std::move(expanded->letter_order), {}, true};
  }
  return std::nullopt;
}

// A line in other letters, with a power of x above 2 or with brackets, checked as a line in x
// is: it reads, its numbers are whole, and the steps answer it, or it has no factorisation at
// all and the steps end with the verdict that says so; and the judgement can show the
// problem's factors finished, so that it judges every answer.
std::variant<Problem, std::string> check_letter_problem(std::string_view text,
                                                        const std::string& shown,
                                                        const LetterReading& reading,
                                                        const DrillOptions& options,
                                                        Language language) {
  const auto refused = [&](const Message& message) {
    return message_text(message, language, {shown});
  };
  if (!reading.refusal.empty()) return refused(messages::kNotInLetters);
  const auto polynomial = whole_polynomial(reading.terms);
  if (!polynomial) return refused(messages::kNotWhole);
  const std::string beyond = refused(messages::kBeyondTheLetters);
  const WorkingState pass = work_pass(text, options);
  const auto problem = [&] {
    return Problem{std::string(text), {}, kind_of_letter_problem(pass),
                   LetterProblem{*polynomial, reading.letter_order}};
  };
  if (answered(pass)) {
    if (!finished_factors(text, *polynomial, options)) return beyond;
    return problem();
  }
  // The steps end 「この式は扱えません。」, which the judgement's 「できない」 would contradict.
  if (std::get<Failure>(pass.outcome).reason == FailureReason::beyond_the_rules) return beyond;
  const auto factorises = factorises_over_integers(*polynomial, text, options);
  if (!factorises) return beyond;
  if (!*factorises) return problem();
  if (!options.cross_method && answered(work_pass(text, {.cross_method = true, .letters = true}))) {
    return refused(messages::kOnlyWithTasukigake);
  }
  return refused(messages::kStepsEndWithout);
}

}  // namespace

std::variant<Problem, std::string> check_problem(std::string_view text,
                                                 const DrillOptions& options, Language language) {
  const std::string shown = echo_shortened(text);
  const auto refused = [&](const Message& message) {
    return message_text(message, language, {shown});
  };
  if (options.letters) {
    if (const auto brackets = read_brackets(text)) {
      return check_letter_problem(text, shown, *brackets, options, language);
    }
    const LetterReading letters = read_letter_terms(text);
    if (letters.beyond_x) return check_letter_problem(text, shown, letters, options, language);
  }
  MemoryScreen discarded;
  const Reading reading = read_expression(text, false, discarded);
  const Coefficients& read = reading.coefficients;
  if (reading.refused) {
    if (has_other_letters(text)) {
      return refused(messages::kOtherLetters);
    }
    return refused(messages::kNotInX);
  }
  for (const Coefficient& coefficient : read) {
    if (std::trunc(coefficient.number) != coefficient.number) {
      return refused(messages::kNotWhole);
    }
  }
  const auto whole = [&](int slot) { return static_cast<std::int64_t>(read[slot].number); };
  const Polynomial polynomial = quadratic(whole(0), whole(1), whole(2));
  Problem problem{std::string(text), polynomial, kind_of_problem(polynomial)};
  if (answered_by_the_steps(text, options) || !factorises_over_integers(problem.polynomial)) {
    return problem;
  }
  if (!options.cross_method && answered_by_the_steps(text, {.cross_method = true})) {
    return refused(messages::kOnlyWithTasukigake);
  }
  const std::string factorised = common_factor_taken_out(problem.polynomial);
  if (factorised.empty()) return refused(messages::kStepsEndWithout);
  return message_text(messages::kStepsEndWithoutTheFactor, language, {shown, factorised});
}

std::variant<std::vector<Problem>, std::vector<Refusal>> read_problem_lines(
    const NextLine& next_line, const DrillOptions& options, Language language) {
  std::vector<Problem> problems;
  std::vector<Refusal> refusals;
  std::size_t expressions = 0;
  for (std::size_t number = 1;; ++number) {
    const auto typed = next_line();
    if (!typed) break;
    if (typed->too_long) {
      refusals.push_back({number, message_text(messages::kLineTooLong, language)});
      break;
    }
    std::string_view line = typed->text;
    line.remove_prefix(byte_order_mark_length(line));
    line = without_outer_blanks(line);
    if (line.empty() || line.starts_with('#') || line.starts_with(kFullWidthNumberSign)) continue;
    if (expressions++ == kMostFileProblems) {
      const std::string most = std::to_string(kMostFileProblems);
      refusals.push_back({number, message_text(messages::kTooManyProblems, language, {most})});
      break;
    }
    auto checked = check_problem(line, options, language);
    if (auto* reason = std::get_if<std::string>(&checked)) {
      refusals.push_back({number, std::move(*reason)});
    } else {
      problems.push_back(std::get<Problem>(std::move(checked)));
    }
  }
  if (!refusals.empty()) return refusals;
  if (problems.empty()) {
    return std::vector<Refusal>{{0, message_text(messages::kNoProblems, language)}};
  }
  return problems;
}

std::variant<std::vector<Problem>, std::vector<Refusal>> read_problem_text(
    std::string_view contents, const DrillOptions& options, Language language) {
  LineReader lines(
      [&](std::span<char> block) {
        const std::size_t size = std::min(block.size(), contents.size());
        std::copy_n(contents.data(), size, block.data());
        contents.remove_prefix(size);
        return size;
      },
      LineReader::Rest::unread);
  return read_problem_lines([&] { return lines.next(); }, options, language);
}

std::string refusal_message(std::string_view file_name, const Refusal& refusal) {
  std::string message = "plindor: " + echo_text(file_name) + ":";
  if (refusal.line != 0) message += std::to_string(refusal.line) + ":";
  return message + " " + refusal.reason + "\n";
}

}  // namespace plindor
