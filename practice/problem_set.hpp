#pragma once

#include <cstdint>
#include <vector>

#include "drill/drill.hpp"
#include "practice/problem.hpp"
#include "practice/problem_kind.hpp"

namespace plindor {

// The numbers of a generated set, and how many problems one holds.
inline constexpr std::uint32_t kLargestSeed = 999999;
inline constexpr int kLargestCount = 100;
inline constexpr int kDefaultCount = 10;

// The kinds a set may draw from: the cross method's only when it is switched on, those of other
// letters only when they are; in the order of kEveryKind.
std::vector<ProblemKind> problem_kinds(bool cross_method, bool letters = false);

// The kinds of a set when none are chosen: those the switches allow that are set by default.
std::vector<ProblemKind> default_kinds(bool cross_method, bool letters = false);

// What a generated set is made of.
struct ProblemSetRequest {
  std::uint32_t seed = 0;     // its number, 0 to kLargestSeed
  int count = kDefaultCount;  // 1 to kLargestCount
  DrillOptions switches;
  // The kinds it draws from, in any order, each allowed by the switches; none: every kind
  // they allow that is set by default.
  std::vector<ProblemKind> kinds = {};
};

// The set of problems that the request names: the same on every platform and in every build,
// and the first k of them the same for every count from k up. Roots run from -9 to 9 and
// numeric factors from 2 to 5; no problem comes twice, and a set at least as large as the kinds
// has every kind. A set of a few kinds that hold fewer problems than the count holds them all
// (square alone: 40). With other letters: a quadratic in one of a, b, m, n, p, q, t, y; one in
// two letters with every term of degree 2; a common factor with letters times a quadratic in x;
// a common factor alone (5ax+10ay); a group or a square as a new letter, shown with its
// brackets ((x+y)^2-5(x+y)+6, x^4-5xx+4); four terms in pairs (ab+a+b+1, xx-yy+2y-1); and,
// when chosen, two cubes (x^3-8, a^3+8b^3, 2x^3-16). Those last three are set only as a
// teacher's file would set them.
std::vector<Problem> generate_problems(const ProblemSetRequest& request);

}  // namespace plindor
