#include "analysis/term_algebra.hpp"

#include <algorithm>
#include <array>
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

// True when the term's number is an exact 32-bit value of at most 2^24.
bool fits(const WideTerm& term) {
  return static_cast<double>(static_cast<float>(term.number)) == term.number &&
         std::fabs(term.number) <= 0x1p24;
}

// Adds `addend` to `sum`; false when the double sum is not exact, as it is not for numbers of
// far different sizes (8604096 and 2^-30).
bool add_exactly(double& sum, double addend) {
  const double total = sum + addend;
  // The rounding error of the addition (Knuth's two-sum): 0 when it was exact.
  const double addend_part = total - sum;
  const double error = (sum - (total - addend_part)) + (addend - addend_part);
  sum = total;
  return error == 0;
}

// The sums of like terms in place, in the order each first comes, zero sums left out; false
// when a sum is no exact 32-bit value of at most 2^24.
bool gather_in_place(std::vector<WideTerm>& terms) {
  auto gathered_end = terms.begin();
  for (auto t = terms.begin(); t != terms.end(); ++t) {
    const auto like = std::find_if(terms.begin(), gathered_end,
                                   [&](const WideTerm& s) { return s.letters == t->letters; });
    if (like == gathered_end) {
      *gathered_end++ = *t;
    } else if (!add_exactly(like->number, t->number)) {
      return false;
    }
  }
  terms.erase(gathered_end, terms.end());
  std::erase_if(terms, [](const WideTerm& s) { return s.number == 0; });
  return std::all_of(terms.begin(), terms.end(), fits);
}

// The sums of like terms, gathered in `sums` itself first, written into `terms` (in the room it
// has); false when a sum does not fit.
bool gather(std::vector<WideTerm>& sums, std::vector<Term>& terms) {
  if (!gather_in_place(sums)) return false;
  // Each term made where it is kept.
  terms.resize(sums.size());
  for (std::size_t i = 0; i < sums.size(); ++i) {
    terms[i].number = static_cast<float>(sums[i].number);
    terms[i].letters = sums[i].letters;
  }
  return true;
}

std::optional<std::vector<Term>> gather(std::vector<WideTerm>& sums) {
  std::vector<Term> terms;
  if (!gather(sums, terms)) return std::nullopt;
  return terms;
}

// Adds the powers of `b` to those of `a`; false when a power passes 255. The powers are added
// eight at a time as the bytes of 64-bit words: each byte's low seven bits are added apart
// from its top bit, so that no carry crosses into the next byte, and a byte's carry out is
// kept as its top bit in `past_highest`.
bool add_powers(Monomial& a, const Monomial& b) {
  constexpr std::uint64_t kTopBits = 0x8080808080808080U;
  const std::array<std::uint64_t, 4> x = a.words();
  const std::array<std::uint64_t, 4> y = b.words();
  std::uint64_t past_highest = 0;
  const auto add = [&](std::size_t i) {
    const std::uint64_t sum =
        ((x[i] & ~kTopBits) + (y[i] & ~kTopBits)) ^ ((x[i] ^ y[i]) & kTopBits);
    past_highest |= ((x[i] & y[i]) | ((x[i] | y[i]) & ~sum)) & kTopBits;
    return sum;
  };
  // Each word by a constant index, so that the words stay in registers: a loop over them went
  // through the stack, where a wide load of narrower stores waits for them to be written.
  a.set_words({add(0), add(1), add(2), add(3)});
  return past_highest == 0;
}

// Multiplies `p` by `t`; false when the number or a power grows beyond what is kept exactly.
bool multiply(WideTerm& p, const Term& t) {
  p.number *= static_cast<double>(t.number);
  // Below 2^40 each, sums of up to 2^13 products stay exact in a double.
  if (std::fabs(p.number) > 0x1p40) return false;
  return add_powers(p.letters, t.letters);
}

// Adds the products of `factor` with each term of `sum` to `out`; false when a number or a
// power grows beyond what is kept exactly.
bool add_products(const WideTerm& factor, const std::vector<Term>& sum,
                  std::vector<WideTerm>& out) {
  for (const Term& t : sum) {
    WideTerm p = factor;
    if (!multiply(p, t)) return false;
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
  std::vector<WideTerm> wide = widened(terms);
  return gather(wide);
}

std::optional<std::vector<Term>> product(const std::vector<Term>& a, const std::vector<Term>& b) {
  if (a.size() * b.size() > kMostProducts) return std::nullopt;
  std::vector<WideTerm> wide;
  wide.reserve(a.size() * b.size());
  for (const Term& s : a) {
    if (!add_products({s.number, s.letters}, b, wide)) return std::nullopt;
  }
  return gather(wide);
}

std::optional<float> exact_sum(float a, float b) {
  double total = a;
  if (!add_exactly(total, b) || !fits({total, {}})) return std::nullopt;
  return static_cast<float>(total);
}

bool add_gathered(std::vector<Term>& sum, const std::vector<Term>& addend) {
  for (const Term& t : addend) {
    const auto like = std::find_if(sum.begin(), sum.end(),
                                   [&](const Term& s) { return s.letters == t.letters; });
    if (like == sum.end()) {
      if (!fits({t.number, t.letters})) return false;
      sum.push_back(t);
      continue;
    }
    const auto total = exact_sum(like->number, t.number);
    if (!total) return false;
    // The addend has no like terms of its own: no later term comes back to this place.
    if (*total == 0) {
      sum.erase(like);
    } else {
      like->number = *total;
    }
  }
  return true;
}

bool multiply_by_term(std::vector<Term>& sum, const Term& term) {
  // Distinct terms times one term stay distinct: nothing to gather but zeros.
  for (Term& t : sum) {
    WideTerm p{t.number, t.letters};
    if (!multiply(p, term) || (p.number != 0 && !fits(p))) return false;
    t.number = static_cast<float>(p.number);
    t.letters = p.letters;
  }
  if (term.number == 0) sum.clear();
  return true;
}

std::optional<std::vector<Term>> substituted(std::vector<Term> terms, char letter,
                                             const std::vector<Term>& group) {
  // The working sums keep their room from call to call: a substitution puts back several
  // factors, each of a few terms, and would otherwise allocate these for every one.
  thread_local std::vector<WideTerm> sum;
  // Each term's product so far and the next one, kept for every term and step.
  thread_local std::vector<WideTerm> part;
  thread_local std::vector<WideTerm> next;
  sum.clear();
  for (const Term& t : terms) {
    WideTerm rest{t.number, t.letters};
    const int power = rest.letters.power(letter);
    rest.letters.power(letter) = 0;
    if (group.size() == 1) {
      // A group of one term makes one product a step, with nothing to gather but a zero.
      bool kept = true;
      for (int i = 0; i < power && kept; ++i) {
        if (!multiply(rest, group.front())) return std::nullopt;
        kept = rest.number != 0;
        if (kept && !fits(rest)) return std::nullopt;
      }
      if (kept) sum.push_back(rest);
      continue;
    }
    // rest times the group `power` times, gathered after each product.
    part.assign(1, rest);
    for (int i = 0; i < power; ++i) {
      next.clear();
      next.reserve(part.size() * group.size());
      for (const WideTerm& p : part) {
        if (!add_products(p, group, next)) return std::nullopt;
      }
      if (next.size() > kMostProducts) return std::nullopt;
      std::swap(part, next);
      if (!gather_in_place(part)) return std::nullopt;
    }
    sum.insert(sum.end(), part.begin(), part.end());
  }
  // The result in the room of the terms.
  if (!gather(sum, terms)) return std::nullopt;
  return terms;
}

}  // namespace plindor
