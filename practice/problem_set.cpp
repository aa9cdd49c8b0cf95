#include "practice/problem_set.hpp"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "practice/problem_file.hpp"

namespace plindor {
namespace {

bool is_letter_kind(ProblemKind kind) { return kind_switch(kind) == KindSwitch::letters; }

// The standard fixes std::mt19937's sequence but not its distributions' results, so the
// numbers are brought to a range here: a value below n, without bias, by rejection. A walking
// draw instead gives every sequence of values in turn, to meet every problem a kind can give.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}

  static Draw walking() {
    Draw draw(0);
    draw.walking_ = true;
    return draw;
  }

  std::uint32_t below(std::uint32_t n) {
    if (walking_) return walked(n);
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

  // A walking draw, after the values of one problem: on to the next sequence of values; false
  // once every one has been given.
  bool walk_on() {
    depth_ = 0;
    while (!path_.empty() && path_.back().value + 1 == path_.back().bound) path_.pop_back();
    if (path_.empty()) return false;
    ++path_.back().value;
    return true;
  }

 private:
  struct Choice {
    std::uint32_t value;
    std::uint32_t bound;
  };

  // The same values as last time up to the last one that changed, then the least.
  std::uint32_t walked(std::uint32_t n) {
    if (depth_ == path_.size()) path_.push_back({0, n});
    assert(path_[depth_].bound == n);
    return path_[depth_++].value;
  }

  std::mt19937 engine_;
  bool walking_ = false;
  std::vector<Choice> path_;
  std::size_t depth_ = 0;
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
    case ProblemKind::substitution:
    case ProblemKind::grouping:
    case ProblemKind::cubes:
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

// The letters a quadratic in one other letter is drawn in, and the pairs of two letters.
constexpr char kOtherLetters[] = {'a', 'b', 'm', 'n', 'p', 'q', 't', 'y'};
constexpr std::array<char, 2> kLetterPairs[] = {{'x', 'y'}, {'a', 'b'}, {'m', 'n'}, {'p', 'q'}};
// The letters of a common factor: apart from x, in which its quadratic is drawn.
constexpr char kFactorLetters[] = {'a', 'b', 'y'};

template <typename Item, std::size_t size>
Item pick(const Item (&items)[size], Draw& draw) {
  return items[draw.below(static_cast<std::uint32_t>(size))];
}

// The polynomial in letters of c·m^i·n^j summed over the terms {c, i, j}.
PolynomialInLetters in_letters(std::initializer_list<std::array<std::int64_t, 3>> terms, char m,
                               char n) {
  PolynomialInLetters polynomial;
  for (const auto& [c, i, j] : terms) {
    Monomial letters;
    letters.power(m) = static_cast<std::uint8_t>(i);
    if (n != '\0') letters.power(n) = static_cast<std::uint8_t>(j);
    add_term(polynomial, {c, letters});  // the numbers are small
  }
  return polynomial;
}

// A quadratic in x of a kind the drill answers with x's square coefficient 1 or a square.
std::optional<Polynomial> draw_plain_quadratic(Draw& draw) {
  constexpr ProblemKind kBases[] = {ProblemKind::sum_and_product,
                                    ProblemKind::difference_of_squares,
                                    ProblemKind::perfect_square};
  return draw_primitive(pick(kBases, draw), draw);
}

// A problem of a kind of other letters, with its letters in alphabetical order.
std::optional<LetterProblem> draw_letter_problem(ProblemKind kind, Draw& draw) {
  switch (kind) {
    case ProblemKind::other_letter: {
      const char letter = pick(kOtherLetters, draw);
      const auto quadratic = draw_plain_quadratic(draw);
      if (!quadratic) return std::nullopt;
      const auto& k = quadratic->coefficients;
      return LetterProblem{in_letters({{k[2], 2, 0}, {k[1], 1, 0}, {k[0], 0, 0}}, letter, '\0'),
                           std::string(1, letter)};
    }
    case ProblemKind::two_letters: {
      // The x quadratic's constant term becomes that of the second letter squared.
      const auto [m, n] = pick(kLetterPairs, draw);
      const auto quadratic = draw_plain_quadratic(draw);
      if (!quadratic) return std::nullopt;
      const auto& k = quadratic->coefficients;
      return LetterProblem{in_letters({{k[2], 2, 0}, {k[1], 1, 1}, {k[0], 0, 2}}, m, n),
                           std::string{m, n}};
    }
    case ProblemKind::letter_common_factor: {
      const char letter = pick(kFactorLetters, draw);
      const std::int64_t number = draw.between(1, kLargestFactor);
      const auto quadratic = draw_plain_quadratic(draw);
      if (!quadratic || quadratic->coefficients[0] == 0) return std::nullopt;
      const auto& k = quadratic->coefficients;
      PolynomialInLetters polynomial =
          in_letters({{number * k[2], 2, 1}, {number * k[1], 1, 1}, {number * k[0], 0, 1}}, 'x',
                     letter);
      return LetterProblem{std::move(polynomial),
                           letter < 'x' ? std::string{letter, 'x'} : std::string{'x', letter}};
    }
    case ProblemKind::common_factor_alone: {
      // k·L·(x + r·y) or k·L·(x + r): 5ax+10ay, 3bx-6b.
      const char letter = pick(kFactorLetters, draw);
      const std::int64_t number = draw.between(2, kLargestFactor);
      const std::int64_t r = draw.nonzero(kLargestRoot);
      if (letter == 'y') {
        return LetterProblem{in_letters({{number, 1, 1}, {number * r, 0, 1}}, 'x', 'y'), "xy"};
      }
      const bool with_y = draw.below(2) == 0;
      PolynomialInLetters polynomial = in_letters({{number, 1, 1}}, 'x', letter);
      Monomial rest;
      rest.power(letter) = 1;
      if (with_y) rest.power('y') = 1;
      add_term(polynomial, {number * r, rest});
      return LetterProblem{std::move(polynomial),
                           with_y ? std::string{letter, 'x', 'y'} : std::string{letter, 'x'}};
    }
    default:
      return std::nullopt;
  }
}

// Enough to find a new problem of any kind in any set, which holds at most 100 of them.
constexpr int kDrawsPerKind = 200;

}  // namespace

std::vector<ProblemKind> problem_kinds(bool cross_method, bool letters) {
  std::vector<ProblemKind> kinds;
  for (const ProblemKind kind : kEveryKind) {
    const KindSwitch needs = kind_switch(kind);
    if ((needs == KindSwitch::cross_method && !cross_method) ||
        (needs == KindSwitch::letters && !letters)) {
      continue;
    }
    kinds.push_back(kind);
  }
  return kinds;
}

std::vector<ProblemKind> default_kinds(bool cross_method, bool letters) {
  auto kinds = problem_kinds(cross_method, letters);
  std::erase_if(kinds, [](ProblemKind kind) { return !set_by_default(kind); });
  return kinds;
}

namespace {

// The kinds a request draws from, in the order of kEveryKind, each once: the same set for the
// same kinds in any order.
std::vector<ProblemKind> chosen_kinds(const ProblemSetRequest& request) {
  if (request.kinds.empty()) {
    return default_kinds(request.switches.cross_method, request.switches.letters);
  }
  auto kinds = problem_kinds(request.switches.cross_method, request.switches.letters);
  std::erase_if(kinds, [&](ProblemKind kind) {
    return std::find(request.kinds.begin(), request.kinds.end(), kind) == request.kinds.end();
  });
  assert(std::all_of(request.kinds.begin(), request.kinds.end(), [&](ProblemKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
  }));
  return kinds;
}

// The roots of the new letter's quadratic: a group and a number make a problem's numbers large.
constexpr std::int64_t kLargestGroupRoot = 7;

// The letters a group of one letter and a number, or a fourth power, is drawn in.
constexpr char kSubstitutionLetters[] = {'x', 'a', 'b', 'm', 'n', 'p', 'q', 't', 'y'};

// "+5", "-1", "" for 0: a number after the terms before it.
std::string signed_number(std::int64_t number) {
  if (number == 0) return {};
  return (number > 0 ? "+" : "") + std::to_string(number);
}

// A problem of a new letter as a learner meets it: a group in brackets twice, (x+y)^2-5(x+y)+6,
// or once, (a-1)^2-4; or a fourth power, x^4-5xx+4, x^4-16. The quadratic in the new letter is
// (T+r)(T+s) multiplied out.
std::string draw_substitution_text(Draw& draw) {
  const std::int64_t r = draw.nonzero(kLargestGroupRoot), s = draw.nonzero(kLargestGroupRoot);
  if (draw.below(3) == 0) {
    const char letter = pick(kSubstitutionLetters, draw);
    const PolynomialInLetters fourth =
        in_letters({{1, 4, 0}, {r + s, 2, 0}, {r * s, 0, 0}}, letter, '\0');
    return typed_form(fourth, std::string(1, letter));
  }
  std::string group;
  if (draw.below(2) == 0) {
    const auto [m, n] = pick(kLetterPairs, draw);
    group = std::string{m, draw.below(2) == 0 ? '+' : '-', n};
  } else {
    // Drawn one after the other: the operands of + come in no fixed order.
    const char letter = pick(kSubstitutionLetters, draw);
    group = letter + signed_number(draw.nonzero(kLargestFactor));
  }
  const std::string bracket = "(" + group + ")";
  const std::int64_t middle = r + s;
  std::string text = bracket + "^2";
  if (middle == 1 || middle == -1) text += (middle > 0 ? "+" : "-") + bracket;
  if (middle != 1 && middle != -1 && middle != 0) text += signed_number(middle) + bracket;
  return text + signed_number(r * s);
}

// Four terms that group two by two: (m+p)(n+q) multiplied out, ab+a+b+1; (m±n)(u±v) in four
// letters, ax+ay-bx-by; or a square less another, m²-(n-k)², xx-yy+2y-1.
std::string draw_grouping_text(Draw& draw) {
  const auto [m, n] = pick(kLetterPairs, draw);
  switch (draw.below(3)) {
    case 0: {
      const std::int64_t p = draw.nonzero(kLargestFactor), q = draw.nonzero(kLargestFactor);
      return typed_form(in_letters({{1, 1, 1}, {q, 1, 0}, {p, 0, 1}, {p * q, 0, 0}}, m, n),
                        std::string{m, n});
    }
    case 1: {
      const auto [u, v] = pick(kLetterPairs, draw);
      if (u == m) return {};
      const std::int64_t first = draw.below(2) == 0 ? 1 : -1, second = draw.below(2) == 0 ? 1 : -1;
      const PolynomialInLetters product = in_letters({{1, 1, 0}, {first, 0, 1}}, m, n);
      const auto other = multiply(product, in_letters({{1, 1, 0}, {second, 0, 1}}, u, v));
      std::string order{m, n, u, v};
      std::sort(order.begin(), order.end());
      return typed_form(*other, order);
    }
    default: {
      const std::int64_t k = draw.nonzero(kLargestFactor);
      return typed_form(in_letters({{1, 2, 0}, {-1, 0, 2}, {2 * k, 0, 1}, {-k * k, 0, 0}}, m, n),
                        std::string{m, n});
    }
  }
}

// The cubes of the numbers a sum or a difference of cubes is drawn with, 1 to 5 cubed.
constexpr std::int64_t kCubes[] = {1, 8, 27, 64, 125};
// A common factor in front of one: none most of the time.
constexpr std::int64_t kCubeFactors[] = {1, 1, 1, 1, 2, 3, 4, 5, -1};

// k·(A·m³ ± B·n³) as a learner meets it, n a second letter or 1, A and B cubes whose roots have
// no common factor, and up to 27 beside a common factor: x^3-8, 8a^3-1, a^3+8b^3, 2x^3-16.
std::string draw_cubes_text(Draw& draw) {
  const std::int64_t first = pick(kCubes, draw), second = pick(kCubes, draw);
  const std::int64_t sign = draw.below(2) == 0 ? 1 : -1;
  const std::int64_t factor = pick(kCubeFactors, draw);
  const bool two_letters = draw.below(2) == 0;
  const auto [m, n] = two_letters ? pick(kLetterPairs, draw)
                                  : std::array<char, 2>{pick(kSubstitutionLetters, draw), '\0'};
  if (std::gcd(first, second) != 1) return {};
  if (factor != 1 && std::max(first, second) > kCubes[2]) return {};
  const PolynomialInLetters cubes =
      in_letters({{factor * first, 3, 0}, {factor * sign * second, 0, 3}}, m, n);
  return typed_form(cubes, two_letters ? std::string{m, n} : std::string(1, m));
}

// The text of a drawn problem of a kind set only as a teacher's file would set it.
std::string draw_text(ProblemKind kind, Draw& draw) {
  switch (kind) {
    case ProblemKind::substitution:
      return draw_substitution_text(draw);
    case ProblemKind::grouping:
      return draw_grouping_text(draw);
    default:
      return draw_cubes_text(draw);
  }
}

bool is_checked_kind(ProblemKind kind) {
  return kind == ProblemKind::substitution || kind == ProblemKind::grouping ||
         kind == ProblemKind::cubes;
}

// A problem of a kind whose text is drawn: set only when a teacher's file would set it as it
// is, with the kind drawn.
std::optional<Problem> draw_checked_problem(ProblemKind kind, bool cross_method, Draw& draw) {
  const std::string text = draw_text(kind, draw);
  if (text.empty()) return std::nullopt;
  auto checked = check_problem(text, {.cross_method = cross_method, .letters = true});
  auto* problem = std::get_if<Problem>(&checked);
  if (problem == nullptr || problem->kind != kind) return std::nullopt;
  return std::move(*problem);
}

std::optional<Problem> draw_any_problem(ProblemKind kind, bool cross_method, Draw& draw) {
  if (is_checked_kind(kind)) {
    return draw_checked_problem(kind, cross_method, draw);
  }
  if (is_letter_kind(kind)) {
    auto problem = draw_letter_problem(kind, draw);
    if (!problem) return std::nullopt;
    std::string text = typed_form(problem->polynomial, problem->letter_order);
    return Problem{std::move(text), {}, kind, std::move(*problem)};
  }
  const auto polynomial = draw_problem(kind, cross_method, draw);
  if (!polynomial) return std::nullopt;
  return Problem{typed_form(*polynomial), *polynomial, kind};
}

// Draws problems of the kind until one is not in the set yet. When many draws in a row give
// none, the kind may have few problems left: one of those left is drawn from all the kind can
// give, or nothing when none is left.
std::optional<Problem> draw_new_problem(ProblemKind kind, bool cross_method,
                                        std::set<std::string>& taken, Draw& draw) {
  for (int attempt = 0; attempt < kDrawsPerKind; ++attempt) {
    auto problem = draw_any_problem(kind, cross_method, draw);
    if (problem && taken.insert(problem->text).second) return problem;
  }
  std::vector<Problem> left;
  std::set<std::string> met;
  Draw walk = Draw::walking();
  do {
    auto problem = draw_any_problem(kind, cross_method, walk);
    if (problem && !taken.contains(problem->text) && met.insert(problem->text).second) {
      left.push_back(std::move(*problem));
    }
  } while (walk.walk_on());
  if (left.empty()) return std::nullopt;
  Problem& chosen = left[draw.below(static_cast<std::uint32_t>(left.size()))];
  taken.insert(chosen.text);
  return std::move(chosen);
}

}  // namespace

std::vector<Problem> generate_problems(const ProblemSetRequest& request) {
  assert(request.count >= 1 && request.count <= kLargestCount);
  Draw draw(request.seed);
  const auto kinds = chosen_kinds(request);
  const auto size = static_cast<std::size_t>(request.count);
  // Round by round, each round every kind once in a drawn order, so that a set holds as many
  // of one kind as of another, give or take one; and each problem as it comes, so that a
  // smaller count of the same seed gives the first problems of a larger one.
  std::vector<Problem> problems;
  std::set<std::string> taken;
  for (bool found = true; found && problems.size() < size;) {
    std::vector<ProblemKind> round = kinds;
    draw.shuffle(round);
    found = false;
    for (std::size_t turn = 0; turn < round.size() && problems.size() < size; ++turn) {
      // A kind whose problems are all in the set already gives way to the next one.
      const auto first_place = static_cast<std::size_t>(
          std::find(kinds.begin(), kinds.end(), round[turn]) - kinds.begin());
      for (std::size_t step = 0; step < kinds.size(); ++step) {
        auto problem = draw_new_problem(kinds[(first_place + step) % kinds.size()],
                                        request.switches.cross_method, taken, draw);
        if (!problem) continue;
        problems.push_back(std::move(*problem));
        found = true;
        break;
      }
    }
  }
  return problems;
}

}  // namespace plindor
