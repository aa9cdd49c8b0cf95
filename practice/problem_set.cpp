#include "practice/problem_set.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace plindor {
namespace {

constexpr ProblemKind kKinds[] = {
    ProblemKind::common_x_factor, ProblemKind::difference_of_squares, ProblemKind::perfect_square,
    ProblemKind::sum_and_product, ProblemKind::numeric_factor,        ProblemKind::no_factorisation,
    ProblemKind::cross_method,
};

// The standard fixes std::mt19937's sequence but not its distributions' results, so the
// numbers are brought to a range here: a value below n, without bias, by rejection.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}

  std::uint32_t below(std::uint32_t n) {
    constexpr std::uint64_t kValues = std::uint64_t{1} << 32;
    const std::uint64_t limit = kValues - kValues % n;
    for (;;) {
      const std::uint64_t value = engine_();
      if (value < limit) return static_cast<std::uint32_t>(value % n);
    }
  }

  std::int64_t between(std::int64_t low, std::int64_t high) {
    return low + below(static_cast<std::uint32_t>(high - low + 1));
  }

  // From -magnitude to magnitude, not 0.
  std::int64_t nonzero(std::int64_t magnitude) {
    const std::int64_t value = between(1, 2 * magnitude);
    return value <= magnitude ? value - magnitude - 1 : value - magnitude;
  }

  template <typename Item>
  void shuffle(std::vector<Item>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[below(static_cast<std::uint32_t>(i))]);
    }
  }

 private:
  std::mt19937 engine_;
};

constexpr std::int64_t kLargestRoot = 9;
constexpr std::int64_t kLargestFactor = 5;
constexpr std::int64_t kLargestLeading = 3;  // of a bracket: 3x+4

// The coefficient of x in a bracket: 1 half the time, as in most problems at school.
std::int64_t leading(Draw& draw) {
  return std::max<std::int64_t>(1, draw.between(0, kLargestLeading));
}

bool coprime(std::int64_t a, std::int64_t b) { return std::gcd(a, b) == 1; }

// (ax+b)(cx+d) multiplied out; the numbers are small.
Polynomial product(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
  return quadratic(a * c, a * d + b * c, b * d);
}

// One problem of the kind with no common factor and a positive square, or nothing when the
// numbers drawn do not make one of the kind.
std::optional<Polynomial> draw_primitive(ProblemKind kind, Draw& draw) {
  switch (kind) {
    case ProblemKind::common_x_factor: {
      const std::int64_t a = leading(draw), b = draw.nonzero(kLargestRoot);
      if (!coprime(a, b)) return std::nullopt;
      return quadratic(a, b, 0);
    }
    case ProblemKind::difference_of_squares: {
      const std::int64_t a = leading(draw), b = draw.between(1, kLargestRoot);
      if (!coprime(a, b)) return std::nullopt;
      return product(a, b, a, -b);
    }
    case ProblemKind::perfect_square: {
      const std::int64_t a = leading(draw), b = draw.nonzero(kLargestRoot);
      if (!coprime(a, b)) return std::nullopt;
      return product(a, b, a, b);
    }
    case ProblemKind::sum_and_product: {
      const std::int64_t b = draw.nonzero(kLargestRoot), d = draw.nonzero(kLargestRoot);
      if (b == d || b == -d) return std::nullopt;
      return product(1, b, 1, d);
    }
    case ProblemKind::no_factorisation: {
      const std::int64_t b = draw.between(-kLargestRoot, kLargestRoot);
      const std::int64_t c = draw.nonzero(kLargestRoot);
      const std::int64_t discriminant = b * b - 4 * c;
      if (discriminant >= 0) {
        const auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(discriminant)));
        if (root * root == discriminant) return std::nullopt;
      }
      return quadratic(1, b, c);
    }
    case ProblemKind::cross_method: {
      const std::int64_t a = draw.between(1, kLargestLeading + 1), b = draw.nonzero(kLargestRoot);
      const std::int64_t c = draw.between(1, kLargestLeading + 1), d = draw.nonzero(kLargestRoot);
      if (a * c == 1 || !coprime(a, b) || !coprime(c, d)) return std::nullopt;
      if ((a == c && b == d) || a * d + b * c == 0) return std::nullopt;
      return product(a, b, c, d);
    }
    case ProblemKind::numeric_factor:
    case ProblemKind::other_letter:
    case ProblemKind::two_letters:
    case ProblemKind::letter_common_factor:
    case ProblemKind::common_factor_alone:
      break;
  }
  return std::nullopt;
}

std::optional<Polynomial> draw_problem(ProblemKind kind, bool cross_method, Draw& draw) {
  if (kind != ProblemKind::numeric_factor) return draw_primitive(kind, draw);
  // Any kind that factorises, times 2 to 5 or -1 to -5.
  const auto kinds = problem_kinds(cross_method);
  const ProblemKind base = kinds[draw.below(static_cast<std::uint32_t>(kinds.size()))];
  if (base == ProblemKind::numeric_factor || base == ProblemKind::no_factorisation) {
    return std::nullopt;
  }
  const std::int64_t factor = draw.nonzero(kLargestFactor);
  if (factor == 1) return std::nullopt;
  auto polynomial = draw_primitive(base, draw);
  if (polynomial) {
    for (std::int64_t& coefficient : polynomial->coefficients) coefficient *= factor;
  }
  return polynomial;
}

// Enough to find a new problem of any kind in any set, which holds at most 100 of them.
constexpr int kDrawsPerKind = 200;

}  // namespace

std::span<const ProblemKind> problem_kinds(bool cross_method) {
  return std::span(kKinds).first(cross_method ? std::size(kKinds) : std::size(kKinds) - 1);
}

std::vector<Problem> generate_problems(std::uint32_t seed, int count, bool cross_method) {
  assert(count >= 1 && count <= kLargestCount);
  Draw draw(seed);
  const auto kinds = problem_kinds(cross_method);
  // The kinds in rounds, each round every kind once in a drawn order, so that a set holds as
  // many of one kind as of another, give or take one.
  const auto size = static_cast<std::size_t>(count);
  std::vector<ProblemKind> wanted;
  while (wanted.size() < size) {
    std::vector<ProblemKind> round(kinds.begin(), kinds.end());
    draw.shuffle(round);
    wanted.insert(wanted.end(), round.begin(), round.end());
  }
  wanted.resize(size);
  std::vector<Problem> problems;
  std::set<std::string> taken;
  for (const ProblemKind first_choice : wanted) {
    // A kind whose problems are all in the set already gives way to the next one.
    const std::size_t before = problems.size();
    for (std::size_t step = 0; problems.size() == before && step < kinds.size(); ++step) {
      const ProblemKind kind =
          kinds[(static_cast<std::size_t>(first_choice) + step) % kinds.size()];
      for (int attempt = 0; attempt < kDrawsPerKind; ++attempt) {
        const auto polynomial = draw_problem(kind, cross_method, draw);
        if (!polynomial) continue;
        std::string text = typed_form(*polynomial);
        if (!taken.insert(text).second) continue;
        problems.push_back({std::move(text), *polynomial, kind});
        break;
      }
    }
  }
  draw.shuffle(problems);
  return problems;
}

}  // namespace plindor
