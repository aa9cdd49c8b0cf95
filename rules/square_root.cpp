#include "rules/square_root.hpp"

#include <cmath>

#include "dialogue/number_text.hpp"

namespace plindor {

float stored_square_root(float value) {
  return static_cast<float>(std::sqrt(static_cast<double>(value)));
}

bool is_whole_root(float root, float value) {
  const double square = static_cast<double>(root) * root;
  return is_whole(root) && square == value;
}

}  // namespace plindor
