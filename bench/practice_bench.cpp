// Judging a learner's answer, to put beside a drill pass for the same problem (run_pass in
// pass_bench.cpp: its reference case is xx-5x-6), and making a generated set.
#include <benchmark/benchmark.h>

#include <string>

#include "practice/judgement.hpp"
#include "practice/problem_file.hpp"
#include "practice/problem_set.hpp"

namespace {

void judge_answer(benchmark::State& bench, const std::string& typed) {
  const plindor::Polynomial problem = plindor::quadratic(1, -5, -6);
  for (auto _ : bench) {
    plindor::Judgement judgement = plindor::judge_answer(problem, typed);
    benchmark::DoNotOptimize(judgement);
  }
}

// An answer to a problem in letters, set as a teacher's file sets it.
void judge_letter_answer(benchmark::State& bench, const std::string& problem_text,
                         const std::string& typed) {
  const auto problem =
      std::get<plindor::Problem>(plindor::check_problem(problem_text, {.letters = true}));
  const plindor::TypedLine line{typed};
  for (auto _ : bench) {
    plindor::Judgement judgement = plindor::judge_answer(problem, line, {.letters = true});
    benchmark::DoNotOptimize(judgement);
  }
}

// The largest set, with the cross method's kind among the others (and those of other letters
// when `letters`); a new seed each time.
void generate_set(benchmark::State& bench, bool letters) {
  std::uint32_t seed = 0;
  for (auto _ : bench) {
    auto problems = plindor::generate_problems(
        {seed, plindor::kLargestCount, {.cross_method = true, .letters = letters}});
    benchmark::DoNotOptimize(problems);
    seed = (seed + 1) % (plindor::kLargestSeed + 1);
  }
}

}  // namespace

BENCHMARK_CAPTURE(judge_answer, right, std::string("(x+1)(x-6)"));
BENCHMARK_CAPTURE(judge_answer, drill_answer_line, std::string("(x+ 1)(x-6)"));
BENCHMARK_CAPTURE(judge_answer, not_equal, std::string("(x-1)(x+6)"));
BENCHMARK_CAPTURE(judge_answer, expanded_typed_back, std::string("xx-5x-6"));
BENCHMARK_CAPTURE(judge_answer, cannot, std::string("できない"));
BENCHMARK_CAPTURE(judge_answer, roots, std::string("x=-1,6"));
BENCHMARK_CAPTURE(judge_answer, equation, std::string("(x+1)(x-6)=0"));
BENCHMARK_CAPTURE(judge_answer, japanese_keyboard, std::string("（ｘ＋１）×（ｘ－６）"));
// 100 KB of brackets each followed by a 2, every one a candidate for a square typed "(x+7)2".
BENCHMARK_CAPTURE(judge_answer, many_brackets_before_a_2,
                  [] {
                    std::string typed;
                    for (int i = 0; i < 10000; ++i) typed += "(x)2-(x)2+";
                    return typed + "(x)2";
                  }())
    ->Unit(benchmark::kMicrosecond);
// The same answer to the same numbers in two letters, and answers with a letter common factor.
BENCHMARK_CAPTURE(judge_letter_answer, two_letters, std::string("xx-5xy-6yy"),
                  std::string("(x+y)(x-6y)"));
BENCHMARK_CAPTURE(judge_letter_answer, letter_common_factor, std::string("3axx-12a"),
                  std::string("3a(x+2)(x-2)"));
BENCHMARK_CAPTURE(judge_letter_answer, drill_answer_line_three_letters,
                  std::string("xyy+15xyz+54xzz"), std::string("xyy+15xyz+54xzz = x(y+ 9z)(y+ 6z)"));
// Answers to a substitution, four terms and powers beyond the square: factors told finished on
// their own; one unfinished; one told by the problem's own factors (a pass of the drill).
BENCHMARK_CAPTURE(judge_letter_answer, substitution, std::string("(x+y)^2-5(x+y)+6"),
                  std::string("(x+y-2)(x+y-3)"));
BENCHMARK_CAPTURE(judge_letter_answer, grouping, std::string("ab+a+b+1"), std::string("(a+1)(b+1)"));
BENCHMARK_CAPTURE(judge_letter_answer, fourth_power, std::string("x^4-1"),
                  std::string("(xx+1)(x+1)(x-1)"));
BENCHMARK_CAPTURE(judge_letter_answer, fourth_power_unfinished, std::string("x^4-1"),
                  std::string("(xx+1)(xx-1)"));
BENCHMARK_CAPTURE(judge_letter_answer, by_the_problems_factors, std::string("x^4+3xx+2"),
                  std::string("x^4+3xx+2"));
BENCHMARK_CAPTURE(generate_set, 100_problems, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(generate_set, 100_problems_with_letters, true)->Unit(benchmark::kMicrosecond);
