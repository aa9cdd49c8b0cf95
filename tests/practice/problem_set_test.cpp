// Generated sets: usable problems of every kind, none twice, each answered right by the drill's
// own answer, and the same for a seed everywhere.
#include "practice/problem_set.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "practice/judgement.hpp"
#include "practice/problem_file.hpp"
#include "rules/answer_writer.hpp"
#include "tests/support/letter_polynomial.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

// The kind a problem is of, told from its coefficients alone.
ProblemKind kind_of(const Polynomial& polynomial) {
  const auto& k = polynomial.coefficients;
  const std::int64_t a = k[2], b = k[1], c = k[0];
  if (std::gcd(std::gcd(a, b), c) != 1 || a < 0) return ProblemKind::numeric_factor;
  if (!factorises_over_integers(polynomial)) return ProblemKind::no_factorisation;
  if (c == 0) return ProblemKind::common_x_factor;
  if (b == 0) return ProblemKind::difference_of_squares;
  if (b * b == 4 * a * c) return ProblemKind::perfect_square;
  if (a == 1) return ProblemKind::sum_and_product;
  return ProblemKind::cross_method;
}

// Each root -b/a of the problem's brackets lies from -9 to 9, and a numeric factor from 2 to 5.
bool of_school_size(const Polynomial& polynomial) {
  const auto& k = polynomial.coefficients;
  std::int64_t factor = std::gcd(std::gcd(k[2], k[1]), k[0]);
  if (factor > 5) return false;
  const std::int64_t a = k[2] / factor, b = k[1] / factor, c = k[0] / factor;
  return std::abs(a) <= 16 && std::abs(b) <= 9 * 2 * 4 && std::abs(c) <= 81;
}

TEST(ProblemSet, SeedsZeroTo999GiveUsableSetsOfEveryKind) {
  for (const bool cross_method : {false, true}) {
    const DrillOptions options{.cross_method = cross_method};
    const auto kinds = problem_kinds(cross_method);
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
      SCOPED_TRACE((cross_method ? "-t seed " : "seed ") + std::to_string(seed));
      const auto problems = generate_problems({seed, 10, options});
      ASSERT_EQ(problems.size(), 10u);
      std::set<std::string> texts;
      std::set<ProblemKind> seen;
      for (const Problem& problem : problems) {
        SCOPED_TRACE(problem.text);
        EXPECT_TRUE(texts.insert(problem.text).second) << "comes twice";
        EXPECT_EQ(problem.text, typed_form(problem.polynomial));
        EXPECT_TRUE(of_school_size(problem.polynomial));
        seen.insert(kind_of(problem.polynomial));
        // The kind the score names: the one drawn, which the drill's route tells too.
        EXPECT_EQ(problem.kind, kind_of(problem.polynomial));
        EXPECT_EQ(kind_of_problem(problem.polynomial), problem.kind);
        const auto checked = check_problem(problem.text, options);
        ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
        EXPECT_EQ(std::get<Problem>(checked).polynomial, problem.polynomial);
        // The drill's own answer line, or 「できない」 after its verdict, is judged right.
        const auto answer = testing::answer_of(testing::run_pass_on(problem.text, options).screen);
        const Judgement judgement = judge_answer(problem.polynomial, answer.value_or("できない"));
        EXPECT_EQ(judgement.verdict, Verdict::right) << answer.value_or("できない");
      }
      EXPECT_EQ(seen, std::set<ProblemKind>(kinds.begin(), kinds.end()));
    }
  }
}

