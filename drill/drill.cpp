#include "drill/drill.hpp"

#include <string_view>
#include <utility>

#include "analysis/common_factor.hpp"
#include "analysis/reader.hpp"
#include "analysis/term_count.hpp"
#include "rules/answer_writer.hpp"
#include "rules/common_x_factor.hpp"
#include "rules/difference_of_squares.hpp"
#include "rules/perfect_square.hpp"

namespace plindor {
namespace {

constexpr std::string_view kBannerRule = "=====================";
constexpr std::string_view kBannerTitle = "  因数分解(Plindor)";
constexpr std::string_view kSeparator =
    "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝";
constexpr std::string_view kInstructions[] = {
    "xの２乗は，xxと入力します。(ex)　xx-5x-6　",
    "エンターキーを押しながら進んでいきます。",
    "「式を入力」で，そのままエンターキーを押すと終了します。",
};
constexpr std::string_view kVerdict = "因数分解はできません。";

}  // namespace

void print_separator(Screen& screen) {
  screen.set_colour(Colour::separator);
  screen.print(kSeparator, LineEnd::ended);
  screen.set_colour(Colour::text);
}

void start_pass(WorkingState& state, const DrillOptions& options) {
  // The rules read the switch from the working state, which is all that the steps share.
  state.cross_method = options.cross_method;
  state.AA_str = state.A_str;
  state.A_str += '+';
  state.K = static_cast<float>(state.A_str.size());
  state.ER = 0;
}

void run_pass(WorkingState& state, Screen& screen, const DrillOptions& options) {
  start_pass(state, options);
  read_expression(state, screen);
  if (state.ER != 1) {
    state.Q_str = screen.pause("数の共通因数を調べます。", LineEnd::open);
    take_common_factor(state, screen);
    state.Q_str = screen.pause("項の数を調べます。", LineEnd::ended);
    count_terms(state, screen);
    if (state.V == 2) {
      if (state.A_arr[1] != 0) {
        apply_common_x_factor(state, screen);
      } else {
        apply_difference_of_squares(state, screen);
      }
    }
    if (state.V == 3) apply_perfect_square(state, screen);
    if (state.ER != 1) {
      write_answer(state, screen);
      return;
    }
  }
  screen.print(kVerdict, LineEnd::ended);
}

void greet(Screen& screen) {
  screen.clear();
  screen.print(kBannerRule, LineEnd::ended);
  screen.print(kBannerTitle, LineEnd::ended);
  screen.print(kBannerRule, LineEnd::ended);
}

void show_instructions(Screen& screen, bool first_prompt) {
  if (!first_prompt) print_separator(screen);
  screen.print("", LineEnd::ended);
  for (const std::string_view line : kInstructions) screen.print(line, LineEnd::ended);
  print_separator(screen);
}

void run_drill(WorkingState& state, Screen& screen, const DrillOptions& options) {
  greet(screen);
  for (bool first_prompt = true;; first_prompt = false) {
    show_instructions(screen, first_prompt);
    TypedLine typed = screen.input_line(kPrompt);
    if (typed.text.empty()) return;
    state.A_str = std::move(typed.text);
    state.line_too_long = typed.too_long;
    run_pass(state, screen, options);
  }
}

}  // namespace plindor
