#include "analysis/term_algebra.hpp"

#include <cmath>
#include <utility>

namespace plindor {
namespace {

// Terms with numbers in doubles, before they are checked to fit 32 bits.
struct WideTerm {
  double number;
  Monomial letters;
};

std::optional<std::vector<Term>> gather(const std::vector<WideTerm>& wide) {
  std::vector<WideTerm> sums;
  for (const WideTerm& t : wide) {
    bool added = false;
    for (WideTerm& s : sums) {
      if (s.letters == t.letters) {
        s.number += t.number;
        added = true;
        break;
      }
    }
    if (!added) sums.push_back(t);
  }
  std::vector<Term> terms;
  for (const WideTerm& s : sums) {
    if (s.number == 0) continue;
    const auto narrow = static_cast<float>(s.number);
    if (!std::isfinite(narrow) || static_cast<double>(narrow) != s.number ||
        std::fabs(s.number) > 0x1p24) {
      return std::nullopt;
    }
    terms.push_back({narrow, s.letters});
  }
  return terms;
}

}  // namespace

std::optional<std::vector<Term>> gathered(const std::vector<Term>& terms) {
  std::vector<WideTerm> wide;
  for (const Term& t : terms) wide.push_back({t.number, t.letters});
  return gather(wide);
}

std::optional<std::vector<Term>> product(const std::vector<Term>& a, const std::vector<Term>& b) {
  std::vector<WideTerm> wide;
  for (const Term& s : a) {
    for (const Term& t : b) {
      WideTerm p{static_cast<double>(s.number) * t.number, s.letters};
      // Below 2^40 each, sums of up to 2^13 products stay exact in a double.
      if (std::fabs(p.number) > 0x1p40) return std::nullopt;
      for (std::size_t i = 0; i < p.letters.powers.size(); ++i) {
        const int power = p.letters.powers[i] + t.letters.powers[i];
        if (power > 255) return std::nullopt;
        p.letters.powers[i] = static_cast<std::uint8_t>(power);
      }
      wide.push_back(p);
    }
  }
  return gather(wide);
}

std::optional<std::vector<Term>> substituted(const std::vector<Term>& terms, char letter,
                                             const std::vector<Term>& group) {
  std::vector<Term> sum;
  for (const Term& t : terms) {
    Term rest = t;
    const int power = rest.letters.power(letter);
    rest.letters.power(letter) = 0;
    std::optional<std::vector<Term>> part = std::vector<Term>{rest};
    for (int i = 0; i < power && part; ++i) part = product(*part, group);
    if (!part) return std::nullopt;
    sum.insert(sum.end(), part->begin(), part->end());
  }
  return gathered(sum);
}

}  // namespace plindor
