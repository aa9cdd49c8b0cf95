#include "analysis/common_factor.hpp"

#include <cstdint>
#include <numeric>

#include "dialogue/number_text.hpp"

namespace plindor {

void take_common_factor(WorkingState& state, Screen& screen) {
  auto& coefficients = state.A_arr;
  float S = 1;
  if (coefficients[0] < 0) {
    S = -1;
    for (float& c : coefficients) c = c == 0 ? 0 : -c;
  }

  // Dividing out every trial divisor as often as it divides all three leaves exactly their
  // greatest common divisor. A fraction is divided by no whole number, so then none is found.
  state.M1 = 1;
  bool all_whole = true;
  std::uint32_t divisor = 0;
  for (const float c : coefficients) {
    all_whole = all_whole && is_whole(c);
    if (all_whole) divisor = std::gcd(divisor, static_cast<std::uint32_t>(c < 0 ? -c : c));
  }
  if (all_whole && divisor > 1) {
    for (float& c : coefficients) c = static_cast<float>(static_cast<double>(c) / divisor);
    state.M1 = static_cast<float>(divisor);
  }
  state.M1 = S * state.M1;

  if (state.M1 == 1) {
    screen.print("ありませんでした。", LineEnd::ended);
    return;
  }
  screen.print_number(state.M1, LineEnd::open);
  screen.print("がありました。", LineEnd::ended);
  screen.print("    今後は", LineEnd::open);
  screen.print(state.AA_str, LineEnd::open);
  screen.print("を", LineEnd::open);
  screen.print_number(state.M1, LineEnd::open);
  screen.print("で割った式で考えていきます。", LineEnd::ended);
}

}  // namespace plindor
