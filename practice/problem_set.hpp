#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "practice/problem.hpp"

namespace plindor {

// The numbers of a generated set, and how many problems one holds.
inline constexpr std::uint32_t kLargestSeed = 999999;
inline constexpr int kLargestCount = 100;
inline constexpr int kDefaultCount = 10;

// What a generated problem practises.
enum class ProblemKind {
  common_x_factor,        // x(x+7): xx+7x
  difference_of_squares,  // xx-49, 9xx-16
  perfect_square,         // xx-14x+49, 4xx+12x+9
  sum_and_product,        // (x+3)(x-4): xx-x-12
  numeric_factor,         // one of the others times 2 to 5 or a negative: 3xx-27, -xx+x+6
  no_factorisation,       // xx+x+1, xx+3x+1
  cross_method,           // (2x+1)(3x+1): 6xx+5x+1, only with the cross method switched on
};

// The kinds a set draws from: the cross method's only when it is switched on.
std::span<const ProblemKind> problem_kinds(bool cross_method);

// The set of `count` problems (1 to kLargestCount) that the seed (0 to kLargestSeed) names: the
// same on every platform and in every build. Roots run from -9 to 9 and numeric factors from
// 2 to 5; no problem comes twice, and a set at least as large as the kinds has every kind.
std::vector<Problem> generate_problems(std::uint32_t seed, int count, bool cross_method);

}  // namespace plindor