// With other letters: every kind in a set as large as the kinds, each problem set by a
// teacher's file as it is (same polynomial, same kind, told by the letters drill's route), and
// the letters drill's own answer line typed back judged right.
TEST(ProblemSet, LetterSetsOfEveryKindAnsweredByTheLettersDrill) {
  for (const bool cross_method : {false, true}) {
    const DrillOptions options{.cross_method = cross_method, .letters = true};
    const auto kinds = default_kinds(cross_method, true);
    ASSERT_EQ(kinds.size(), cross_method ? 13u : 12u);
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
      SCOPED_TRACE((cross_method ? "-t seed " : "seed ") + std::to_string(seed));
      const auto problems = generate_problems({seed, static_cast<int>(kinds.size()), options});
      std::set<std::string> texts;
      std::set<ProblemKind> seen;
      for (const Problem& problem : problems) {
        SCOPED_TRACE(problem.text);
        EXPECT_TRUE(texts.insert(problem.text).second) << "comes twice";
        seen.insert(problem.kind);
        const auto checked = check_problem(problem.text, options);
        ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
        const Problem& set = std::get<Problem>(checked);
        EXPECT_EQ(set.kind, problem.kind);
        EXPECT_EQ(set.in_letters, problem.in_letters);
        if (problem.in_letters) {
          // A problem of a new letter is shown with its group, four letters in pairs as a
          // learner writes them: am+an+bm+bn.
          const std::string expanded =
              typed_form(problem.in_letters->polynomial, problem.in_letters->letter_order);
          if (problem.kind == ProblemKind::substitution || problem.kind == ProblemKind::grouping) {
            EXPECT_EQ(testing::expand(problem.text), testing::expand(expanded));
          } else {
            EXPECT_EQ(problem.text, expanded);
          }
        } else {
          EXPECT_EQ(set.polynomial, problem.polynomial);
        }
        const WorkingState pass = work_pass(problem.text, options);
        const auto* answer = std::get_if<Factorisation>(&pass.outcome);
        ASSERT_EQ(answer != nullptr, problem.kind != ProblemKind::no_factorisation);
        const std::string typed =
            answer ? problem.text + " = " + factorised_form(pass, *answer) : "できない";
        const Judgement judgement = judge_answer(problem, TypedLine{typed}, options);
        EXPECT_EQ(judgement.verdict, Verdict::right) << typed;
      }
      EXPECT_EQ(seen, std::set<ProblemKind>(kinds.begin(), kinds.end()));
    }
  }
}

// Does the text hold two terms, each a number or a number times one letter cubed?
bool is_two_cubes_as_typed(const std::string& text, const testing::LetterPolynomial& expanded) {
  if (expanded.size() != 2 || text.find('(') != std::string::npos) return false;
  for (const auto& [powers, c] : expanded) {
    int letters = 0;
    for (const int power : powers) {
      if (power != 0 && power != 3) return false;
      letters += power != 0 ? 1 : 0;
    }
    if (letters > 1) return false;
  }
  return text.find("^3") != std::string::npos;
}

// Problems of a new letter, of four terms and of two cubes: shown as a learner meets them, a
// group in brackets or a fourth power, four terms as typed, two cubes as x^3-8; their
// polynomials the problem multiplied out (as the tests read it), each of the kind the drill's
// pass tells, its answer finished and multiplying out to the problem (read the same way), and
// that answer typed back judged right.
TEST(ProblemSet, DrawnTextsAnsweredByTheLettersDrill) {
  const std::vector<std::vector<ProblemKind>> choices{
      {ProblemKind::substitution, ProblemKind::grouping}, {ProblemKind::cubes}};
  for (const auto& kinds : choices) {
    for (const bool cross_method : {false, true}) {
      const DrillOptions options{.cross_method = cross_method, .letters = true};
      for (std::uint32_t seed = 0; seed < 150; ++seed) {
        SCOPED_TRACE((cross_method ? "-t seed " : "seed ") + std::to_string(seed) + " of " +
                     std::string(kind_list_name(kinds.front())));
        const auto problems = generate_problems({seed, 40, options, kinds});
        ASSERT_EQ(problems.size(), 40u);
        std::set<ProblemKind> seen;
        for (const Problem& problem : problems) {
          SCOPED_TRACE(problem.text);
          seen.insert(problem.kind);
          ASSERT_TRUE(problem.in_letters.has_value());
          const auto expanded = testing::expand(problem.text);
          ASSERT_TRUE(expanded.has_value());
          const std::string typed =
              typed_form(problem.in_letters->polynomial, problem.in_letters->letter_order);
          EXPECT_EQ(testing::expand(typed), expanded) << typed;
          if (problem.kind == ProblemKind::grouping) {
            EXPECT_EQ(expanded->size(), 4u);
            EXPECT_EQ(problem.text.find('('), std::string::npos);
          } else if (problem.kind == ProblemKind::cubes) {
            EXPECT_TRUE(is_two_cubes_as_typed(problem.text, *expanded));
            EXPECT_EQ(problem.text, typed);
          } else {
            EXPECT_TRUE(problem.text.find('(') != std::string::npos ||
                        problem.text.find("^4") != std::string::npos);
          }
          const WorkingState pass = work_pass(problem.text, options);
          const auto* answer = std::get_if<Factorisation>(&pass.outcome);
          ASSERT_NE(answer, nullptr);
          EXPECT_EQ(kind_of_letter_problem(pass), problem.kind);
          const std::string written = factorised_form(pass, *answer);
          const auto form = testing::factors_of(written);
          ASSERT_TRUE(form.has_value()) << written;
          EXPECT_EQ(testing::product_of(*form), *expanded) << written;
          for (const auto& bracket : form->brackets) {
            EXPECT_TRUE(testing::is_finished_bracket(bracket)) << written;
          }
          for (const std::string& line : {written, problem.text + " = " + written}) {
            EXPECT_EQ(judge_answer(problem, TypedLine{line}, options).verdict, Verdict::right)
                << line;
          }
        }
        EXPECT_EQ(seen, std::set<ProblemKind>(kinds.begin(), kinds.end()));
      }
    }
  }
}

