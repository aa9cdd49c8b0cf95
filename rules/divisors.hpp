#pragma once

#include <cstdint>
#include <vector>

namespace plindor {

// The divisors of n in ascending order; n is from 1 to 2^24.
std::vector<std::uint32_t> divisors(std::uint32_t n);

// The same divisors in no particular order, for less work where the order does not matter.
std::vector<std::uint32_t> divisors_in_any_order(std::uint32_t n);

}  // namespace plindor
