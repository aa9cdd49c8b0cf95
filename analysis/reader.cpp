#include "analysis/reader.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/number_literal.hpp"
#include "analysis/symbols.hpp"

namespace plindor {
namespace {

constexpr std::string_view kBadTerm = "error 同類項があるか，ｘ以外の文字がある。";
constexpr std::string_view kNoSquare = "error Ｘの２乗の項がない。";

constexpr char kEnd = Symbols::kEnd;

enum class Slot { x_squared = 0, x = 1, constant = 2 };

struct TypedTerm {
  bool well_formed = false;
  Slot slot = Slot::constant;
  std::string number;  // the digits and point in front of the letters, in ASCII
};

// Takes "^2" or "²" after a letter: x squared typed as in other tools, read as the letter twice.
bool take_square(Symbols& symbols) {
  if (symbols.current() == Symbols::kSquared) {
    symbols.advance();
    return true;
  }
  if (symbols.current() != '^') return false;
  Symbols after = symbols;
  after.advance();
  if (after.current() != '2') return false;
  after.advance();
  symbols = after;
  return true;
}

// A term is an optional number (digits with at most one point, at least one digit)
// followed by "xx", "XX", "x", "X" or nothing, and ends at a sign. "x^2" and "x²" (and their
// upper-case forms) are "xx"; any other power is not a term.
TypedTerm read_term(Symbols& symbols) {
  TypedTerm term;
  int points = 0;
  bool has_digit = false;
  for (char c = symbols.current(); is_digit(c) || c == '.'; c = symbols.current()) {
    points += c == '.';
    has_digit = has_digit || is_digit(c);
    term.number += c;
    symbols.advance();
  }
  std::string letters;
  for (char c = symbols.current(); (c == 'x' || c == 'X') && letters.size() < 3;
       c = symbols.current()) {
    letters += c;
    symbols.advance();
    if (letters.size() == 1 && take_square(symbols)) letters += c;
  }
  if (letters == "xx" || letters == "XX") {
    term.slot = Slot::x_squared;
  } else if (letters == "x" || letters == "X") {
    term.slot = Slot::x;
  } else if (!letters.empty() || !has_digit) {
    return term;
  }
  const bool number_ok = term.number.empty() || (has_digit && points <= 1);
  term.well_formed = number_ok && (is_sign(symbols.current()) || symbols.current() == kEnd);
  return term;
}

void fail(bool& failed, Screen& screen, std::string_view message) {
  screen.print(message, LineEnd::ended);
  failed = true;
}

}  // namespace

Reading read_expression(std::string_view typed, bool too_long, Screen& screen) {
  Reading reading;
  bool& failed = reading.refused;
  if (too_long) {
    fail(failed, screen, kTooLongRefusal);
    return reading;
  }
  Coefficients& read = reading.coefficients;
  Symbols symbols(typed);
  for (int terms_read = 0; terms_read < 3; ++terms_read) {
    // The sign of a term is the product of the signs in front of it.
    float S = 1;
    for (; is_sign(symbols.current()); symbols.advance()) {
      if (symbols.current() == '-') S = -S;
    }
    if (symbols.current() == kEnd) break;

    const TypedTerm term = read_term(symbols);
    if (!term.well_formed) {
      fail(failed, screen, kBadTerm);
      break;
    }
    float coefficient = 1;
    if (!term.number.empty()) {
      const NumberLiteral literal = read_number_literal(term.number);
      if (literal.kind == LiteralKind::too_big) {
        fail(failed, screen, kNumberTooBig);
        break;
      }
      if (literal.kind == LiteralKind::inexact) {
        fail(failed, screen, kNumberInexact);
        break;
      }
      coefficient = literal.value;
    }
    float& slot = read[static_cast<std::size_t>(term.slot)].number;
    if (slot != 0) {
      fail(failed, screen, kBadTerm);
      break;
    }
    // A zero coefficient leaves the slot free for a later term of the same kind.
    slot = coefficient == 0 ? 0 : S * coefficient;

    if (terms_read == 2) {
      // Only signs may follow the third term; a fourth term would otherwise go unread.
      while (is_sign(symbols.current())) symbols.advance();
      if (symbols.current() != kEnd) fail(failed, screen, kBadTerm);
    }
  }
  if (read[0].number == 0) fail(failed, screen, kNoSquare);
  return reading;
}

}  // namespace plindor
