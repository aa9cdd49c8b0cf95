#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

namespace plindor {

// The state of one pass, from the typed line to its outcome, and the names the steps of the
// program's first design gave its parts:
//
//   first design            here
//   A_str (typed line + "+", walked by the reader; later a failure's reason)
//                           typed (walked in place); Failure::reason
//   AA_str                  typed
//   K                       none: typed.size()
//   ER                      outcome holds a Failure
//   A_arr (A(0), A(1), A(2))  read (as typed), coefficients (after the common factor)
//   V                       terms
//   M1                      common_factor.number (its letters: common_factor.letters)
//   T                       Factorisation::kind
//   M2, M3                  Factorisation::first.main, first.rest
//   M5, M4                  Factorisation::second.main, second.rest
//   Q_str                   none: the key of a pause is never read
//   XX, YY, A, AA, BB, H, B()  the rules' own locals
//   (x, the only letter)    letters.main; the second letter of a two-letter quadratic,
//                           letters.second; the letters as typed, letter_order

// The letters of a quadratic: the main letter, whose square it has, and the second letter
// of a two-letter quadratic A·m² + B·mn + C·n² (none, '\0', for a quadratic in one letter).
struct Letters {
  char main = 'x';
  char second = '\0';
  bool operator==(const Letters&) const = default;
};

// A number times a power of the second letter: 5y is {5, 1}, a number alone has power 0. The
// number is a 32-bit value, exact: a whole number or a binary fraction as typed.
struct Coefficient {
  float number = 0;
  int power = 0;
  bool operator==(const Coefficient&) const = default;
};

// The coefficients of the main letter squared, of the main letter and of neither; a number
// 0 means that there is no such term.
using Coefficients = std::array<Coefficient, 3>;

// A product of powers of the letters a to z: xxy is 2 at 'x' and 1 at 'y'. A capital letter
// has the place of its small letter: a letter the steps bring in for a group (A for x+y) is a
// capital in the place of a small letter that the line does not use.
struct Monomial {
  std::array<std::uint8_t, 26> powers{};
  static std::size_t place(char letter) { return static_cast<std::size_t>((letter | 0x20) - 'a'); }
  std::uint8_t& power(char letter) { return powers[place(letter)]; }
  std::uint8_t power(char letter) const { return powers[place(letter)]; }
  // Looked at eight powers at a time: the steps ask these of nearly every term they make.
  bool empty() const {
    const auto w = words();
    return (w[0] | w[1] | w[2] | w[3]) == 0;
  }
  bool operator==(const Monomial& other) const {
    const auto w = words();
    const auto v = other.words();
    return ((w[0] ^ v[0]) | (w[1] ^ v[1]) | (w[2] ^ v[2]) | (w[3] ^ v[3])) == 0;
  }
  // True when no letter but `letter` has a power.
  bool only(char letter) const {
    const auto i = static_cast<unsigned>(place(letter));
    const std::uint64_t others = ~(std::uint64_t{0xFF} << (8 * (i % 8)));
    const auto mask = [&](unsigned word) { return i / 8 == word ? others : ~std::uint64_t{0}; };
    // Each word by a constant index, kept in a register.
    const auto w = words();
    return ((w[0] & mask(0)) | (w[1] & mask(1)) | (w[2] & mask(2)) | (w[3] & mask(3))) == 0;
  }
  // True when a letter's power is above `limit` (below 128): a power above it has its top bit
  // set once 127 - limit is added, and one that carries into the next power had its own set.
  bool has_power_above(std::uint8_t limit) const {
    const std::uint64_t added = 0x0101010101010101ULL * static_cast<std::uint64_t>(127 - limit);
    const auto above = [added](std::uint64_t word) { return (word + added) | word; };
    const auto w = words();
    return ((above(w[0]) | above(w[1]) | above(w[2]) | above(w[3])) & 0x8080808080808080ULL) != 0;
  }
  // The powers as four words, eight powers to a word and the last two in the last word: each
  // read straight from the powers, with no copy on the stack to read back.
  std::array<std::uint64_t, 4> words() const {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint64_t third = 0;
    std::uint16_t last = 0;
    std::memcpy(&first, powers.data(), 8);
    std::memcpy(&second, powers.data() + 8, 8);
    std::memcpy(&third, powers.data() + 16, 8);
    std::memcpy(&last, powers.data() + 24, 2);
    return {first, second, third, last};
  }
  // The powers from four words as words() gives them.
  void set_words(const std::array<std::uint64_t, 4>& w) {
    const std::uint16_t last = static_cast<std::uint16_t>(w[3]);
    std::memcpy(powers.data(), &w[0], 8);
    std::memcpy(powers.data() + 8, &w[1], 8);
    std::memcpy(powers.data() + 16, &w[2], 8);
    std::memcpy(powers.data() + 24, &last, 2);
  }
};

// A term of a typed expression: a number times letters.
struct Term {
  float number = 0;
  Monomial letters;
  bool operator==(const Term&) const = default;
};

// What is taken out of the whole expression: a whole number with the sign of the square's
// coefficient (1 when none), times letters.
struct CommonFactor {
  float number = 1;
  Monomial letters;
  bool operator==(const CommonFactor&) const = default;
};

// The bracket main·m + rest, m the main letter: x+3 is {1, {3, 0}}, 2x-5y is {2, {-5, 1}}.
struct Bracket {
  float main = 0;
  Coefficient rest;
  bool operator==(const Bracket&) const = default;
};

// The shapes of an answer, each times the common factor.
enum class AnswerKind {
  letter_and_bracket = 1,  // m·first
  two_brackets = 2,        // first·second, with second.main = first.main
  square = 3,              // first²
  cross_brackets = 4,      // first·second, from the cross method
  factor_and_rest = 5,     // the common factor alone: what is left does not factorise
  cube_brackets = 6,       // first·(its quadratic of two cubes), from the formulas for cubes
  polynomial_factors = 7,  // the product of factors, each a sum of terms
};

// An answer: its shape and its brackets (those the shape uses).
struct Factorisation {
  AnswerKind kind = AnswerKind::two_brackets;
  Bracket first;
  Bracket second;
  // What is left after the common factor, as a learner types it (factor_and_rest); or the
  // factors as the answer writes them, when the steps have written them already, and empty
  // when they have not (polynomial_factors).
  std::string rest;
  // The factors, each a sum of terms (polynomial_factors).
  std::vector<std::vector<Term>> factors;
  bool operator==(const Factorisation&) const = default;
};

// Why a pass ends without an answer. The step that found it has printed why.
enum class FailureReason {
  not_worked,                // no pass has run on the state yet
  unreadable,                // the reader refused the line
  too_few_terms,             // a single term
  square_not_square,         // the coefficient of the square is no square
  constant_not_negative,     // a difference of squares with a positive constant
  constant_negative,         // a perfect square with a negative constant
  constant_not_square,       // a constant that is no square
  middle_not_twice_product,  // a perfect square's middle coefficient is not 2·XX·YY
  square_term_not_one,       // the sum-and-product search needs a square coefficient of 1
  no_pair_fits,              // no pair of the search has the right sum
  no_trial_fits,             // no trial of the cross method fits
  beyond_the_rules,          // other letters: an expression that no rule here takes
  needs_cross_method,        // other letters: it factorises, but only by the cross method
  not_cubes,                 // two terms with a cube, but a coefficient is no cube
};

struct Failure {
  FailureReason reason = FailureReason::not_worked;
  bool operator==(const Failure&) const = default;
};

// How a pass, or a rule, ends.
using Outcome = std::variant<Failure, Factorisation>;

// The state of the pass being worked, or the last one, on a typed line.
struct WorkingState {
  // The line exactly as typed, for the reader, the reports and the answer line.
  std::string typed;
  // True when the screen cut the typed line at kLongestLine.
  bool line_too_long = false;
  // True when the learner has switched on the cross method.
  bool cross_method = false;
  // True when the learner has switched on other letters than x.
  bool other_letters = false;
  // The letters of the expression in the order first typed ("x" for x alone).
  std::string letter_order = "x";
  // The letters of the passes this one is worked inside, a bit for each of a to z (a capital
  // at its small letter's): a letter brought in for a group is none of them.
  std::uint32_t outer_letters = 0;
  // The letters of the quadratic the rules work on.
  Letters letters;
  // The coefficients as the reader read them.
  Coefficients read{};
  // The coefficients after the common factor: the first positive, the factor divided out.
  Coefficients coefficients{};
  // The common factor taken out.
  CommonFactor common_factor;
  // How many coefficients are not 0.
  int terms = 0;
  // How the pass ended.
  Outcome outcome;
};

// True when the pass on `state` ended with an answer.
inline bool answered(const WorkingState& state) {
  return std::holds_alternative<Factorisation>(state.outcome);
}

}  // namespace plindor
