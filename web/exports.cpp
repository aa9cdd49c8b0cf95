// The page's entry points: plain C functions over the one visit's page, so that the module
// needs no generated glue code (the page's Content-Security-Policy forbids eval).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "dialogue/screen.hpp"
#include "practice/problem_file.hpp"
#include "practice/problem_set.hpp"
#include "practice/written_answer.hpp"
#include "web/page_drill.hpp"
#include "web/page_practice.hpp"
#include "web/pass_figure.hpp"

namespace {

// One visit to the page: its drill and its practice, which of them runs, the text the page
// passes in, and what the page reads back after a call.
class Page {
 public:
  struct SheetLine {
    std::string problem;
    plindor::WrittenAnswer answer;
  };

  int start_drill(const plindor::DrillOptions& options) {
    practising_ = false;
    return count(drill_.start(options));
  }

  void set_options(const plindor::DrillOptions& options) { drill_.set_options(options); }

  char* passed_text(std::size_t length) {
    passed_.resize(length);
    return passed_.data();
  }

  int submit() {
    const int shown = count(practising_ ? practice_.submit(passed_) : drill_.submit(passed_));
    passed_ = {};
    figure_ = plindor::figure_json(practising_ ? practice_.figure() : drill_.figure());
    return shown;
  }

  const plindor::Segment& segment(int index) const {
    const auto& shown = practising_ ? practice_.segments() : drill_.segments();
    return shown.at(static_cast<std::size_t>(index));
  }

  const std::string& figure() const { return figure_; }

  int start_generated(const plindor::ProblemSetRequest& request) {
    practising_ = true;
    return count(
        practice_.start({plindor::generate_problems(request), request.seed}, request.switches));
  }

  // Checks the passed list; true when every line is set.
  bool check_list(const plindor::DrillOptions& options) {
    // Every refused line in one read, in the page's words.
    auto checked =
        plindor::read_problem_text(passed_, options, plindor::Language::japanese_on_the_page);
    passed_ = {};
    refusals_.clear();
    if (auto* refused = std::get_if<std::vector<plindor::Refusal>>(&checked)) {
      refusals_ = std::move(*refused);
      return false;
    }
    listed_ = std::get<std::vector<plindor::Problem>>(std::move(checked));
    return true;
  }

  int start_listed(const plindor::DrillOptions& options) {
    practising_ = true;
    return count(practice_.start({std::move(listed_), std::nullopt}, options));
  }

  // The sheet of a set, for a teacher to print: its problems and their answers, as the drill
  // writes them.
  int make_sheet(const std::vector<plindor::Problem>& problems,
                 const plindor::DrillOptions& options) {
    sheet_.clear();
    for (const plindor::Problem& problem : problems) {
      sheet_.push_back({problem.text, plindor::written_answer(problem.text, options)});
    }
    return static_cast<int>(sheet_.size());
  }

  // The sheet of the checked list; -1 when a line of it is refused.
  int make_sheet_of_list(const plindor::DrillOptions& options) {
    if (!check_list(options)) return -1;
    return make_sheet(listed_, options);
  }

  const SheetLine& sheet_line(int index) const {
    return sheet_.at(static_cast<std::size_t>(index));
  }

  // The practice's score and problems, read after a submit.
  const plindor::PagePractice& practice() const { return practice_; }

  int refusal_count() const { return static_cast<int>(refusals_.size()); }

  const plindor::Refusal& refusal(int index) const {
    return refusals_.at(static_cast<std::size_t>(index));
  }

 private:
  static int count(const std::vector<plindor::Segment>& segments) {
    return static_cast<int>(segments.size());
  }

