/*
 * Runs a set of problems as a dialogue at the answer prompt. run_practice shows the instructions
 * and each problem, then hands the typed lines to take_answer until that says the problem is done.
 * PracticeProgress is the state the functions share: its index picks the problem from the set, and
 * move_on advances it once the problem is counted as right or missed. The score is read from that
 * state alone, so the last problem must be counted and moved past before show_score.
 */
#include "practice/practice.hpp"

#include <algorithm>
#include <utility>

#include "practice/hint.hpp"
#include "practice/judgement.hpp"

namespace plindor {
namespace {

constexpr std::string_view kInstructions[] = {
    "練習問題です。因数分解した式を答えとして入力しなさい。(ex)　(x+2)(x+3)　",
    "因数分解できない式には「できない」と入力します。",
    "答えを入力しないでエンターキーを押すと，解き方が出ます。",
};
// take_answer counts judged answers up to this: after the first, 1 < 2 asks again; after the
// second, the steps follow.
constexpr int kTries = 2;

// The drill's own pass for the problem, after a pause; the problem counts as missed.
void show_steps(WorkingState& state, Screen& screen, const Problem& problem,
                const DrillOptions& options, PracticeProgress& progress) {
  screen.pause("    解き方を見ます。", LineEnd::ended);
  // run_pass is given the state and not the problem, so the expression goes in as the typed line.
  state.typed = problem.text;
  run_pass(state, screen, options);
  progress.missed.push_back(problem);
}

// Tries and hint belong to one problem, so they are cleared with the step to the next. A caller
// that looks the current problem up by index must do so first.
void move_on(PracticeProgress& progress) {
  ++progress.problem;
  progress.tries = 0;
  progress.hinted = false;
}

// 「    苦手：数の共通因数（2 問），和と積（1 問）」: the kinds of the problems missed, the most
// missed first.
void show_kinds_missed(Screen& screen, const std::vector<Problem>& missed) {
  std::vector<std::pair<ProblemKind, int>> kinds;
  for (const Problem& problem : missed) {
    const auto counted = std::find_if(kinds.begin(), kinds.end(),
                                      [&](const auto& kind) { return kind.first == problem.kind; });
    if (counted == kinds.end()) {
      kinds.emplace_back(problem.kind, 1);
    } else {
      ++counted->second;
    }
  }
  // Stable, so kinds missed equally often stay in the order first missed: counts 1, 2, 1 become 2,
  // 1, 1 with the two ones unswapped.
  std::stable_sort(kinds.begin(), kinds.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string line = "    苦手：";
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (i > 0) line += "，";
    line += std::string(kind_name(kinds[i].first)) + "（" + std::to_string(kinds[i].second) + " 問）";
  }
  screen.print(line, LineEnd::ended);
}

}  // namespace

void show_practice_instructions(Screen& screen, const PracticeSet& set) {
  greet(screen);
  screen.print("", LineEnd::ended);
  for (const std::string_view line : kInstructions) screen.print(line, LineEnd::ended);
  if (set.seed) {
    screen.print("問題の番号は " + std::to_string(*set.seed) + " です。", LineEnd::ended);
  }
}

void show_problem(Screen& screen, const PracticeSet& set, const PracticeProgress& progress) {
  print_separator(screen);
  screen.print("問題 " + std::to_string(progress.problem + 1) + " / " +
                   std::to_string(set.problems.size()) + "　" + set.problems[progress.problem].text,
               LineEnd::ended);
}

bool take_answer(WorkingState& state, Screen& screen, const PracticeSet& set,
                 const DrillOptions& options, PracticeProgress& progress, const TypedLine& typed) {
  const Problem& problem = set.problems[progress.problem];
  if (!typed.text.empty()) {
    const Judgement judgement = judge_answer(problem, typed, options);
    if (!judgement.note.empty()) screen.print(judgement.note, LineEnd::ended);
    screen.print(judgement.line, LineEnd::ended);
    if (!judgement.diagnosis.empty()) screen.print(judgement.diagnosis, LineEnd::ended);
    // These verdicts return before the try is counted, so the learner can type again without
    // losing one.
    if (judgement.verdict == Verdict::unreadable || judgement.verdict == Verdict::other_form ||
        judgement.verdict == Verdict::undecided) {
      return false;
    }
    if (judgement.verdict == Verdict::right) {
      ++progress.right;
      move_on(progress);
      return true;
    }
    if (judgement.verdict == Verdict::not_equal && !progress.hinted) {
      // Not when the diagnosis has just said the same: 「…積が -6，和が -5 になる２数を探します。」
      const std::string step = first_step(problem, options);
      if (!judgement.diagnosis.ends_with(step)) {
        screen.print(std::string(kHintLead) + step, LineEnd::ended);
      }
      // Set even when the diagnosis already gave the step, so that neither the check below nor a
      // second wrong answer prints another hint.
      progress.hinted = true;
    }
    if (judgement.factor_left && !progress.hinted) {
      const std::string step =
          step_after_unfinished(problem, typed.text, *judgement.factor_left, options);
      // With no step to show, the hint stays unused and a later answer can still get one.
      if (!step.empty()) {
        screen.print(std::string(kHintLead) + step, LineEnd::ended);
        progress.hinted = true;
      }
    }
    if (++progress.tries < kTries) return false;
  }
  show_steps(state, screen, problem, options, progress);
  move_on(progress);
  return true;
}

void show_score(Screen& screen, const PracticeProgress& progress) {
  print_separator(screen);
  screen.print(std::to_string(progress.problem) + " 問中 " + std::to_string(progress.right) +
                   " 問正解でした。",
               LineEnd::ended);
  if (progress.missed.empty()) return;
  std::string again = "もう一度：";
  for (std::size_t i = 0; i < progress.missed.size(); ++i) {
    if (i > 0) again += "，";
    again += progress.missed[i].text;
  }
  screen.print(again, LineEnd::ended);
  show_kinds_missed(screen, progress.missed);
}

void end_at_answer(Screen& screen, const PracticeSet& set, PracticeProgress& progress) {
  // Recorded before move_on, which would leave the index on the next problem, or past the end
  // after the last one. Ending at the third problem scores it as 3 set.
  progress.missed.push_back(set.problems[progress.problem]);
  move_on(progress);
  show_score(screen, progress);
}

void run_practice(WorkingState& state, Screen& screen, const PracticeSet& set,
                  const DrillOptions& options) {
  show_practice_instructions(screen, set);
  PracticeProgress progress;
  while (progress.problem < set.problems.size()) {
    show_problem(screen, set, progress);
    for (bool done = false; !done;) {
      const TypedLine typed = screen.input_line(kAnswerPrompt);
      // Tested before take_answer, which would take an ended line with no text as a request for
      // the steps.
      if (typed.ended) {
        end_at_answer(screen, set, progress);
        return;
      }
      done = take_answer(state, screen, set, options, progress, typed);
    }
  }
  show_score(screen, progress);
}

}  // namespace plindor
