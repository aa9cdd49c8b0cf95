// Provisional, until the checker lands: only 「できない」 is judged, every other answer is
// refused as unreadable.
#include "practice/judgement.hpp"

#include <cmath>
#include <numeric>

namespace plindor {

__extension__ typedef __int128 Wide;

Judgement judge_answer(const Polynomial& problem, std::string_view typed) {
  if (typed == "できない" || typed == "できません") {
    if (factorises_over_integers(problem)) {
      return {Verdict::factorises, "    この式は因数分解できます。"};
    }
    return {Verdict::right, "    正解です。"};
  }
  return {Verdict::unreadable, "error 答えが読めません。"};
}

bool factorises_over_integers(const Polynomial& problem) {
  const auto& k = problem.coefficients;
  std::int64_t common = 0;
  for (const std::int64_t c : k) common = std::gcd(common, c);
  if (common > 1) return true;
  if (k.size() != 3) return k.size() > 1 && k[0] == 0;
  const Wide discriminant = static_cast<Wide>(k[1]) * k[1] - 4 * static_cast<Wide>(k[2]) * k[0];
  if (discriminant < 0) return false;
  auto root = static_cast<Wide>(std::sqrt(static_cast<long double>(discriminant)));
  while (root * root > discriminant) --root;
  while ((root + 1) * (root + 1) <= discriminant) ++root;
  return root * root == discriminant;
}

}  // namespace plindor
