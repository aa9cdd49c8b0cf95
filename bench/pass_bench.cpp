// One pass of the steps, reader to answer, for the inputs whose size could make a pass slow.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"

namespace {

// A screen that takes everything and keeps nothing, so that a pass costs only its own work.
class DiscardingScreen final : public plindor::Screen {
 public:
  void clear() override {}
  void set_colour(plindor::Colour) override {}
  void print(std::string_view text, plindor::LineEnd) override {
    benchmark::DoNotOptimize(text.data());
  }
  plindor::TypedLine input_line(std::string_view) override { return {}; }
  std::string pause(std::string_view message, plindor::LineEnd end) override {
    print(message, end);
    return {};
  }
};

// Counts the printed lines, to put a pass's cost per line beside the reference case's.
class LineCountingScreen final : public plindor::Screen {
 public:
  void clear() override {}
  void set_colour(plindor::Colour) override {}
  void print(std::string_view, plindor::LineEnd end) override {
    lines += end == plindor::LineEnd::ended;
  }
  plindor::TypedLine input_line(std::string_view) override { return {}; }
  std::string pause(std::string_view message, plindor::LineEnd end) override {
    print(message, end);
    return {};
  }
  int lines = 0;
};

void run_pass(benchmark::State& bench, const std::string& typed,
              const plindor::DrillOptions& options = {}) {
  DiscardingScreen screen;
  plindor::WorkingState state;
  for (auto _ : bench) {
    state.typed = typed;
    plindor::run_pass(state, screen, options);
    benchmark::ClobberMemory();
  }
  LineCountingScreen counter;
  state.typed = typed;
  plindor::run_pass(state, counter, options);
  bench.counters["lines"] = counter.lines;
  bench.counters["ns_per_line"] = benchmark::Counter(
      static_cast<double>(counter.lines),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::string mebibyte_line() {
  std::string typed = "xx";
  while (typed.size() < (1U << 20)) typed += "+-";
  return typed + "-5x-6";
}

constexpr plindor::DrillOptions kCrossMethod{.cross_method = true};
constexpr plindor::DrillOptions kLetters{.cross_method = false, .letters = true};
constexpr plindor::DrillOptions kLettersAndCrossMethod{.cross_method = true, .letters = true};

// One pass for each line of the file PLINDOR_BENCH_BATCH names: the in-process side of the
// whole program's figures for the same lines (bench/whole_program.py).
void run_batch(benchmark::State& bench, const std::vector<std::string>& lines) {
  DiscardingScreen screen;
  plindor::WorkingState state;
  for (auto _ : bench) {
    for (const std::string& typed : lines) {
      state.typed = typed;
      plindor::run_pass(state, screen);
    }
    benchmark::ClobberMemory();
  }
}

const bool batch_registered = [] {
  const char* path = std::getenv("PLINDOR_BENCH_BATCH");
  if (path == nullptr) return false;
  std::vector<std::string> lines;
  std::ifstream batch(path);
  for (std::string line; std::getline(batch, line);) lines.push_back(line);
  benchmark::RegisterBenchmark("batch", run_batch, lines)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace

BENCHMARK_CAPTURE(run_pass, reference, std::string("xx-5x-6"));
BENCHMARK_CAPTURE(run_pass, largest_constant, std::string("xx+x-16777216"));
// 14414400 has 504 divisors, the most of any number up to 2^24; 8648640 has 448, and is kept
// for the figures measured with it.
BENCHMARK_CAPTURE(run_pass, most_divisors, std::string("xx+x-14414400"));
BENCHMARK_CAPTURE(run_pass, many_divisors, std::string("xx+x-8648640"));
BENCHMARK_CAPTURE(run_pass, large_prime_constant, std::string("xx+x+16777213"));
BENCHMARK_CAPTURE(run_pass, large_positive_constant, std::string("xx+2x+16777215"));
BENCHMARK_CAPTURE(run_pass, largest_common_factor, std::string("16777216xx+16777216x+16777216"));
BENCHMARK_CAPTURE(run_pass, prime_common_factor, std::string("16777213xx+16777213x"));
BENCHMARK_CAPTURE(run_pass, fraction_half, std::string("xx+x+8388607.5"));
BENCHMARK_CAPTURE(run_pass, fraction_quarter, std::string("xx+x-4194303.25"));
BENCHMARK_CAPTURE(run_pass, mebibyte_line, mebibyte_line())->Unit(benchmark::kMillisecond);
// The cross method over the 252 splits of 14414400 and its 1008 signed divisors, the most of
// any number up to 2^24: 254016 trials, none fitting.
BENCHMARK_CAPTURE(run_pass, cross_method_most_trials, std::string("14414400xx+x+14414400"),
                  kCrossMethod);
// Over the 224 splits of 8648640 and its 896 signed divisors: 200704 trials, none fitting.
BENCHMARK_CAPTURE(run_pass, cross_method_none_fits, std::string("8648640xx+x+8648640"),
                  kCrossMethod);
// The same splits with a fit as the 56970th trial.
BENCHMARK_CAPTURE(run_pass, cross_method_late_fit, std::string("8648640xx-1162803x-640640"),
                  kCrossMethod);
BENCHMARK_CAPTURE(run_pass, cross_method_first_fits, std::string("2xx+3x+1"), kCrossMethod);
// Other letters: each two-letter pass beside the one-letter pass of the same numbers, both
// with the switch on (bench/README.md).
BENCHMARK_CAPTURE(run_pass, letters_one_reference, std::string("aa-5a-6"), kLetters);
BENCHMARK_CAPTURE(run_pass, letters_two_reference, std::string("aa-5ab-6bb"), kLetters);
BENCHMARK_CAPTURE(run_pass, letters_one_most_divisors, std::string("aa+a-14414400"), kLetters);
BENCHMARK_CAPTURE(run_pass, letters_two_most_divisors, std::string("aa+ab-14414400bb"),
                  kLetters);
BENCHMARK_CAPTURE(run_pass, letters_one_cross_method, std::string("8648640aa-1162803a-640640"),
                  kLettersAndCrossMethod);
BENCHMARK_CAPTURE(run_pass, letters_two_cross_method,
                  std::string("8648640aa-1162803ab-640640bb"), kLettersAndCrossMethod);
BENCHMARK_CAPTURE(run_pass, letters_one_common_factor, std::string("3axx-12a"), kLetters);
BENCHMARK_CAPTURE(run_pass, letters_two_common_factor, std::string("3axx-12ayy"), kLetters);
// Cubes, four terms and substitutions beside the reference pass (bench/README.md).
BENCHMARK_CAPTURE(run_pass, cubes_difference, std::string("x^3-8"), kLetters);
BENCHMARK_CAPTURE(run_pass, cubes_common_factor, std::string("2x^3-16"), kLetters);
BENCHMARK_CAPTURE(run_pass, grouping_pairs, std::string("ax+ay-bx-by"), kLetters);
BENCHMARK_CAPTURE(run_pass, grouping_second_pairing, std::string("ab+1+a+b"), kLetters);
BENCHMARK_CAPTURE(run_pass, grouping_square, std::string("xx-yy+2y-1"), kLetters);
BENCHMARK_CAPTURE(run_pass, substitution_group, std::string("(x+y)^2-5(x+y)+6"), kLetters);
BENCHMARK_CAPTURE(run_pass, substitution_even_powers, std::string("x^4-5xx+4"), kLetters);
BENCHMARK_CAPTURE(run_pass, substitution_taken_on, std::string("x^4-1"), kLetters);
BENCHMARK_CAPTURE(run_pass, substitution_most_divisors, std::string("(x+1)^2+(x+1)-14414400"),
                  kLetters);
// A substitution inside a substitution, and factors that take steps of their own.
BENCHMARK_CAPTURE(run_pass, nested_group_squared, std::string("(x+y)^4-1"), kLetters);
BENCHMARK_CAPTURE(run_pass, nested_eighth_powers, std::string("x^8-y^8"), kLetters);
BENCHMARK_CAPTURE(run_pass, nested_sixth_power, std::string("x^6-1"), kLetters);
BENCHMARK_CAPTURE(run_pass, grouping_fourth_powers, std::string("x^5+x^4+4x+4"), kLetters);

BENCHMARK_MAIN();
