#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "rules/cube_root.hpp"

namespace plindor {
namespace {

TEST(ExactCubeRoot, OnlyExactRoots) {
  const struct {
    double value;
    std::optional<double> root;
  } cases[] = {
      {0, 0.0},          {1, 1.0},          {8, 2.0},          {-27, -3.0},
      {16777216, 256.0}, {0.125, 0.5},      {-0.015625, -0.25}, {3.375, 1.5},
      {0x1p-147, 0x1p-49}, {2, std::nullopt}, {9, std::nullopt}, {0.25, std::nullopt},
      {16777215, std::nullopt}, {0.5, std::nullopt}, {1.0 + 0x1p-23, std::nullopt},
      {-4, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(exact_cube_root(c.value), c.root);
  }
}

// Every cube of k/2^j with k below 2^8 (its cube fits a 32-bit number) has its root back, and a
// neighbour of each cube none.
TEST(ExactCubeRoot, EveryCubeOfAShortBinaryFraction) {
  for (int k = 1; k < 256; ++k) {
    for (int j = 0; j <= 40; ++j) {
      const double root = std::ldexp(k, -j);
      const double cube = root * root * root;
      SCOPED_TRACE(cube);
      EXPECT_EQ(exact_cube_root(cube), root);
      EXPECT_EQ(exact_cube_root(-cube), -root);
      EXPECT_EQ(exact_cube_root(std::ldexp(k * k * k + 1, -3 * j)), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace plindor
