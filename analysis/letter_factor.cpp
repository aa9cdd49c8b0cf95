#include "analysis/letter_factor.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "analysis/common_factor.hpp"
#include "dialogue/number_text.hpp"

namespace plindor {
namespace {

// The letters that occur in the terms, in the typed order.
std::string letters_used(const std::vector<Term>& terms, std::string_view letter_order) {
  std::string used;
  for (const char letter : letter_order) {
    const bool occurs = std::any_of(terms.begin(), terms.end(),
                                    [&](const Term& t) { return t.letters.power(letter) != 0; });
    if (occurs) used += letter;
  }
  return used;
}

}  // namespace

std::optional<LetterQuadratic> as_quadratic(const std::vector<Term>& terms,
                                            std::string_view letter_order) {
  const std::string used = letters_used(terms, letter_order);
  const auto squared = [&](char letter) {
    return std::any_of(terms.begin(), terms.end(),
                       [&](const Term& t) { return t.letters.power(letter) == 2; });
  };
  // Made in the returned optional itself, the one object every return gives back: a quadratic
  // made apart and copied into it would be read back before its bytes are all written.
  std::optional<LetterQuadratic> found;
  if (used.size() == 1) {
    const char m = used[0];
    if (!squared(m)) return found;
    LetterQuadratic& quadratic = found.emplace();
    quadratic.letters = {m, '\0'};
    for (const Term& t : terms) {
      const int power = t.letters.power(m);
      if (power > 2) {
        found.reset();
        break;
      }
      quadratic.coefficients[static_cast<std::size_t>(2 - power)] = {t.number, 0};
    }
    return found;
  }
  if (used.size() != 2) return found;
  // The main letter is the first one typed of those squared.
  const char m = squared(used[0]) ? used[0] : used[1];
  const char n = m == used[0] ? used[1] : used[0];
  if (!squared(m)) return found;
  LetterQuadratic& quadratic = found.emplace();
  quadratic.letters = {m, n};
  for (const Term& t : terms) {
    const int power = t.letters.power(m);
    if (power + t.letters.power(n) != 2) {
      found.reset();
      break;
    }
    quadratic.coefficients[static_cast<std::size_t>(2 - power)] = {t.number, 2 - power};
  }
  return found;
}

std::optional<LetterQuadratic> as_square_beside_even_power(const std::vector<Term>& terms,
                                                           std::string_view letter_order) {
  if (terms.size() != 2 || !is_whole(terms[0].number) || !is_whole(terms[1].number)) {
    return std::nullopt;
  }
  // The one letter of a term, as the letter order writes it, and its power.
  struct LetterPower {
    char letter = '\0';
    int power = 0;
  };
  const auto letter_of = [&](const Term& t) -> std::optional<LetterPower> {
    LetterPower found;
    for (const char letter : letter_order) {
      if (t.letters.power(letter) == 0) continue;
      if (found.letter != '\0') return std::nullopt;
      found = {letter, t.letters.power(letter)};
    }
    if (found.letter == '\0' || !t.letters.only(found.letter)) return std::nullopt;
    return found;
  };
  const auto first = letter_of(terms[0]);
  const auto second = letter_of(terms[1]);
  if (!first || !second || first->letter == second->letter) return std::nullopt;
  const bool first_squared = first->power == 2;
  const LetterPower& main = first_squared ? *first : *second;
  const LetterPower& other = first_squared ? *second : *first;
  if (main.power != 2 || other.power < 4 || other.power % 2 != 0) return std::nullopt;
  LetterQuadratic quadratic;
  quadratic.letters = {main.letter, other.letter};
  quadratic.coefficients = {Coefficient{(first_squared ? terms[0] : terms[1]).number, 0},
                            Coefficient{0, 0},
                            Coefficient{(first_squared ? terms[1] : terms[0]).number, other.power}};
  return quadratic;
}

namespace {

// The letter of a term that is a number times one letter cubed; '\0' for a number alone; and
// nothing for any other term.
std::optional<char> cubed_letter(const Term& term, std::string_view letter_order) {
  char cubed = '\0';
  for (const char letter : letter_order) {
    const std::uint8_t power = term.letters.power(letter);
    if (power == 0) continue;
    if (power != 3 || cubed != '\0') return std::nullopt;
    cubed = letter;
  }
  return cubed;
}

}  // namespace

std::optional<CubeTerms> as_cube_terms(const std::vector<Term>& terms,
                                       std::string_view letter_order) {
  if (terms.size() != 2) return std::nullopt;
  auto first = cubed_letter(terms[0], letter_order);
  auto second = cubed_letter(terms[1], letter_order);
  if (!first || !second || (*first == '\0' && *second == '\0')) return std::nullopt;
  CubeTerms cubes{{*first, *second}, terms[0], terms[1]};
  const bool swap = *first == '\0' || (*second != '\0' && letter_order.find(*second) <
                                                               letter_order.find(*first));
  if (swap) cubes = {{*second, *first}, terms[1], terms[0]};
  return cubes;
}

namespace {

std::vector<Term> divided_by(std::vector<Term> terms, float number, const Monomial& letters) {
  if (number == 1 && letters.empty()) return terms;
  for (Term& t : terms) {
    t.number = static_cast<float>(static_cast<double>(t.number) / number);
    for (std::size_t i = 0; i < t.letters.powers.size(); ++i) {
      t.letters.powers[i] = static_cast<std::uint8_t>(t.letters.powers[i] - letters.powers[i]);
    }
  }
  return terms;
}

// The terms as a quadratic the rules take: as_quadratic's, or a square beside an even power of
// another letter.
std::optional<LetterQuadratic> quadratic_of(const std::vector<Term>& terms,
                                            std::string_view letter_order) {
  auto quadratic = as_quadratic(terms, letter_order);
  if (!quadratic) quadratic = as_square_beside_even_power(terms, letter_order);
  return quadratic;
}

// The sign of the square's coefficient, 1 or -1.
float sign_of_square(const LetterQuadratic& quadratic) {
  return quadratic.coefficients[0].number < 0 ? -1 : 1;
}

// The whole common factor of the terms' numbers.
float whole_common_factor_of(const std::vector<Term>& terms) {
  // Nearly every expression here has a few terms: their numbers on the stack.
  constexpr std::size_t kHeld = 16;
  if (terms.size() > kHeld) {
    std::vector<float> numbers;
    for (const Term& t : terms) numbers.push_back(t.number);
    return whole_common_factor(numbers);
  }
  std::array<float, kHeld> numbers;
  for (std::size_t i = 0; i < terms.size(); ++i) numbers[i] = terms[i].number;
  return whole_common_factor(std::span<const float>(numbers.data(), terms.size()));
}

}  // namespace

LetterFactors take_letters_apart(std::vector<Term> terms, std::string_view letter_order) {
  LetterFactors factors;
  const float whole = whole_common_factor_of(terms);
  if (const auto quadratic = quadratic_of(terms, letter_order)) {
    factors.factor.number = sign_of_square(*quadratic) * whole;
    factors.rest = divided_by(std::move(terms), factors.factor.number, {});
    // The same letters and powers, each number divided: still the quadratic, and no cubes.
    factors.quadratic = quadratic;
    for (const Term& t : factors.rest) {
      const int power = t.letters.power(quadratic->letters.main);
      factors.quadratic->coefficients[static_cast<std::size_t>(2 - power)].number = t.number;
    }
    return factors;
  }
  if (terms.size() == 1) {
    // A single term is no sum to take a factor out of, nor two cubes.
    factors.factor.number = (terms.front().number < 0 ? -1 : 1) * whole;
    factors.rest = divided_by(std::move(terms), factors.factor.number, {});
    return factors;
  }
  // Each letter to its lowest power over all terms.
  Monomial& common = factors.factor.letters;
  for (const char letter : letter_order) {
    std::uint8_t lowest = terms.front().letters.power(letter);
    for (const Term& t : terms) lowest = std::min(lowest, t.letters.power(letter));
    common.power(letter) = lowest;
  }
  if (common.empty()) {
    // What is left is the terms divided by the number: their letters were found above to be no
    // quadratic, and only the cubes' numbers change.
    const auto cubes = as_cube_terms(terms, letter_order);
    factors.factor.number = (cubes ? cubes->first.number : terms.front().number) < 0 ? -whole : whole;
    factors.rest = divided_by(std::move(terms), factors.factor.number, {});
    if (cubes) factors.cubes = as_cube_terms(factors.rest, letter_order);
    return factors;
  }
  std::vector<Term> rest_terms = divided_by(terms, 1, common);
  const auto rest = quadratic_of(rest_terms, letter_order);
  const auto cubes = as_cube_terms(rest_terms, letter_order);
  const float lead = rest    ? rest->coefficients[0].number
                     : cubes ? cubes->first.number
                             : terms.front().number;
  factors.factor.number = lead < 0 ? -whole : whole;
  factors.divided = divided_by(std::move(terms), factors.factor.number, {});
  factors.rest = divided_by(std::move(rest_terms), factors.factor.number, {});
  factors.quadratic = quadratic_of(factors.rest, letter_order);
  factors.cubes = as_cube_terms(factors.rest, letter_order);
  return factors;
}

std::string_view why_no_formula(const std::vector<Term>& terms, std::string_view letter_order) {
  const auto degree = [](const Term& t) {
    int sum = 0;
    for (const std::uint8_t power : t.letters.powers) sum += power;
    return sum;
  };
  const bool cubic = std::any_of(terms.begin(), terms.end(), [&](const Term& t) {
    return degree(t) > 2;
  });
  if (cubic) return "３次以上の項があるので，使える公式がありません。";
  if (letters_used(terms, letter_order).size() > 2) {
    return "文字が３つ以上あるので，使える公式がありません。";
  }
  const bool squared = std::any_of(terms.begin(), terms.end(), [&](const Term& t) {
    return std::any_of(t.letters.powers.begin(), t.letters.powers.end(),
                       [](std::uint8_t power) { return power == 2; });
  });
  if (!squared) return "２乗の項がないので，使える公式がありません。";
  return "２次の項と次数のちがう項があるので，使える公式がありません。";
}

bool linear_in_a_letter(const std::vector<Term>& terms, std::string_view letter_order) {
  if (terms.size() < 2 || terms.size() > 3) return false;
  return std::any_of(letter_order.begin(), letter_order.end(), [&](char letter) {
    int with = 0;
    for (const Term& t : terms) {
      if (t.letters.power(letter) > 1) return false;
      with += t.letters.power(letter);
    }
    return with >= 1 && with < static_cast<int>(terms.size());
  });
}

}  // namespace plindor
