#include "analysis/letter_reader.hpp"

#include <algorithm>

#include "analysis/number_literal.hpp"
#include "analysis/symbols.hpp"
#include "analysis/term_algebra.hpp"

namespace plindor {
namespace {

constexpr std::string_view kUnreadable = "error 読めない項がある。";
constexpr std::string_view kLikeTerms = "error 同類項がある。";
constexpr std::string_view kTooManyTerms = "error 項が５つ以上ある。";
constexpr std::string_view kTooManyLetters = "error 文字が５つ以上ある。";
constexpr std::string_view kPowerTooHigh = "error 指数が９より大きい。";

}  // namespace

LetterReading read_letter_terms(std::string_view typed, LikeTerms like_terms) {
  LetterReading reading;
  // A line read to its end has shown every letter it has to the loop below; a refused one is
  // looked at again for letters past where the loop stopped.
  const auto refuse = [&](std::string_view why) {
    for (Symbols symbols(typed); symbols.current() != Symbols::kEnd; symbols.advance()) {
      const char c = lower(symbols.current());
      if (is_letter(c) && c != 'x') reading.beyond_x = true;
    }
    reading.refusal = why;
    return reading;
  };
  reading.terms.reserve(kMostTermsOfLetters + 1);
  bool any_gathered = false;
  Symbols symbols(typed);
  for (;;) {
    float sign = 1;
    for (; is_sign(symbols.current()); symbols.advance()) {
      if (symbols.current() == '-') sign = -sign;
    }
    if (symbols.current() == Symbols::kEnd) break;
    std::string digits;
    for (char c = symbols.current(); is_digit(c) || c == '.'; c = symbols.current()) {
      digits += c;
      symbols.advance();
    }
    // The term is made where it is kept, and taken back if it is no term: a term made apart and
    // copied at once would be read back before its bytes are all written.
    Term& term = reading.terms.emplace_back();
    term.number = sign;
    bool has_letter = false;
    for (;;) {
      if (symbols.current() == '*' && (has_letter || !digits.empty())) {
        symbols.advance();
        if (!is_letter(symbols.current())) return refuse(kUnreadable);
      }
      if (!is_letter(symbols.current())) break;
      const char letter = lower(symbols.current());
      if (letter != 'x') reading.beyond_x = true;
      symbols.advance();
      const int power = read_power(symbols);
      if (power < 0) {
        // Neither is read by the reader of x, which would take the line for no quadratic.
        reading.beyond_x = true;
        return refuse(power == kPowerAboveNine ? kPowerTooHigh : kUnreadable);
      }
      if (power == 0) return refuse(kUnreadable);
      if (reading.letter_order.find(letter) == std::string::npos) reading.letter_order += letter;
      const int total = term.letters.power(letter) + power;
      if (total > kHighestPower) return refuse(kPowerTooHigh);
      term.letters.power(letter) = static_cast<std::uint8_t>(total);
      if (letter == 'x' && total > 2) reading.beyond_x = true;
      has_letter = true;
    }
    const bool number_ok =
        digits.empty() || (std::count(digits.begin(), digits.end(), '.') <= 1 &&
                           std::any_of(digits.begin(), digits.end(), is_digit));
    if (!number_ok || (digits.empty() && !has_letter)) return refuse(kUnreadable);
    if (!is_sign(symbols.current()) && symbols.current() != Symbols::kEnd) {
      return refuse(kUnreadable);
    }
    if (!digits.empty()) {
      const NumberLiteral literal = read_number_literal(digits);
      if (literal.kind == LiteralKind::too_big) return refuse(kNumberTooBig);
      if (literal.kind == LiteralKind::inexact) return refuse(kNumberInexact);
      term.number *= literal.value;
    }
    if (term.number == 0) {
      reading.terms.pop_back();  // a zero term is no term, as the reader of x has it
      continue;
    }
    const auto like = std::find_if(reading.terms.begin(), reading.terms.end() - 1,
                                   [&](const Term& t) { return t.letters == term.letters; });
    if (like != reading.terms.end() - 1) {
      if (like_terms == LikeTerms::refused) return refuse(kLikeTerms);
      const auto sum = exact_sum(like->number, term.number);
      if (!sum) return refuse(kNumberTooBig);
      // A sum of 0 keeps its place until the end: a like term after it comes back to it.
      like->number = *sum;
      any_gathered = true;
      reading.terms.pop_back();
      continue;
    }
    if (reading.terms.size() > kMostTermsOfLetters) return refuse(kTooManyTerms);
    if (reading.letter_order.size() > kMostLetters) return refuse(kTooManyLetters);
  }
  if (any_gathered) {
    std::erase_if(reading.terms, [](const Term& t) { return t.number == 0; });
    std::erase_if(reading.letter_order, [&](char letter) {
      return std::none_of(reading.terms.begin(), reading.terms.end(),
                          [&](const Term& t) { return t.letters.power(letter) != 0; });
    });
  }
  if (reading.letter_order.size() > kMostLetters) return refuse(kTooManyLetters);
  if (reading.terms.empty()) return refuse(kUnreadable);
  return reading;
}

bool plainly_in_x(std::string_view typed) {
  int run_of_x = 0;
  for (const char c : typed) {
    run_of_x = c == 'x' ? run_of_x + 1 : 0;
    if (run_of_x > 2 || !(c == 'x' || is_digit(c) || c == '.' || is_sign(c))) return false;
  }
  return true;
}

}  // namespace plindor
