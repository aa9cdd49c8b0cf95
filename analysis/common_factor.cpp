#include "analysis/common_factor.hpp"

#include <cstdint>
#include <numeric>

#include "dialogue/number_text.hpp"

namespace plindor {

CommonFactor take_common_factor(Coefficients& coefficients, std::string_view typed,
                                Screen& screen) {
  float S = 1;
  if (coefficients[0].number < 0) {
    S = -1;
    for (Coefficient& c : coefficients) c.number = c.number == 0 ? 0 : -c.number;
  }

  // Dividing out every trial divisor as often as it divides all three leaves exactly their
  // greatest common divisor. A fraction is divided by no whole number, so then none is found.
  CommonFactor factor;
  bool all_whole = true;
  std::uint32_t divisor = 0;
  for (const Coefficient& c : coefficients) {
    all_whole = all_whole && is_whole(c.number);
    if (all_whole) {
      divisor = std::gcd(divisor, static_cast<std::uint32_t>(c.number < 0 ? -c.number : c.number));
    }
  }
  if (all_whole && divisor > 1) {
    for (Coefficient& c : coefficients) {
      c.number = static_cast<float>(static_cast<double>(c.number) / divisor);
    }
    factor.number = static_cast<float>(divisor);
  }
  factor.number = S * factor.number;

  if (factor.number == 1) {
    screen.print("ありませんでした。", LineEnd::ended);
    return factor;
  }
  screen.print_number(factor.number, LineEnd::open);
  screen.print("がありました。", LineEnd::ended);
  screen.print("    今後は", LineEnd::open);
  screen.print(typed, LineEnd::open);
  screen.print("を", LineEnd::open);
  screen.print_number(factor.number, LineEnd::open);
  screen.print("で割った式で考えていきます。", LineEnd::ended);
  return factor;
}

}  // namespace plindor
