// One whole pass of the steps on arbitrary bytes, with the cross method switched on when the
// first byte is odd and other letters when its third bit is set. With other letters, a line
// that a teacher's file sets has the drill's answer judged right in practice, and the line
// typed back not. Besides crashes, it stops on a pass that ends with neither an answer nor
// the verdict, on an answer that does not multiply out exactly to the coefficients that were
// read, and, with the cross method on, on a verdict for whole coefficients that do factorise.
//
// When the first byte has its second bit set, the bytes are a learner's answer instead: the
// next three make the problem and the rest is the typed answer. It stops on an answer judged
// right that differs from the problem at x = 0, 1, -1, 2 or 3, worked out by putting each
// value into the factors read.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

#include "analysis/letter_reader.hpp"
#include "analysis/reader.hpp"
#include "analysis/symbols.hpp"
#include "dialogue/memory_screen.hpp"
#include "drill/drill.hpp"
#include "practice/answer_reader.hpp"
#include "practice/judgement.hpp"
#include "practice/problem_file.hpp"
#include "tests/support/letter_polynomial.hpp"
#include "tests/support/run_typed.hpp"

namespace {

[[noreturn]] void finding(const char* what, const std::string& screen) {
  std::fprintf(stderr, "%s\n%s\n", what, screen.c_str());
  std::abort();
}

// Whole a, b, c with a not 0 and b or c not 0 split into two linear factors over the whole
// numbers exactly when bb - 4ac is the square of a whole number (the content taken out first
// changes neither side).
bool splits_over_whole_numbers(const std::array<double, 3>& read) {
  for (const double c : read) {
    if (c != std::floor(c)) return false;
  }
  if (read[0] == 0 || (read[1] == 0 && read[2] == 0)) return false;
  const auto a = static_cast<std::int64_t>(read[0]);
  const auto b = static_cast<std::int64_t>(read[1]);
  const auto c = static_cast<std::int64_t>(read[2]);
  const std::int64_t discriminant = b * b - 4 * a * c;
  if (discriminant < 0) return false;
  const auto root = static_cast<std::int64_t>(std::llround(std::sqrt(1.0L * discriminant)));
  for (std::int64_t r = root - 1; r <= root + 1; ++r) {
    if (r >= 0 && r * r == discriminant) return true;
  }
  return false;
}

__extension__ using Wide = __int128;

// The value of the answer at x, or nothing when it leaves 128 bits (a quadratic's value at
// these points never does).
std::optional<Wide> value_at(const plindor::Answer& answer, std::int64_t x) {
  Wide value = answer.number;
  for (const plindor::AnswerFactor& factor : answer.factors) {
    // Coefficients within 2^63 and x within 3, degree within 16: Horner's sum stays in range.
    Wide factor_value = 0;
    const auto& coefficients = factor.polynomial.coefficients;
    for (auto k = coefficients.size(); k-- > 0;) factor_value = factor_value * x + coefficients[k];
    if (factor_value == 0) return 0;
    for (int power = 0; power < factor.multiplicity; ++power) {
      if (__builtin_mul_overflow(value, factor_value, &value)) return std::nullopt;
    }
  }
  return value;
}

void judge_practice_answer(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  const std::string typed(reinterpret_cast<const char*>(data) + 4, size - 4);
  const plindor::AnswerReading reading = plindor::read_answer(typed);
  // The problem: a, b and c as signed bytes; or, with a 0 for a, the answer's own expansion
  // when that is a quadratic, so that right answers are common and the multiplying out is
  // checked against the values worked out apart.
  const auto coefficient = [&](std::size_t at) { return static_cast<std::int8_t>(data[at]); };
  plindor::Polynomial problem = plindor::quadratic(coefficient(1), coefficient(2), coefficient(3));
  if (coefficient(1) == 0) {
    const auto expansion =
        reading.error.empty() ? plindor::multiply_out(reading.answer) : std::nullopt;
    if (!expansion || plindor::degree(*expansion) != 2) return;
    problem = *expansion;
  }
  const plindor::Judgement judgement = plindor::judge_answer(problem, typed);
  if (judgement.verdict != plindor::Verdict::right || !reading.error.empty()) return;
  const auto& [c, b, a] = std::array<Wide, 3>{problem.coefficients[0], problem.coefficients[1],
                                              problem.coefficients[2]};
  for (const std::int64_t x : {0, 1, -1, 2, 3}) {
    if (value_at(reading.answer, x) != a * x * x + b * x + c)
      finding("an answer judged right that differs from the problem", typed);
  }
}

// With other letters: the pass ends with an answer or a closing line, and an answer, for a
// line the tests' own reader takes, multiplies out to it with every bracket finished.
void check_letters_pass(const std::string& typed, const plindor::DrillOptions& options) {
  const plindor::testing::Pass pass = plindor::testing::run_pass_on(typed, options);
  const auto answer = plindor::testing::answer_of(pass.screen);
  if (!answer) {
    const bool closed = pass.screen.ends_with("因数分解はできません。\n") ||
                        pass.screen.ends_with("この式は扱えません。\n") ||
                        pass.screen.ends_with("たすき掛けを使うと因数分解できます。\n");
    if (!closed) finding("no answer and no closing line", pass.screen);
    return;
  }
  const auto form = plindor::testing::factors_of(*answer);
  if (!form) finding("an answer the writer cannot have written", pass.screen);
  // Finished means over the whole numbers: an answer with fractions is only checked as true.
  const bool whole = answer->find('.') == std::string::npos;
  for (const auto& bracket : form->brackets) {
    if (whole && !plindor::testing::is_finished_bracket(bracket))
      finding("an unfinished answer", pass.screen);
  }
  const auto problem = plindor::testing::expand(typed);
  if (problem && *problem != plindor::testing::product_of(*form))
    finding("an answer that does not multiply out to the expression", pass.screen);
  // Set as a problem of practice, the drill's answer is right, and the line typed back is not
  // when it reads as one sum and the answer has a factor to take out.
  const auto checked = plindor::check_problem(typed, options);
  const auto* set = std::get_if<plindor::Problem>(&checked);
  if (set == nullptr || !set->in_letters) return;
  if (plindor::judge_answer(*set, plindor::TypedLine{*answer}, options).verdict !=
      plindor::Verdict::right)
    finding("the drill's answer judged not right in practice", pass.screen);
  const auto as_answer =
      plindor::read_letter_answer(typed, plindor::letters_of(set->in_letters->polynomial));
  const bool one_sum = as_answer.error.empty() && as_answer.answer.factors.size() == 1 &&
                       as_answer.answer.factors[0].multiplicity == 1 &&
                       as_answer.answer.number == 1 && as_answer.answer.letters.empty();
  const bool factor_out = form->brackets.size() > 1 || form->number != 1 ||
                          form->letters != plindor::testing::Powers{};
  if (one_sum && factor_out &&
      plindor::judge_answer(*set, plindor::TypedLine{typed}, options).verdict ==
          plindor::Verdict::right)
    finding("a problem typed back judged right in practice", pass.screen);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty line ends the dialogue before any step runs.
  if (size == 0) return 0;
  if ((data[0] & 2) != 0) {
    judge_practice_answer(data, size);
    return 0;
  }
  const std::string typed(reinterpret_cast<const char*>(data), size);
  const plindor::DrillOptions options{.cross_method = (data[0] & 1) != 0,
                                      .letters = (data[0] & 4) != 0};
  // With other letters, a line with brackets is substituted, multiplied out or refused as
  // other letters' lines are: the reader of x reads no bracket.
  if (options.letters &&
      (plindor::read_letter_terms(typed).beyond_x || plindor::has_opening_bracket(typed))) {
    check_letters_pass(typed, options);
    return 0;
  }

  plindor::MemoryScreen discarded;
  const auto [read_only, refused] = plindor::read_expression(typed, false, discarded);
  const std::array<double, 3> read{read_only[0].number, read_only[1].number, read_only[2].number};

  const plindor::testing::Pass pass = plindor::testing::run_pass_on(typed, options);
  const auto answer = plindor::testing::answer_of(pass.screen);
  if (!answer) {
    if (!pass.screen.ends_with("因数分解はできません。\n"))
      finding("no answer and no verdict", pass.screen);
    if (options.cross_method && !refused && splits_over_whole_numbers(read))
      finding("a verdict for whole coefficients that factorise", pass.screen);
    return 0;
  }
  if (refused) finding("an answer for an expression the reader refused", pass.screen);
  const auto product = plindor::testing::multiply_out(*answer);
  if (!product) finding("an answer the writer cannot have written", pass.screen);
  const std::array<plindor::testing::ExactDecimal, 3> exact_read{read[0], read[1], read[2]};
  if (*product != exact_read)
    finding("an answer that does not multiply out to the expression", pass.screen);
  return 0;
}