// The drill's answer to each problem of a set with letters, or 「できない」 after its verdict,
// typed in the practice as a learner would: every one right at once.
TEST(ProblemSet, TheDrillsAnswersTypedInThePracticeScoreFull) {
  const DrillOptions options{.cross_method = true, .letters = true};
  const std::vector<std::vector<ProblemKind>> choices{
      {},
      {ProblemKind::substitution, ProblemKind::grouping},
      {ProblemKind::cubes},
      problem_kinds(true, true)};
  for (const auto& kinds : choices) {
    for (std::uint32_t seed = 0; seed < 20; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " of " + std::to_string(kinds.size()) +
                   " kinds chosen");
      const auto problems = generate_problems({seed, 30, options, kinds});
      std::vector<std::string> lines;
      for (const Problem& problem : problems) {
        const auto answer = testing::answer_of(testing::run_pass_on(problem.text, options).screen);
        lines.push_back(answer.value_or("できない"));
      }
      const std::string screen = testing::run_practice_dialogue(lines, {problems, seed}, options);
      EXPECT_NE(screen.find("\n30 問中 30 問正解でした。\n"), std::string::npos) << screen;
      EXPECT_EQ(screen.find("もう一度"), std::string::npos) << screen;
    }
  }
}

TEST(ProblemSet, EveryCountFromOneTo100) {
  for (const std::uint32_t seed : {0u, 4711u, 999999u}) {
    for (int count = 1; count <= kLargestCount; ++count) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", count " + std::to_string(count));
      const auto problems = generate_problems({seed, count, {.cross_method = true}});
      ASSERT_EQ(problems.size(), static_cast<std::size_t>(count));
      std::set<std::string> texts;
      std::set<ProblemKind> seen;
      for (const Problem& problem : problems) {
        texts.insert(problem.text);
        seen.insert(kind_of(problem.polynomial));
        // The kind the score names: the one drawn, which the drill's route tells too.
        EXPECT_EQ(problem.kind, kind_of(problem.polynomial));
        EXPECT_EQ(kind_of_problem(problem.polynomial), problem.kind);
      }
      EXPECT_EQ(texts.size(), problems.size());
      EXPECT_EQ(seen.size(), std::min<std::size_t>(count, problem_kinds(true).size()));
    }
  }
}

TEST(ProblemSet, TheSameSeedGivesTheSameSet) {
  EXPECT_EQ(generate_problems({.seed = 4711, .count = 100, .switches = {}}).front().text,
            generate_problems({.seed = 4711, .count = 100, .switches = {}}).front().text);
  EXPECT_NE(generate_problems({.seed = 4711, .count = 10, .switches = {}}).front().text,
            generate_problems({.seed = 4712, .count = 10, .switches = {}}).front().text);
}

std::vector<std::pair<std::string, ProblemKind>> texts_and_kinds(
    const std::vector<Problem>& problems) {
  std::vector<std::pair<std::string, ProblemKind>> listed;
  for (const Problem& problem : problems) listed.emplace_back(problem.text, problem.kind);
  return listed;
}

