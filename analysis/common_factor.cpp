#include "analysis/common_factor.hpp"

#include <array>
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

  CommonFactor factor;
  const std::array<float, 3> numbers{coefficients[0].number, coefficients[1].number,
                                     coefficients[2].number};
  const float divisor = whole_common_factor(numbers);
  for (Coefficient& c : coefficients) {
    c.number = static_cast<float>(static_cast<double>(c.number) / divisor);
  }
  factor.number = S * divisor;
  report_common_factor(factor.number, typed, screen);
  return factor;
}

float whole_common_factor(std::span<const float> numbers) {
  // Dividing out every trial divisor as often as it divides all the numbers leaves exactly
  // their greatest common divisor. A fraction is divided by no whole number, so then none is
  // found.
  std::uint32_t divisor = 0;
  for (const float n : numbers) {
    if (!is_whole(n)) return 1;
    divisor = std::gcd(divisor, static_cast<std::uint32_t>(n < 0 ? -n : n));
  }
  return divisor > 1 ? static_cast<float>(divisor) : 1;
}

void report_common_factor(float number, std::string_view typed, Screen& screen) {
  if (number == 1) {
    screen.print("ありませんでした。", LineEnd::ended);
    return;
  }
  screen.print_number(number, LineEnd::open);
  screen.print("がありました。", LineEnd::ended);
  screen.print("    今後は", LineEnd::open);
  screen.print(typed, LineEnd::open);
  screen.print("を", LineEnd::open);
  screen.print_number(number, LineEnd::open);
  screen.print("で割った式で考えていきます。", LineEnd::ended);
}

}  // namespace plindor