  plindor::PageDrill drill_;
  plindor::PagePractice practice_;
  bool practising_ = false;  // since the last start
  std::string passed_;
  std::string figure_;
  std::vector<plindor::Problem> listed_;    // the problems of the last list checked
  std::vector<plindor::Refusal> refusals_;  // the refused lines of the last list checked
  std::vector<SheetLine> sheet_;            // the last sheet made
};

Page& page() {
  static Page the_page;
  return the_page;
}

// The switches as the page passes them: 1 for the cross method, 2 for other letters.
plindor::DrillOptions drill_options(int switches) {
  return {.cross_method = (switches & 1) != 0, .letters = (switches & 2) != 0};
}

// The switch bit (see drill_options) that a kind needs, or 0.
int switch_bit(plindor::ProblemKind kind) {
  switch (plindor::kind_switch(kind)) {
    case plindor::KindSwitch::cross_method:
      return 1;
    case plindor::KindSwitch::letters:
      return 2;
    case plindor::KindSwitch::none:
      break;
  }
  return 0;
}

constexpr int kKindCount = static_cast<int>(std::size(plindor::kEveryKind));

plindor::ProblemKind kind_at(int index) {
  return plindor::kEveryKind[static_cast<std::size_t>(std::clamp(index, 0, kKindCount - 1))];
}

// The kinds of the page's bits, bit i for kEveryKind[i]; none when a bit names no kind or one
// that the switches do not allow.
std::optional<std::vector<plindor::ProblemKind>> chosen_kinds(int bits, int switches) {
  if (bits < 0 || bits >= (1 << kKindCount)) return std::nullopt;
  std::vector<plindor::ProblemKind> kinds;
  for (int index = 0; index < kKindCount; ++index) {
    if ((bits & (1 << index)) == 0) continue;
    const int needs = switch_bit(kind_at(index));
    if ((switches & needs) != needs) return std::nullopt;
    kinds.push_back(kind_at(index));
  }
  return kinds;
}

// The request of a generated set as the page passes it: its number `seed` (0 to 999999),
// `count` problems (1 to 100), the switches (see drill_options) and the bits of its kinds (see
// plindor_kind_count; 0 for the kinds set by default); none for a number out of range or a
// kind that is not there or not allowed by the switches.
std::optional<plindor::ProblemSetRequest> generated_request(int seed, int count, int switches,
                                                            int kinds) {
  if (seed < 0 || static_cast<std::uint32_t>(seed) > plindor::kLargestSeed) return std::nullopt;
  if (count < 1 || count > plindor::kLargestCount) return std::nullopt;
  auto chosen = chosen_kinds(kinds, switches);
  if (!chosen) return std::nullopt;
  return plindor::ProblemSetRequest{static_cast<std::uint32_t>(seed), count,
                                    drill_options(switches), std::move(*chosen)};
}

}  // namespace

