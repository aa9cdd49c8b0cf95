// Judging a learner's answer, to put beside a drill pass for the same problem (run_pass in
// pass_bench.cpp: its reference case is xx-5x-6).
#include <benchmark/benchmark.h>

#include <string>

#include "practice/judgement.hpp"

namespace {

void judge_answer(benchmark::State& bench, const std::string& typed) {
  const plindor::Polynomial problem = plindor::quadratic(1, -5, -6);
  for (auto _ : bench) {
    plindor::Judgement judgement = plindor::judge_answer(problem, typed);
    benchmark::DoNotOptimize(judgement);
  }
}

}  // namespace

BENCHMARK_CAPTURE(judge_answer, right, std::string("(x+1)(x-6)"));
BENCHMARK_CAPTURE(judge_answer, drill_answer_line, std::string("(x+ 1)(x-6)"));
BENCHMARK_CAPTURE(judge_answer, not_equal, std::string("(x-1)(x+6)"));
BENCHMARK_CAPTURE(judge_answer, expanded_typed_back, std::string("xx-5x-6"));
BENCHMARK_CAPTURE(judge_answer, cannot, std::string("できない"));
