#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// The most letters an expression here may have, and the most terms.
inline constexpr std::size_t kMostLetters = 4;
inline constexpr std::size_t kMostTermsOfLetters = 4;
// The highest power of a letter, read and written: an answer with a higher one could not be
// typed back.
inline constexpr int kHighestPower = 9;

// What the reader of other letters made of a typed line.
struct LetterReading {
  // The terms in the order typed, each a number times letters.
  std::vector<Term> terms;
  // The letters in the order first typed.
  std::string letter_order;
  // Why the line was refused, as printed; empty when it was read.
  std::string_view refusal;
  // True when the line needs more than x and its square: another letter, a higher power, or a
  // power of two digits (x^10, x^09), which the reader of x would take for no power at all.
  bool beyond_x = false;
};

// What the reader does with like terms.
enum class LikeTerms {
  refused,   // as a learner's line: a line with them is to be typed again
  gathered,  // added as they come, each sum in the place of its first term: the expression a
             // repeated group is read into, where -2(x+y)-3(x+y) makes like terms -2A-3A
};

// Reads a typed line of terms joined by signs, each an optional number times letters a to z
// (upper case read as lower case, full-width as ASCII), written side by side or joined by "*",
// each with a power as "^n" (n from 2 to 9) or "²" where it has one: aa-9, x*y, a^3b+abcc.
// Gathered, like terms that add to 0 leave no term and their letters no place in the order,
// and a sum that is no exact number up to 2^24 refuses the line.
LetterReading read_letter_terms(std::string_view typed, LikeTerms like_terms = LikeTerms::refused);

// True when the line has nothing but x, digits, points and the signs "+" and "-" typed as
// ASCII, never three x in a row: a line in which read_letter_terms finds nothing beyond x.
bool plainly_in_x(std::string_view typed);

}  // namespace plindor
