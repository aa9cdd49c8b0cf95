#include "practice/judgement.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "analysis/number_literal.hpp"
#include "dialogue/blanks.hpp"
#include "dialogue/screen.hpp"
#include "practice/answer_reader.hpp"

namespace plindor {
namespace {

constexpr std::string_view kRight = "    正解です。";
constexpr std::string_view kFactorises = "    この式は因数分解できます。";
constexpr std::string_view kUnfinished = "    まだ因数分解できます。";
constexpr std::string_view kCannot[] = {"できない", "できません"};

__extension__ using Wide = __int128;
__extension__ using WideUnsigned = unsigned __int128;

// The whole square root of n below 2^127, rounded down: the estimate of the long double root
// is mended in whole numbers, whose squares stay below 2^128.
WideUnsigned square_root(WideUnsigned n) {
  auto root = static_cast<WideUnsigned>(std::sqrt(static_cast<long double>(n)));
  while (root > 0 && root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// A quadratic ax²+bx+c with whole coefficients has a rational root exactly when bb-4ac is a
// square. That can leave 128 bits, so it is judged by a quarter of it: with b = 2m the
// discriminant is 4(mm-ac), a square when mm-ac is one; with b = 2m+1 it is 4(mm+m-ac)+1, the
// square of an odd 2t+1 when mm+m-ac = t(t+1).
bool has_rational_root(const Polynomial& quadratic) {
  const Wide c = quadratic.coefficients[0], b = quadratic.coefficients[1],
             a = quadratic.coefficients[2];
  const Wide m = b >= 0 ? b / 2 : (b - 1) / 2;
  const bool b_odd = b != 2 * m;
  const Wide quarter = m * m + (b_odd ? m : 0) - a * c;
  if (quarter < 0) return false;
  const auto n = static_cast<WideUnsigned>(quarter);
  const WideUnsigned t = square_root(n);
  return b_odd ? t * (t + 1) == n : t * t == n;
}

// A factor of a quadratic is of degree 2 at most. A linear one never splits over the integers
// (its common factor apart); a quadratic one does exactly when it has a rational root.
bool splits(const Polynomial& factor) { return degree(factor) == 2 && has_rational_root(factor); }

Judgement judge_cannot(const Polynomial& problem) {
  if (factorises_over_integers(problem)) return {Verdict::factorises, std::string(kFactorises)};
  return {Verdict::right, std::string(kRight)};
}

}  // namespace

Judgement judge_answer(const Polynomial& problem, std::string_view typed) {
  // A line over the cap is refused whatever it holds, as the reader refuses it.
  for (const std::string_view cannot : kCannot) {
    if (typed.size() <= kLongestLine && without_outer_blanks(typed) == cannot)
      return judge_cannot(problem);
  }
  const AnswerReading reading = read_answer(typed);
  if (!reading.error.empty()) return {Verdict::unreadable, std::string(reading.error)};
  const auto expansion = multiply_out(reading.answer);
  if (!expansion) return {Verdict::unreadable, std::string(kNumberTooBig)};
  if (*expansion != problem) {
    return {Verdict::not_equal,
            "    展開すると " + typed_form(*expansion) + " になり，問題の式と違います。"};
  }
  // Equal, so the common factor of the problem is that of the numbers times those of the
  // factors (the content of a product is the product of the contents): the numbers take it all
  // out exactly when every factor's own is 1.
  const std::uint64_t common_factor = content(problem);
  const std::uint64_t taken_out = magnitude(reading.answer.number);
  if (taken_out != common_factor) {
    return {Verdict::unfinished, std::string(kUnfinished) + "数の共通因数 " +
                                     std::to_string(common_factor / taken_out) +
                                     " がくくり出せます。"};
  }
  for (const AnswerFactor& factor : reading.answer.factors) {
    if (splits(factor.polynomial)) {
      return {Verdict::unfinished, std::string(kUnfinished) + typed_form(factor.polynomial) +
                                       " はさらに因数分解できます。"};
    }
  }
  return {Verdict::right, std::string(kRight)};
}

Judgement judge_answer(const Polynomial& problem, const TypedLine& typed) {
  if (typed.too_long) return {Verdict::unreadable, std::string(kTooLongRefusal)};
  return judge_answer(problem, typed.text);
}

bool factorises_over_integers(const Polynomial& problem) {
  return content(problem) > 1 || splits(problem);
}

}  // namespace plindor
