#pragma once

#include <cstdint>
#include <vector>

#include "practice/problem.hpp"
#include "practice/problem_kind.hpp"

namespace plindor {

// The numbers of a generated set, and how many problems one holds.
inline constexpr std::uint32_t kLargestSeed = 999999;
inline constexpr int kLargestCount = 100;
inline constexpr int kDefaultCount = 10;

// The kinds a set draws from: the cross method's only when it is switched on, those of other
// letters only when they are.
std::vector<ProblemKind> problem_kinds(bool cross_method, bool letters = false);

// The set of `count` problems (1 to kLargestCount) that the seed (0 to kLargestSeed) names: the
// same on every platform and in every build. Roots run from -9 to 9 and numeric factors from
// 2 to 5; no problem comes twice, and a set at least as large as the kinds has every kind.
// With other letters: a quadratic in one of a, b, m, n, p, q, t, y; one in two letters with
// every term of degree 2; a common factor with letters times a quadratic in x; a common factor
// alone (5ax+10ay).
std::vector<Problem> generate_problems(std::uint32_t seed, int count, bool cross_method,
                                       bool letters = false);

}  // namespace plindor