// The first k problems of a seed are the same for every count from k up: the default kinds,
// and every kind chosen (for fewer seeds: a set of them takes longest to draw).
TEST(ProblemSet, AShorterSetIsTheStartOfALongerOne) {
  const struct {
    DrillOptions switches;
    std::vector<ProblemKind> kinds;
    std::uint32_t seeds;
  } cases[] = {
      {{}, {}, 1000},
      {{true, true}, {}, 1000},
      {{true, true}, problem_kinds(true, true), 150},
  };
  for (const auto& [switches, kinds, seeds] : cases) {
    for (std::uint32_t seed = 0; seed < seeds; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + (switches.cross_method ? " -t" : "") +
                   (switches.letters ? " -l" : "") + (kinds.empty() ? "" : " of every kind"));
      const auto longest =
          texts_and_kinds(generate_problems({seed, kLargestCount, switches, kinds}));
      ASSERT_EQ(longest.size(), static_cast<std::size_t>(kLargestCount));
      for (int count = 1; count < kLargestCount; ++count) {
        const auto listed = texts_and_kinds(generate_problems({seed, count, switches, kinds}));
        ASSERT_EQ(listed.size(), static_cast<std::size_t>(count));
        ASSERT_TRUE(std::equal(listed.begin(), listed.end(), longest.begin())) << "count " << count;
      }
    }
  }
}

// Checks a set drawn from `kinds` alone: only they, each of them once the set is as large as
// they are many, none twice, each problem of the kind the drill's route tells.
void expect_only_the_kinds(const std::vector<Problem>& problems,
                           const std::vector<ProblemKind>& kinds, int count,
                           const DrillOptions& options) {
  ASSERT_LE(problems.size(), static_cast<std::size_t>(count));
  std::set<std::string> texts;
  std::set<ProblemKind> seen;
  for (const Problem& problem : problems) {
    SCOPED_TRACE(problem.text);
    EXPECT_TRUE(texts.insert(problem.text).second) << "comes twice";
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), problem.kind), kinds.end())
        << kind_list_name(problem.kind);
    seen.insert(problem.kind);
    const auto checked = check_problem(problem.text, options);
    ASSERT_TRUE(std::holds_alternative<Problem>(checked)) << std::get<std::string>(checked);
    EXPECT_EQ(std::get<Problem>(checked).kind, problem.kind);
  }
  if (static_cast<std::size_t>(count) >= kinds.size()) {
    EXPECT_EQ(seen, std::set<ProblemKind>(kinds.begin(), kinds.end()));
  }
}

// Every kind alone and every two kinds, in either order: the same set, only of them, and a
// shorter set the start of a longer one.
TEST(ProblemSet, ChosenKindsAloneAndInPairs) {
  const DrillOptions options{.cross_method = true, .letters = true};
  const auto every = problem_kinds(true, true);
  for (std::size_t i = 0; i < every.size(); ++i) {
    for (std::size_t j = i; j < every.size(); ++j) {
      const std::vector<ProblemKind> kinds =
          i == j ? std::vector{every[i]} : std::vector{every[i], every[j]};
      const std::vector<ProblemKind> swapped(kinds.rbegin(), kinds.rend());
      SCOPED_TRACE(std::string(kind_list_name(kinds.front())) + "," +
                   std::string(kind_list_name(kinds.back())));
      for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto longest = texts_and_kinds(generate_problems({seed, 10, options, kinds}));
        for (const int count : {1, 2, 10}) {
          const auto problems = generate_problems({seed, count, options, kinds});
          ASSERT_EQ(problems.size(), static_cast<std::size_t>(count));
          ASSERT_NO_FATAL_FAILURE(expect_only_the_kinds(problems, kinds, count, options));
          const auto listed = texts_and_kinds(problems);
          EXPECT_EQ(texts_and_kinds(generate_problems({seed, count, options, swapped})), listed);
          EXPECT_TRUE(std::equal(listed.begin(), listed.end(), longest.begin())) << "count " << count;
        }
      }
    }
  }
}

// A kind with fewer problems than the largest count gives them all, and then no more: a short
// set holds every problem that any set of the kind holds.
TEST(ProblemSet, AKindWithFewProblemsGivesThemAll) {
  const DrillOptions options{.cross_method = true, .letters = true};
  for (const ProblemKind kind : problem_kinds(true, true)) {
    SCOPED_TRACE(kind_list_name(kind));
    std::set<std::string> every_problem;
    std::vector<std::size_t> sizes;
    for (std::uint32_t seed = 0; seed < 30; ++seed) {
      const auto problems = generate_problems({seed, kLargestCount, options, {kind}});
      ASSERT_NO_FATAL_FAILURE(expect_only_the_kinds(problems, {kind}, kLargestCount, options));
      for (const Problem& problem : problems) every_problem.insert(problem.text);
      sizes.push_back(problems.size());
    }
    for (const std::size_t size : sizes) {
      if (size < static_cast<std::size_t>(kLargestCount)) {
        EXPECT_EQ(size, every_problem.size());
      }
    }
  }
}

}  // namespace
}  // namespace plindor
