#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/line_text.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// A letter as the texts name it: full-width and capital, Ａ for a.
std::string full_width_capital(char letter);

// Letters as a learner types them, in the order given: a square as the letter twice, a higher
// power as ^n ("xxy", "a^3b"); empty for no letters.
std::string monomial_text(const Monomial& letters, std::string_view letter_order);
void append_monomial(std::string& text, const Monomial& letters, std::string_view letter_order);

// A coefficient as a number is printed: the sign position, the digits (none for a magnitude of
// 1 with a letter), then the second letter to its power: " 3y", "-y", " 0", " 5".
std::string coefficient_text(double number, int power, char second);
void append_coefficient_text(std::string& text, double number, int power, char second);
inline std::string coefficient_text(const Coefficient& coefficient, char second) {
  return coefficient_text(coefficient.number, coefficient.power, second);
}

// Adds a number item to a line as coefficient_text writes it: a number times the second letter
// to `power`, with the blank after it. A number alone goes the fast way of LineText.
inline void add_coefficient_item(LineText& line, double number, int power, char second) {
  if (power == 0 || number == 0) {
    line.add_number(number);
  } else if (is_plain_whole(number) && power <= 2) {
    const std::array<char, 2> letters{second, second};
    line.add_number_times(number, std::string_view(letters.data(), static_cast<std::size_t>(power)));
  } else {
    line.add(coefficient_text(number, power, second)).add(" ");
  }
}
inline void add_coefficient_item(LineText& line, const Coefficient& coefficient, char second) {
  add_coefficient_item(line, coefficient.number, coefficient.power, second);
}

// Terms as a learner types them, in their order: "xx+x+1", "ax+2ay", "-2x".
std::string typed_form(const std::vector<Term>& terms, std::string_view letter_order);
void append_typed_form(std::string& text, const std::vector<Term>& terms,
                       std::string_view letter_order);

// Terms in brackets as the answer writer writes a bracket: each number with its sign position
// ("+" before a later positive one), a number 1 before letters left out: "(x+ y-1)", "( 2a-b)".
std::string bracket_form(const std::vector<Term>& terms, std::string_view letter_order);
void append_bracket_form(std::string& text, const std::vector<Term>& terms,
                         std::string_view letter_order);

// The terms of a quadratic in its letters, the zero ones left out.
std::vector<Term> quadratic_terms(const Coefficients& coefficients, const Letters& letters);

}  // namespace plindor
