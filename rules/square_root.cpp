#include "rules/square_root.hpp"

#include <cmath>

#include "dialogue/number_text.hpp"

namespace plindor {

float stored_square_root(float value) {
  return static_cast<float>(std::sqrt(static_cast<double>(value)));
}

bool is_whole_root(float root, float value) {
  // The product of two 32-bit numbers has at most 48 significant bits: exact in double.
  const double square = static_cast<double>(root) * root;
  return is_whole(root) && square == value;
}

}  // namespace plindor
