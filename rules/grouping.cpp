#include "rules/grouping.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>

#include "analysis/term_algebra.hpp"
#include "dialogue/expression_text.hpp"
#include "rules/square_root.hpp"

namespace plindor {
namespace {

// A pair of terms as its common factor times a bracket: the factor has the whole common
// factor of the numbers with the first term's sign, and each letter to its lower power.
struct Pair {
  Term factor;
  std::array<Term, 2> bracket;
};

Pair take_out(const Term& first, const Term& second) {
  const auto a = static_cast<std::int64_t>(first.number);
  const auto b = static_cast<std::int64_t>(second.number);
  Pair pair;
  pair.factor.number = static_cast<float>((a < 0 ? -1 : 1) * std::gcd(a, b));
  const auto x = first.letters.words();
  const auto y = second.letters.words();
  // Eight powers at a time. A byte's p >= q from its top bits, or, where those are equal, from
  // (p | 0x80) - (q & 0x7f), which keeps its top bit exactly when p's low bits are no fewer and
  // borrows from no other byte.
  constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
  const auto lower = [&](std::size_t i) {
    const std::uint64_t low_at_least = (x[i] | kTopBits) - (y[i] & ~kTopBits);
    const std::uint64_t at_least = ((x[i] & ~y[i]) | (~(x[i] ^ y[i]) & low_at_least)) & kTopBits;
    const std::uint64_t take_second = (at_least >> 7) * 0xFF;
    return (y[i] & take_second) | (x[i] & ~take_second);
  };
  const std::array<std::uint64_t, 4> common{lower(0), lower(1), lower(2), lower(3)};
  pair.factor.letters.set_words(common);
  // Each power less the common one, which is no greater: no byte borrows.
  pair.bracket[0] = {first.number / pair.factor.number, {}};
  pair.bracket[0].letters.set_words(
      {x[0] - common[0], x[1] - common[1], x[2] - common[2], x[3] - common[3]});
  pair.bracket[1] = {second.number / pair.factor.number, {}};
  pair.bracket[1].letters.set_words(
      {y[0] - common[0], y[1] - common[1], y[2] - common[2], y[3] - common[3]});
  return pair;
}

// True when the brackets have the same terms, in either order, each times `sign`.
bool same_bracket(const std::array<Term, 2>& a, const std::array<Term, 2>& b, float sign) {
  const auto equal = [sign](const Term& s, const Term& t) {
    return s.letters == t.letters && s.number == sign * t.number;
  };
  return (equal(a[0], b[0]) && equal(a[1], b[1])) || (equal(a[0], b[1]) && equal(a[1], b[0]));
}

// f(B) as the grouped line writes it: "a(b+1)", "-(y-1)", "2x(x+y)".
std::string factor_times_bracket(const Term& factor, const std::vector<Term>& bracket,
                                 std::string_view letter_order) {
  std::string text;
  if (factor.letters.empty() && std::fabs(factor.number) == 1) {
    text = factor.number < 0 ? "-" : "";
  } else {
    text = typed_form({factor}, letter_order);
  }
  return text + "(" + typed_form(bracket, letter_order) + ")";
}

// Prints the grouping: the pairs as the grouped line writes them, joined by the second's sign,
// and the common bracket taken out; the answer is the two factors it leaves.
Factorisation written_grouping(std::string grouped, const std::string& later,
                               const std::vector<Term>& bracket,
                               std::vector<std::vector<Term>> factors,
                               std::string_view letter_order, Screen& screen) {
  if (later.front() != '-') grouped += '+';
  screen.pause("項を２つずつ組にして，共通因数をくくり出します。", LineEnd::ended);
  screen.print("    " + grouped + later, LineEnd::ended);
  screen.print("    共通因数 " + typed_form(bracket, letter_order) + " をくくり出します。",
               LineEnd::ended);
  return Factorisation{.kind = AnswerKind::polynomial_factors,
                       .first = {},
                       .second = {},
                       .rest = {},
                       .factors = std::move(factors)};
}

int degree(const Term& term) {
  return std::accumulate(term.letters.powers.begin(), term.letters.powers.end(), 0);
}

// A pair of terms with its common factor taken out as f·(P² - Q²), P² - Q² what is left, each of P² and Q² a square number times letters to even powers: f, P + Q and P - Q, P
// and Q taken positive; nothing for other terms.
struct SquaresPair {
  Term factor;
  std::array<std::array<Term, 2>, 2> sums;
};

std::optional<SquaresPair> difference_of_squares_pair(const Pair& pair) {
  const auto& [u, v] = pair.bracket;
  if ((u.number < 0) == (v.number < 0)) return std::nullopt;
  // The numbers are whole: their exact roots are whole.
  const auto p = signed_root(u.number > 0 ? u : v);
  const auto q = signed_root(u.number > 0 ? v : u);
  if (!p || !q) return std::nullopt;
  Term minus_q = q->root;
  minus_q.number = -minus_q.number;
  return SquaresPair{pair.factor, {{{p->root, q->root}, {p->root, minus_q}}}};
}

// The two pairs of a pairing of four terms, each with its common factor taken out.
using Pairing = std::array<Pair, 2>;

// A pairing as f·(P² - Q²) beside g·(P ± Q): (P ± Q)(f·(P ∓ Q) + g), the grouped line written as
// the pairs are typed ("(x+y)(x-y)+(x+y)" for xx-yy+x+y); nothing when no pairing is so.
std::optional<Factorisation> group_beside_difference_of_squares(
    const std::array<Pairing, 3>& pairings, std::string_view letter_order, Screen& screen) {
  for (const Pairing& pairing : pairings) {
    for (std::size_t squares = 0; squares < 2; ++squares) {
      const auto squares_pair = difference_of_squares_pair(pairing[squares]);
      if (!squares_pair) continue;
      Pair other = pairing[1 - squares];
      for (std::size_t common = 0; common < 2; ++common) {
        const std::array<Term, 2>& common_pair = squares_pair->sums[common];
        if (same_bracket(other.bracket, common_pair, -1)) {
          other.factor.number = -other.factor.number;
        } else if (!same_bracket(other.bracket, common_pair, 1)) {
          continue;
        }
        const std::vector<Term> bracket(common_pair.begin(), common_pair.end());
        const std::vector<Term> left(squares_pair->sums[1 - common].begin(),
                                     squares_pair->sums[1 - common].end());
        auto rest = product({squares_pair->factor}, left);
        if (!rest) return std::nullopt;
        rest->push_back(other.factor);
        rest = gathered(*rest);
        if (!rest) return std::nullopt;
        // Highest degree first, as the learner types a sum: x^3+x-2, not x-2+x^3.
        std::stable_sort(rest->begin(), rest->end(),
                         [](const Term& x, const Term& y) { return degree(x) > degree(y); });
        std::string squares_text =
            factor_times_bracket(squares_pair->factor, bracket, letter_order) + "(" +
            typed_form(left, letter_order) + ")";
        std::string other_text = factor_times_bracket(other.factor, bracket, letter_order);
        if (squares != 0) std::swap(squares_text, other_text);
        return written_grouping(squares_text, other_text, bracket, {bracket, std::move(*rest)},
                                letter_order, screen);
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool is_linear_factor(const std::vector<Term>& terms) {
  if (terms.size() < 2) return false;
  // Only the letters that occur are looked at, found with the powers or-ed eight at a time.
  std::array<std::uint64_t, 4> occurring = terms.front().letters.words();
  for (auto t = terms.begin() + 1; t != terms.end(); ++t) {
    const auto words = t->letters.words();
    occurring = {occurring[0] | words[0], occurring[1] | words[1], occurring[2] | words[2],
                 occurring[3] | words[3]};
  }
  const std::size_t size = terms.size();
  // True when a letter of the word's occurs in the sum as a·L + b with a or b a single term: a
  // factor free of L divides both, so it divides that term, and the sum has no common number
  // or letter.
  const auto linear_in_a_letter_of = [&](std::uint64_t word, std::size_t first_letter) {
    // The lowest byte still set in the word is the next letter that occurs.
    for (std::uint64_t left = word; left != 0;) {
      const auto byte = static_cast<std::size_t>(std::countr_zero(left)) / 8;
      left &= ~(std::uint64_t{0xFF} << (8 * byte));
      const std::size_t letter = first_letter + byte;
      int highest = 0;
      std::size_t with = 0;
      for (const Term& t : terms) {
        highest = std::max<int>(highest, t.letters.powers[letter]);
        with += t.letters.powers[letter] != 0 ? 1 : 0;
      }
      if (highest == 1 && (with == 1 || with + 1 == size)) return true;
    }
    return false;
  };
  // Each word by a constant index, kept in a register: a loop over the words went through the
  // stack, where a wide load waits for the narrower stores it spans to be written.
  return linear_in_a_letter_of(occurring[0], 0) || linear_in_a_letter_of(occurring[1], 8) ||
         linear_in_a_letter_of(occurring[2], 16) || linear_in_a_letter_of(occurring[3], 24);
}

std::optional<Factorisation> apply_grouping(const std::vector<Term>& terms,
                                            std::string_view letter_order, Screen& screen) {
  if (terms.size() != 4) return std::nullopt;
  // The pairings whose pairs leave the same bracket; the first whose factors are both of degree
  // 1 is taken, so that nothing is left to factorise, else the first of them.
  // The first term with the second, third or fourth; the other two make the second pair, in
  // typed order. Each is kept for the pairs beside a difference of squares, which are looked for
  // when no pairing leaves the same bracket twice, that is once all three are made.
  std::array<Pairing, 3> pairings;
  std::optional<Pairing> chosen;
  for (std::size_t partner = 1; partner <= 3; ++partner) {
    const std::size_t third = partner == 1 ? 2 : 1;
    const std::size_t fourth = partner == 3 ? 2 : 3;
    const Pairing& pairing = pairings[partner - 1] = {take_out(terms[0], terms[partner]),
                                                      take_out(terms[third], terms[fourth])};
    const Pair& first = pairing[0];
    Pair second = pairing[1];
    if (same_bracket(second.bracket, first.bracket, -1)) {
      second.factor.number = -second.factor.number;
    } else if (!same_bracket(second.bracket, first.bracket, 1)) {
      continue;
    }
    const std::vector<Term> sum{first.factor, second.factor};
    const std::vector<Term> bracket(first.bracket.begin(), first.bracket.end());
    const bool finished = is_linear_factor(sum) && is_linear_factor(bracket);
    if (!chosen || finished) chosen = Pairing{first, second};
    if (finished) break;
  }
  if (!chosen) return group_beside_difference_of_squares(pairings, letter_order, screen);
  const auto& [first, second] = *chosen;
  const std::vector<Term> sum{first.factor, second.factor};
  const std::vector<Term> bracket(first.bracket.begin(), first.bracket.end());
  return written_grouping(factor_times_bracket(first.factor, bracket, letter_order),
                          factor_times_bracket(second.factor, bracket, letter_order), bracket,
                          {sum, bracket}, letter_order, screen);
}

}  // namespace plindor
