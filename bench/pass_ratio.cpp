// Each line's pass beside the reference pass (xx-5x-6 without other letters), timed in short
// alternating rounds so that both meet the same state of a shared machine, whose speed moves by
// half from one minute to the next: the median of the rounds' ratios and its quartiles, then
// the median times of a pass of the line and of the reference.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "bench/counting_screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"

namespace {

constexpr int kRounds = 301;
constexpr int kPassesPerRound = 100;

double round_time(const std::string& typed, const plindor::DrillOptions& options,
                  plindor::bench::CountingScreen& screen) {
  plindor::WorkingState state;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kPassesPerRound; ++i) {
    state.typed = typed;
    plindor::run_pass(state, screen, options);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> lines;
  plindor::DrillOptions options{.cross_method = false, .letters = false};
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--letters") {
      options.letters = true;
    } else {
      lines.emplace_back(argv[i]);
    }
  }
  if (lines.empty()) {
    std::fprintf(stderr, "usage: plindor_pass_ratio [--letters] LINE...\n");
    return 2;
  }
  const std::string reference = "xx-5x-6";
  const plindor::DrillOptions reference_options{};
  plindor::bench::CountingScreen screen;
  for (const std::string& typed : lines) {
    std::vector<double> ratios;
    std::vector<double> line_times;
    std::vector<double> reference_times;
    for (int round = 0; round < kRounds; ++round) {
      // Each goes first in every other round.
      double line_time = 0;
      double reference_time = 0;
      if (round % 2 == 0) {
        line_time = round_time(typed, options, screen);
        reference_time = round_time(reference, reference_options, screen);
      } else {
        reference_time = round_time(reference, reference_options, screen);
        line_time = round_time(typed, options, screen);
      }
      ratios.push_back(line_time / reference_time);
      line_times.push_back(line_time);
      reference_times.push_back(reference_time);
    }
    const auto median_pass_ns = [](std::vector<double>& times) {
      std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
      return times[kRounds / 2] / kPassesPerRound * 1e9;
    };
    std::sort(ratios.begin(), ratios.end());
    std::printf("%s\t%.2f\t(%.2f-%.2f)\t%.0f ns\t%.0f ns\n", typed.c_str(), ratios[kRounds / 2],
                ratios[kRounds / 4], ratios[3 * kRounds / 4], median_pass_ns(line_times),
                median_pass_ns(reference_times));
  }
  return screen.bytes == 0;
}
