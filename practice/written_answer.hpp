#pragma once

#include <string>
#include <string_view>

#include "drill/drill.hpp"

namespace plindor {

// A problem's answer as the drill's pass on it writes it: the factorised form ("(x+ 7)^2" for
// xx+14x+49), or, for a problem without one, the drill's verdict (「因数分解はできません。」).
struct WrittenAnswer {
  std::string text;
  bool factorised = false;
};

WrittenAnswer written_answer(std::string_view problem, const DrillOptions& options);

}  // namespace plindor
