#include "rules/cross_method.hpp"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "dialogue/expression_text.hpp"
#include "dialogue/line_text.hpp"
#include "dialogue/number_text.hpp"
#include "rules/cross_trials.hpp"

namespace plindor {
namespace {

// Every text the rule prints.
constexpr std::string_view kAnnouncement =
    "次にたすき掛け acxx+(ad+bc)x+bd=(ax+b)(cx+d) を考えます。";
constexpr std::string_view kTrialStart = "   ";
constexpr std::string_view kBetweenBrackets = "と";
constexpr std::string_view kBeforeSum = "で，  ad+bc は  ";
constexpr std::string_view kFits = "  ○";
constexpr std::string_view kDoesNotFit = "  ×";
constexpr std::string_view kMoreStart = "    ほかに";
constexpr std::string_view kMoreEnd = "通り試しましたが，すべて ×";
constexpr std::string_view kNoneFits = "    すべて × なので、";

// A learner reads this many trials; the rest are only counted, so a pass stays short.
constexpr std::uint64_t kShownTrials = 64;

// One line: the numbers of the two brackets, a b and c d, and ad + bc with its mark.
// b, d and ad + bc carry the second letter to the power `power`.
void print_trial(Screen& screen, const CrossTrial& trial, bool fits, int power, char second) {
  LineText line;
  line.add(kTrialStart).add_number(static_cast<double>(trial.a));
  add_coefficient_item(line, static_cast<double>(trial.b), power, second);
  line.add(kBetweenBrackets).add_number(static_cast<double>(trial.c));
  add_coefficient_item(line, static_cast<double>(trial.d), power, second);
  line.add(kBeforeSum);
  // Whole numbers of at most 2^24: ad + bc is below 2^49, exact in 64 bits and in double.
  add_coefficient_item(line, static_cast<double>(trial.a * trial.d + trial.b * trial.c), power,
                       second);
  line.add(fits ? kFits : kDoesNotFit);
  screen.print(line.text(), LineEnd::ended);
}

}  // namespace

bool cross_method_applies(const Coefficients& coefficients) {
  return std::all_of(coefficients.begin(), coefficients.end(),
                     [](const Coefficient& c) { return is_whole(c.number); });
}

Outcome apply_cross_method(const Coefficients& coefficients, const Letters& letters,
                           Screen& screen) {
  // The constant's power of the second letter is shared by b and d as one each.
  const int power = coefficients[2].power / 2;
  screen.pause(kAnnouncement, LineEnd::ended);
  assert(cross_method_applies(coefficients) && coefficients[0].number >= 1 &&
         coefficients[2].number != 0);
  const CrossTrials trials(static_cast<std::int64_t>(coefficients[0].number),
                           static_cast<std::int64_t>(coefficients[2].number));
  const auto fit = trials.first_fit(static_cast<std::int64_t>(coefficients[1].number));
  const std::uint64_t not_fitting = fit ? fit->index : trials.size();
  const std::uint64_t shown = std::min(not_fitting, kShownTrials);
  for (const CrossTrial& trial : trials.first(shown)) {
    print_trial(screen, trial, false, power, letters.second);
  }
  if (not_fitting > shown) {
    screen.print(kMoreStart, LineEnd::open);
    screen.print_number(static_cast<double>(not_fitting - shown), LineEnd::open);
    screen.print(kMoreEnd, LineEnd::ended);
  }
  if (!fit) {
    screen.print(kNoneFits, LineEnd::open);
    return Failure{FailureReason::no_trial_fits};
  }
  const CrossTrial& answer = fit->trial;
  print_trial(screen, answer, true, power, letters.second);
  return Factorisation{
      .kind = AnswerKind::cross_brackets,
      .first = {static_cast<float>(answer.a), {static_cast<float>(answer.b), power}},
      .second = {static_cast<float>(answer.c), {static_cast<float>(answer.d), power}},
                       .rest = {},
                       .factors = {}};
}

}  // namespace plindor
