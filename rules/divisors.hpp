#pragma once

#include <cstdint>
#include <vector>

namespace plindor {

// The divisors of n in ascending order; n is from 1 to 2^24.
std::vector<std::uint32_t> divisors(std::uint32_t n);

}  // namespace plindor
