#include "dialogue/expression_text.hpp"

#include <charconv>
#include <cmath>

#include "dialogue/number_text.hpp"

namespace plindor {
namespace {

// The UTF-8 bytes of a character of the full-width forms, U+FF01 to U+FF5E.
std::string full_width(char ascii) {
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

// Appends the digits of number_to_text(value), without its sign position.
void append_digits(std::string& text, double value) {
  if (is_plain_whole(value)) {
    char digits[kWholeNumberRoom];
    text.append(digits + 1, write_whole_number(digits, value));
  } else {
    text.append(number_to_text(value), 1);
  }
}

}  // namespace

std::string full_width_capital(char letter) {
  return full_width(static_cast<char>(letter - 'a' + 'A'));
}

void append_monomial(std::string& text, const Monomial& letters, std::string_view letter_order) {
  for (const char letter : letter_order) {
    const int power = letters.power(letter);
    if (power == 1) text += letter;
    if (power == 2) text.append(2, letter);
    if (power >= 3) {
      char digits[4];
      text.append(1, letter).append("^").append(digits, std::to_chars(digits, digits + 4, power).ptr);
    }
  }
}

std::string monomial_text(const Monomial& letters, std::string_view letter_order) {
  std::string text;
  append_monomial(text, letters, letter_order);
  return text;
}

void append_coefficient_text(std::string& text, double number_part, int power, char second) {
  if (power == 0 || number_part == 0) {
    append_number(text, number_part);
    return;
  }
  const std::size_t start = text.size();
  append_number(text, number_part);
  if (std::fabs(number_part) == 1) text.resize(start + 1);
  Monomial letters;
  letters.power(second) = static_cast<std::uint8_t>(power);
  append_monomial(text, letters, std::string_view(&second, 1));
}

std::string coefficient_text(double number_part, int power, char second) {
  std::string text;
  append_coefficient_text(text, number_part, power, second);
  return text;
}

void append_typed_form(std::string& text, const std::vector<Term>& terms,
                       std::string_view letter_order) {
  const std::size_t start = text.size();
  for (const Term& term : terms) {
    if (term.number < 0) {
      text += '-';
    } else if (text.size() != start) {
      text += '+';
    }
    if (std::fabs(term.number) != 1 || !shows_letters(term.letters, letter_order)) {
      append_digits(text, term.number);
    }
    append_monomial(text, term.letters, letter_order);
  }
}

std::string typed_form(const std::vector<Term>& terms, std::string_view letter_order) {
  std::string text;
  append_typed_form(text, terms, letter_order);
  return text;
}

void append_bracket_form(std::string& text, const std::vector<Term>& terms,
                         std::string_view letter_order) {
  const std::size_t start = text.size();
  text += '(';
  for (const Term& term : terms) {
    const bool first = &term == &terms.front();
    const bool letters = shows_letters(term.letters, letter_order);
    if (term.number > 0 && !first) text += '+';
    if (std::fabs(term.number) == 1 && letters) {
      // The first term's blank of a 1 before letters is no sign position to keep.
      if (term.number < 0) {
        text += '-';
      } else if (!first) {
        text += ' ';
      }
    } else {
      append_number(text, term.number);
      if (first && term.number == 1 && !term.letters.empty()) text.erase(start + 1, 1);
    }
    append_monomial(text, term.letters, letter_order);
  }
  text += ')';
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
    term.letters.power(letters.main) = static_cast<std::uint8_t>(2 - slot);
    if (letters.second != '\0') term.letters.power(letters.second) += static_cast<std::uint8_t>(c.power);
    terms.push_back(term);
  }
  return terms;
}

}  // namespace plindor
