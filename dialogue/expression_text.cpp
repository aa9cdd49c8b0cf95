#include "dialogue/expression_text.hpp"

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

}  // namespace

std::string full_width_capital(char letter) {
  return full_width(static_cast<char>(letter - 'a' + 'A'));
}

std::string monomial_text(const Monomial& letters, std::string_view letter_order) {
  std::string text;
  for (const char letter : letter_order) {
    const int power = letters.power(letter);
    if (power == 1) text += letter;
    if (power == 2) text.append(2, letter);
    if (power >= 3) text.append(1, letter).append("^").append(std::to_string(power));
  }
  return text;
}

std::string coefficient_text(double number_part, int power, char second) {
  if (power == 0 || number_part == 0) return number_to_text(number_part);
  Monomial letters;
  letters.power(second) = static_cast<std::uint8_t>(power);
  const std::string number = number_to_text(number_part);
  const bool one = std::fabs(number_part) == 1;
  return (one ? number.substr(0, 1) : number) + monomial_text(letters, std::string(1, second));
}

std::string typed_form(const std::vector<Term>& terms, std::string_view letter_order) {
  std::string text;
  for (const Term& term : terms) {
    const std::string letters = monomial_text(term.letters, letter_order);
    const std::string number = number_to_text(term.number);  // the sign position first
    if (term.number < 0) {
      text += '-';
    } else if (!text.empty()) {
      text += '+';
    }
    if (std::fabs(term.number) != 1 || letters.empty()) text += number.substr(1);
    text += letters;
  }
  return text;
}

std::string bracket_form(const std::vector<Term>& terms, std::string_view letter_order) {
  std::string text = "(";
  for (const Term& term : terms) {
    const std::string letters = monomial_text(term.letters, letter_order);
    const std::string number = number_to_text(term.number);
    if (term.number > 0 && text.size() > 1) text += '+';
    text += std::fabs(term.number) == 1 && !letters.empty() ? number.substr(0, 1) : number;
    text += letters;
  }
  // The first term's blank of a 1 before letters is no sign position to keep.
  if (text.size() > 1 && text[1] == ' ' && std::fabs(terms.front().number) == 1 &&
      !terms.front().letters.empty()) {
    text.erase(1, 1);
  }
  return text + ")";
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
