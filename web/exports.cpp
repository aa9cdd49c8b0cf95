// The page's entry points: plain C functions over one drill or one practice, so that the
// module needs no generated glue code (the page's Content-Security-Policy forbids eval).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "dialogue/screen.hpp"
#include "practice/problem_file.hpp"
#include "practice/problem_set.hpp"
#include "web/page_drill.hpp"
#include "web/page_practice.hpp"

namespace {

plindor::PageDrill& drill() {
  static plindor::PageDrill the_drill;
  return the_drill;
}

plindor::PagePractice& practice() {
  static plindor::PagePractice the_practice;
  return the_practice;
}

// Whether the page runs the practice rather than the drill, since its last start.
bool practising = false;

const std::vector<plindor::Segment>& shown_segments() {
  return practising ? practice().segments() : drill().segments();
}

// The refused lines of the last check of a teacher's list.
std::vector<plindor::Refusal>& refusals() {
  static std::vector<plindor::Refusal> the_refusals;
  return the_refusals;
}

// A teacher's list checked as the program checks a file of it, with every refused line: each
// line alone (a list of it alone skips a blank or comment line), then the whole, which alone
// decides what is set.
std::variant<std::vector<plindor::Problem>, std::vector<plindor::Refusal>> checked_list(
    std::string_view list, const plindor::DrillOptions& options) {
  std::vector<plindor::Refusal> refused;
  std::size_t number = 1;
  for (std::size_t from = 0; from <= list.size(); ++number) {
    const std::size_t end = std::min(list.find('\n', from), list.size());
    auto alone = plindor::read_problem_file(list.substr(from, end - from), options);
    if (auto* refusal = std::get_if<plindor::Refusal>(&alone); refusal && refusal->line != 0) {
      refused.push_back({number, std::move(refusal->reason)});
    }
    from = end + 1;
  }
  auto whole = plindor::read_problem_file(list, options);
  if (auto* problems = std::get_if<std::vector<plindor::Problem>>(&whole)) {
    if (refused.empty()) return std::move(*problems);
  } else if (refused.empty()) {
    refused.push_back(std::get<plindor::Refusal>(std::move(whole)));
  }
  return refused;
}

// Where the page writes a typed line before it submits it.
std::string& typed_line() {
  static std::string line;
  return line;
}

const plindor::Segment& segment(int index) {
  return shown_segments().at(static_cast<std::size_t>(index));
}

const plindor::Refusal& refusal(int index) {
  return refusals().at(static_cast<std::size_t>(index));
}

}  // namespace

extern "C" {

// The most bytes of a typed line worth passing in: one more than the dialogue takes.
std::size_t plindor_line_bytes() { return plindor::kLongestLine + 1; }

// Starts the drill anew; returns the number of segments to show.
int plindor_start(int cross_method) {
  practising = false;
  return static_cast<int>(drill().start({.cross_method = cross_method != 0}).size());
}

// Works the lines submitted from now on with the cross method or without, in the same drill.
void plindor_set_cross_method(int cross_method) {
  drill().set_options({.cross_method = cross_method != 0});
}

// Room for a typed line of `length` bytes of UTF-8, to be filled before plindor_submit.
char* plindor_line_buffer(std::size_t length) {
  typed_line().resize(length);
  return typed_line().data();
}

// Submits the line in the buffer; returns the number of segments to show.
int plindor_submit() {
  const auto count =
      (practising ? practice().submit(typed_line()) : drill().submit(typed_line())).size();
  typed_line() = {};
  return static_cast<int>(count);
}

int plindor_segment_kind(int index) { return static_cast<int>(segment(index).kind); }

int plindor_segment_colour(int index) { return segment(index).colour; }

const char* plindor_segment_text(int index) { return segment(index).text.data(); }

std::size_t plindor_segment_length(int index) { return segment(index).text.size(); }

int plindor_segment_look(int index) { return static_cast<int>(segment(index).look); }

// The figure of the last submitted line as 11 numbers: drawn (0 or 1), the typed coefficients
// of x squared, of x and the constant, the answer kind (0 for the verdict), M1 to M5, and
// whether the cross method would factorise a verdict (0 or 1).
const double* plindor_figure() {
  static std::array<double, 11> numbers;
  const plindor::PassFigure& figure = practising ? practice().figure() : drill().figure();
  numbers = {figure.drawn ? 1.0 : 0.0,
             figure.typed[0],
             figure.typed[1],
             figure.typed[2],
             static_cast<double>(figure.kind),
             figure.M1,
             figure.M2,
             figure.M3,
             figure.M4,
             figure.M5,
             figure.cross_method_factorises ? 1.0 : 0.0};
  return numbers.data();
}

// Starts the generated set of the number `seed` (0 to 999999) and `count` problems (1 to 100);
// returns the number of segments to show, or -1 for a number out of range.
int plindor_practice_generated(int seed, int count, int cross_method) {
  if (seed < 0 || static_cast<std::uint32_t>(seed) > plindor::kLargestSeed) return -1;
  if (count < 1 || count > plindor::kLargestCount) return -1;
  const plindor::DrillOptions options{.cross_method = cross_method != 0};
  const auto number = static_cast<std::uint32_t>(seed);
  practising = true;
  return static_cast<int>(
      practice()
          .start({plindor::generate_problems(number, count, options.cross_method),
                  number},
                 options)
          .size());
}

// Checks the teacher's list in the line buffer, one problem a line; returns the number of
// refused lines (see plindor_refusal_*), each with its reason.
int plindor_check_list(int cross_method) {
  auto checked = checked_list(typed_line(), {.cross_method = cross_method != 0});
  typed_line() = {};
  refusals().clear();
  if (auto* refused = std::get_if<std::vector<plindor::Refusal>>(&checked)) {
    refusals() = std::move(*refused);
  }
  return static_cast<int>(refusals().size());
}

// Starts the teacher's list in the line buffer; returns the number of segments to show, or -1
// when a line is refused (then nothing is set, and plindor_refusal_* tell why).
int plindor_practice_list(int cross_method) {
  const plindor::DrillOptions options{.cross_method = cross_method != 0};
  auto checked = checked_list(typed_line(), options);
  typed_line() = {};
  refusals().clear();
  if (auto* refused = std::get_if<std::vector<plindor::Refusal>>(&checked)) {
    refusals() = std::move(*refused);
    return -1;
  }
  practising = true;
  return static_cast<int>(
      practice()
          .start({std::get<std::vector<plindor::Problem>>(std::move(checked)), std::nullopt},
                 options)
          .size());
}

// The line of a refusal, counted from 1 (0 for the list as a whole), and its reason.
int plindor_refusal_line(int index) { return static_cast<int>(refusal(index).line); }

const char* plindor_refusal_text(int index) { return refusal(index).reason.data(); }

std::size_t plindor_refusal_length(int index) { return refusal(index).reason.size(); }
}
