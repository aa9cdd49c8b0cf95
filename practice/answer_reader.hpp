#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "practice/polynomial.hpp"
#include "practice/polynomial_in_letters.hpp"

namespace plindor {

// The highest degree an answer may reach anywhere in it: far beyond a quadratic's factors, and
// small enough that multiplying out stays cheap and its typed form short.
inline constexpr int kHighestAnswerDegree = 16;

// The most brackets an answer may hold one inside another.
inline constexpr int kDeepestBrackets = 32;

// A factor in x of an answer: x, or what a bracket holds (multiplied out), with its power.
struct AnswerFactor {
  Polynomial polynomial;  // of degree 1 or more
  int multiplicity = 1;   // 2 for (x+1)^2 or (x+1)²; the same bracket typed twice stays two
  friend bool operator==(const AnswerFactor&, const AnswerFactor&) = default;
};

// An answer read as a product: the whole numbers in it multiplied together with its signs, and
// its factors in x: x once with all its powers first ("3xx" and "x*x" are x to the power 2),
// then the others in the order typed. A bracket that holds a single product (no sum) counts as
// the factors inside it; a bracket that holds only a number, as that number. An answer that is
// itself a sum of terms ("xx+5x+6") is one factor, the sum multiplied out.
struct Answer {
  std::int64_t number = 1;
  std::vector<AnswerFactor> factors;
  friend bool operator==(const Answer&, const Answer&) = default;
};

struct AnswerReading {
  Answer answer;
  // Empty when the text reads as an answer, else the line naming the first thing it could
  // not read ("error かっこが閉じていない。", "error 使えない記号「？」がある。").
  std::string error;
};

// Reads the learner's typed answer, through the same symbol walker as the expression reader:
// blanks are skipped and full-width forms read as ASCII; brackets are ( ) or [ ], and the
// product signs of a Japanese keyboard (× ・ ･) read as "*".
// A letter other than x is refused as 「error ｘ以外の文字がある。」, or with other letters
// switched on (`letters`) as 「error 問題にない文字がある。」.
AnswerReading read_answer(std::string_view typed, bool letters = false);
// As read_answer, for a line that its screen has held to the cap in the bytes as typed: once
// converted (Shift_JIS to UTF-8) it may be longer than the cap, and is read all the same.
AnswerReading read_held_answer(std::string_view typed, bool letters = false);

// The answer multiplied out, or nothing when a coefficient leaves the 64-bit range.
std::optional<Polynomial> multiply_out(const Answer& answer);

// A factor of an answer in letters: what a bracket holds, multiplied out, with its power.
struct LetterAnswerFactor {
  PolynomialInLetters polynomial;  // of degree 1 or more
  int multiplicity = 1;
  friend bool operator==(const LetterAnswerFactor&, const LetterAnswerFactor&) = default;
};

// An answer in letters read as a product: its whole numbers multiplied together with its
// signs, its letters outside any sum, and the other factors in the order typed, as Answer has
// them for x.
struct LetterAnswer {
  std::int64_t number = 1;
  Monomial letters;
  std::vector<LetterAnswerFactor> factors;
  friend bool operator==(const LetterAnswer&, const LetterAnswer&) = default;
};

struct LetterAnswerReading {
  LetterAnswer answer;
  std::string error;  // as AnswerReading's
};

// Reads an answer as read_answer does, with the letters given (the problem's) instead of x; any
// other letter is 「error 問題にない文字がある。」.
LetterAnswerReading read_letter_answer(std::string_view typed, std::string_view letters);
// As read_letter_answer, for a line held to the cap as typed (see read_held_answer).
LetterAnswerReading read_held_letter_answer(std::string_view typed, std::string_view letters);

// The answer multiplied out, or nothing when a coefficient leaves the 64-bit range.
std::optional<PolynomialInLetters> multiply_out(const LetterAnswer& answer);

}  // namespace plindor
