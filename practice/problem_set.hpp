#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "practice/problem.hpp"
#include "practice/problem_kind.hpp"

namespace plindor {

// The numbers of a generated set, and how many problems one holds.
inline constexpr std::uint32_t kLargestSeed = 999999;
inline constexpr int kLargestCount = 100;
inline constexpr int kDefaultCount = 10;

// The kinds a set draws from: the cross method's only when it is switched on.
std::span<const ProblemKind> problem_kinds(bool cross_method);

// The set of `count` problems (1 to kLargestCount) that the seed (0 to kLargestSeed) names: the
// same on every platform and in every build. Roots run from -9 to 9 and numeric factors from
// 2 to 5; no problem comes twice, and a set at least as large as the kinds has every kind.
std::vector<Problem> generate_problems(std::uint32_t seed, int count, bool cross_method);

}  // namespace plindor
