#include "analysis/term_algebra.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace plindor {
namespace {

// The most products a step multiplies out: gathering compares each with those gathered.
constexpr std::size_t kMostProducts = 1024;

// Terms with numbers in doubles, before they are checked to fit 32 bits.
struct WideTerm {
  double number;
  Monomial letters;
};

// The sums of like terms of `wide` in `sums`, in the order each first comes, zero sums left
// out; false when a sum is no exact 32-bit value of at most 2^24.
bool gather_into(const std::vector<WideTerm>& wide, std::vector<WideTerm>& sums) {
  sums.clear();
  for (const WideTerm& t : wide) {
    const auto like = std::find_if(sums.begin(), sums.end(),
                                   [&](const WideTerm& s) { return s.letters == t.letters; });
    if (like == sums.end()) {
      sums.push_back(t);
    } else {
      like->number += t.number;
    }
  }
  std::erase_if(sums, [](const WideTerm& s) { return s.number == 0; });
  return std::all_of(sums.begin(), sums.end(), [](const WideTerm& s) {
    return static_cast<double>(static_cast<float>(s.number)) == s.number &&
           std::fabs(s.number) <= 0x1p24;
  });
}

std::optional<std::vector<Term>> gather(const std::vector<WideTerm>& wide) {
  std::vector<WideTerm> sums;
  sums.reserve(wide.size());
  if (!gather_into(wide, sums)) return std::nullopt;
  std::vector<Term> terms;
  terms.reserve(sums.size());
  for (const WideTerm& s : sums) terms.push_back({static_cast<float>(s.number), s.letters});
  return terms;
}

// Adds the products of `factor` with each term of `sum` to `out`; false when a number or a
// power grows beyond what is kept exactly.
bool add_products(const WideTerm& factor, const std::vector<WideTerm>& sum,
                  std::vector<WideTerm>& out) {
  for (const WideTerm& t : sum) {
    WideTerm p{factor.number * t.number, factor.letters};
    // Below 2^40 each, sums of up to 2^13 products stay exact in a double.
    if (std::fabs(p.number) > 0x1p40) return false;
    for (std::size_t i = 0; i < p.letters.powers.size(); ++i) {
      const int power = p.letters.powers[i] + t.letters.powers[i];
      if (power > 255) return false;
      p.letters.powers[i] = static_cast<std::uint8_t>(power);
    }
    out.push_back(p);
  }
  return true;
}

std::vector<WideTerm> widened(const std::vector<Term>& terms) {
  std::vector<WideTerm> wide;
  wide.reserve(terms.size());
  for (const Term& t : terms) wide.push_back({t.number, t.letters});
  return wide;
}

}  // namespace

std::optional<std::vector<Term>> gathered(const std::vector<Term>& terms) {
  return gather(widened(terms));
}

std::optional<std::vector<Term>> product(const std::vector<Term>& a, const std::vector<Term>& b) {
  if (a.size() * b.size() > kMostProducts) return std::nullopt;
  const std::vector<WideTerm> wide_b = widened(b);
  std::vector<WideTerm> wide;
  wide.reserve(a.size() * b.size());
  for (const Term& s : a) {
    if (!add_products({s.number, s.letters}, wide_b, wide)) return std::nullopt;
  }
  return gather(wide);
}

std::optional<std::vector<Term>> substituted(const std::vector<Term>& terms, char letter,
                                             const std::vector<Term>& group) {
  const std::vector<WideTerm> wide_group = widened(group);
  std::vector<WideTerm> sum;
  // Each term's product so far and the next one, kept for every term and step.
  std::vector<WideTerm> part;
  std::vector<WideTerm> next;
  for (const Term& t : terms) {
    WideTerm rest{t.number, t.letters};
    const int power = rest.letters.power(letter);
    rest.letters.power(letter) = 0;
    // rest times the group `power` times, gathered after each product.
    part.assign(1, rest);
    for (int i = 0; i < power; ++i) {
      next.clear();
      for (const WideTerm& p : part) {
        if (!add_products(p, wide_group, next)) return std::nullopt;
      }
      if (next.size() > kMostProducts || !gather_into(next, part)) return std::nullopt;
    }
    sum.insert(sum.end(), part.begin(), part.end());
  }
  return gather(sum);
}

}  // namespace plindor
