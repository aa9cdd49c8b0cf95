#pragma once

namespace plindor {

// The square root of `value`, rounded to 32 bits as it is stored.
float stored_square_root(float value);

// True when `root` is a whole number whose square is exactly `value`. Rounding to 32 bits
// alone would let a value that is no square pass, such as 4194304.5 with the root 2048.
bool is_whole_root(float root, float value);

}  // namespace plindor
