/*
 * Turns terms, monomials and coefficients into text, in the form a learner types or the form the
 * answer shows in brackets. The append functions do the work, writing through a TermWriter onto
 * the end of the caller's string; the others call them with an empty string and return it.
 * quadratic_terms goes ahead of these, making the term list from three coefficients.
 */
#include "dialogue/expression_text.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "dialogue/number_text.hpp"
#include "dialogue/term_writer.hpp"

namespace plindor {
namespace {

// The UTF-8 bytes of a character of the full-width forms, U+FF01 to U+FF5E.
std::string full_width(char ascii) {
  // The full-width forms keep ASCII order from "!" (0x21), so A, at offset 0x20, becomes U+FF21,
  // the bytes EF BC A1. The argument must lie in 0x21 to 0x7E.
  const int offset = static_cast<unsigned char>(ascii) - 0x21;
  const int code = 0xFF01 + offset;
  return {static_cast<char>(0xEF), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// True when the letters have a power of a letter of `letter_order`: what monomial_text writes
// is not empty.
bool shows_letters(const Monomial& letters, std::string_view letter_order) {
  for (const char letter : letter_order) {
    if (letters.power(letter) != 0) return true;
  }
  return false;
}


}  // namespace

std::string full_width_capital(char letter) {
  // Only a small letter is shifted; a capital goes through as it is.
  return full_width(letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter);
}

void append_monomial(std::string& text, const Monomial& letters, std::string_view letter_order) {
  TermWriter writer(text);
  writer.start_term();
  writer.put_letters(letters, letter_order);
}

std::string monomial_text(const Monomial& letters, std::string_view letter_order) {
  std::string text;
  append_monomial(text, letters, letter_order);
  return text;
}

void append_coefficient_text(std::string& text, double number_part, int power, char second) {
  TermWriter writer(text);
  writer.start_term();
  writer.put_coefficient(number_part, power, second);
}

std::string coefficient_text(double number_part, int power, char second) {
  std::string text;
  append_coefficient_text(text, number_part, power, second);
  return text;
}

void append_typed_form(std::string& text, const std::vector<Term>& terms,
                       std::string_view letter_order) {
  TermWriter writer(text);
  for (const Term& term : terms) {
    writer.start_term();
    if (term.number < 0) {
      writer.put('-');
    } else if (&term != &terms.front()) {
      // The first term is told by its address, not its value, so a later equal term still gets its
      // plus.
      writer.put('+');
    }
    // A 1 is left out only when letters will show in its place; the last term of "xx+x+1" keeps
    // its digit.
    if (std::fabs(term.number) != 1 || !shows_letters(term.letters, letter_order)) {
      writer.put_digits(term.number);
    }
    writer.put_letters(term.letters, letter_order);
  }
}

std::string typed_form(const std::vector<Term>& terms, std::string_view letter_order) {
  std::string text;
  append_typed_form(text, terms, letter_order);
  return text;
}

void append_bracket_form(std::string& text, const std::vector<Term>& terms,
                         std::string_view letter_order) {
  TermWriter writer(text);
  writer.put('(');
  for (const Term& term : terms) {
    writer.start_term();
    const bool first = &term == &terms.front();
    const bool letters = shows_letters(term.letters, letter_order);
    // A negative term needs no joining sign, as its own minus separates it.
    if (term.number > 0 && !first) writer.put('+');
    if (std::fabs(term.number) == 1 && letters) {
      // The first term's blank of a 1 before letters is no sign position to keep.
      if (term.number < 0) {
        writer.put('-');
      } else if (!first) {
        writer.put(' ');
      }
    } else if (first && term.number == 1 && !term.letters.empty()) {
      writer.put('1');
    } else {
      writer.put_number(term.number);
    }
    writer.put_letters(term.letters, letter_order);
  }
  writer.start_term();
  writer.put(')');
}

std::string bracket_form(const std::vector<Term>& terms, std::string_view letter_order) {
  std::string text;
  append_bracket_form(text, terms, letter_order);
  return text;
}

std::vector<Term> quadratic_terms(const Coefficients& coefficients, const Letters& letters) {
  std::vector<Term> terms;
  for (int slot = 0; slot < 3; ++slot) {
    const Coefficient& c = coefficients[static_cast<std::size_t>(slot)];
    if (c.number == 0) continue;
    Term term{c.number, {}};
    // Slots 0, 1 and 2 hold the main letter's powers 2, 1 and 0. With letters a and b, the numbers
    // 1, -5, -6 and second powers 0, 1, 2 give aa-5ab-6bb.
    term.letters.power(letters.main) = static_cast<std::uint8_t>(2 - slot);
    if (letters.second != '\0') term.letters.power(letters.second) += static_cast<std::uint8_t>(c.power);
    terms.push_back(term);
  }
  return terms;
}

}  // namespace plindor