extern "C" {

// The most bytes of a typed line worth passing in: one more than the dialogue takes.
std::size_t plindor_line_bytes() { return plindor::kLongestLine + 1; }

// The numbers a generated set may have (0 to this), how many problems it may hold (1 to this),
// and how many it holds when a link does not say.
std::uint32_t plindor_largest_seed() { return plindor::kLargestSeed; }

int plindor_largest_count() { return plindor::kLargestCount; }

int plindor_default_count() { return plindor::kDefaultCount; }

// Starts the drill anew with the switches (see drill_options); returns the number of segments
// to show.
int plindor_start(int switches) { return page().start_drill(drill_options(switches)); }

// Works the lines submitted from now on with the switches, in the same drill.
void plindor_set_switches(int switches) { page().set_options(drill_options(switches)); }

// Room for `length` bytes of UTF-8 (a typed line or a teacher's list), to be filled before the
// call that takes it.
char* plindor_line_buffer(std::size_t length) { return page().passed_text(length); }

// Submits the line in the buffer; returns the number of segments to show.
int plindor_submit() { return page().submit(); }

int plindor_segment_kind(int index) { return static_cast<int>(page().segment(index).kind); }

int plindor_segment_colour(int index) { return page().segment(index).colour; }

const char* plindor_segment_text(int index) { return page().segment(index).text.data(); }

std::size_t plindor_segment_length(int index) { return page().segment(index).text.size(); }

int plindor_segment_look(int index) { return static_cast<int>(page().segment(index).look); }

// The figure of the last submitted line, as figure_json writes it, ended by a zero byte.
const char* plindor_figure() { return page().figure().c_str(); }

// The kinds a generated set may be drawn from, in the order of the bits that choose them: how
// many, and each one's name in a list of kinds (as --kinds takes it, "sum-product"), its name
// as the score shows it (「和と積」), both ended by a zero byte, and the switch bit it needs
// (0, or 1 for the cross method, 2 for other letters).
int plindor_kind_count() { return kKindCount; }

const char* plindor_kind_list_name(int index) {
  return plindor::kind_list_name(kind_at(index)).data();
}

const char* plindor_kind_name(int index) { return plindor::kind_name(kind_at(index)).data(); }

int plindor_kind_switch(int index) { return switch_bit(kind_at(index)); }

// Starts the generated set of the number `seed` (0 to 999999) and `count` problems (1 to 100),
// drawn from the kinds whose bits `kinds` sets (see plindor_kind_count; 0 for every kind the
// switches allow but those set only when chosen); returns the number of segments to show, or -1 for a number out of range or
// a kind that is not there or not allowed by the switches.
int plindor_practice_generated(int seed, int count, int switches, int kinds) {
  const auto request = generated_request(seed, count, switches, kinds);
  return request ? page().start_generated(*request) : -1;
}

// Makes the sheet of the generated set (as plindor_practice_generated takes it) for printing,
// beside the practice, which goes on; returns its number of problems, or -1 when the set is
// refused.
int plindor_sheet_generated(int seed, int count, int switches, int kinds) {
  const auto request = generated_request(seed, count, switches, kinds);
  return request ? page().make_sheet(plindor::generate_problems(*request), request->switches) : -1;
}

// Makes the sheet of the teacher's list in the line buffer; returns its number of problems, or
// -1 when a line is refused.
int plindor_sheet_list(int switches) { return page().make_sheet_of_list(drill_options(switches)); }

// A problem of the last sheet, its answer as the drill writes it (its factorised form, or the
// verdict), each ended by a zero byte, and whether the answer is a factorisation.
const char* plindor_sheet_problem(int index) { return page().sheet_line(index).problem.c_str(); }

const char* plindor_sheet_answer(int index) { return page().sheet_line(index).answer.text.c_str(); }

int plindor_sheet_factorised(int index) {
  return page().sheet_line(index).answer.factorised ? 1 : 0;
}

// Checks the teacher's list in the line buffer, one problem a line; returns the number of
// refused lines (see plindor_refusal_*), each with its reason.
int plindor_check_list(int switches) {
  page().check_list(drill_options(switches));
  return page().refusal_count();
}

// Starts the teacher's list in the line buffer; returns the number of segments to show, or -1
// when a line is refused (then nothing is set, and plindor_refusal_* tell why).
int plindor_practice_list(int switches) {
  if (!page().check_list(drill_options(switches))) return -1;
  return page().start_listed(drill_options(switches));
}

// The line of a refusal, counted from 1 (0 for the list as a whole), and its reason.
int plindor_refusal_line(int index) { return static_cast<int>(page().refusal(index).line); }

const char* plindor_refusal_text(int index) { return page().refusal(index).reason.data(); }

std::size_t plindor_refusal_length(int index) { return page().refusal(index).reason.size(); }

// The practice so far: the problems answered right (at either try, as its score counts them),
// the problems done, each one's kind (ProblemKind's number) and whether its first judged answer
// was right, and the problems to try again, in their order.
int plindor_practice_right() { return page().practice().progress().right; }

int plindor_practice_done() { return static_cast<int>(page().practice().outcomes().size()); }

int plindor_practice_kind(int index) {
  return static_cast<int>(page().practice().outcomes().at(static_cast<std::size_t>(index)).kind);
}

int plindor_practice_right_at_first_try(int index) {
  return page().practice().outcomes().at(static_cast<std::size_t>(index)).right_at_first_try;
}

int plindor_practice_missed_count() {
  return static_cast<int>(page().practice().progress().missed.size());
}

const char* plindor_practice_missed_text(int index) {
  return page().practice().progress().missed.at(static_cast<std::size_t>(index)).text.data();
}

std::size_t plindor_practice_missed_length(int index) {
  return page().practice().progress().missed.at(static_cast<std::size_t>(index)).text.size();
}
}
