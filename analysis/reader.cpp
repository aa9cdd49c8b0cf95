#include "analysis/reader.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/number_literal.hpp"

namespace plindor {
namespace {

constexpr const char* kBadTerm = "error 同類項があるか，ｘ以外の文字がある。";
constexpr const char* kTooBig = "error 数が大きすぎる。";
constexpr const char* kInexact = "error 正確に扱えない小数がある。";
constexpr const char* kNoSquare = "error Ｘの２乗の項がない。";
constexpr const char* kTooLong = "error 式が長すぎる。";

constexpr char kEnd = '\0';
constexpr char kOther = '\x7F';

// Walks the typed text as the working expression: blanks (space, tab, ideographic space)
// are skipped and the full-width forms of ASCII read as ASCII, so nothing is copied.
class Symbols {
 public:
  explicit Symbols(std::string_view text) : text_(text) { skip_blanks(); }

  // The current symbol: an ASCII character, kOther for anything else, kEnd at the end.
  char current() const { return current_; }
  // Where the current symbol starts in the text.
  std::size_t position() const { return start_; }

  void advance() {
    start_ = next_;
    skip_blanks();
  }

 private:
  unsigned char byte(std::size_t i) const {
    return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0;
  }

  void decode() {
    next_ = start_ + 1;
    if (start_ >= text_.size()) {
      current_ = kEnd;
      next_ = start_;
      return;
    }
    const unsigned char lead = byte(start_);
    if (lead < 0x80) {
      current_ = lead == 0 || lead == 0x7F ? kOther : static_cast<char>(lead);
      return;
    }
    current_ = kOther;
    const unsigned char second = byte(start_ + 1), third = byte(start_ + 2);
    if (lead == 0xE3 && second == 0x80 && third == 0x80) {
      current_ = ' ';  // U+3000
      next_ = start_ + 3;
    } else if (lead == 0xEF && second == 0xBC && third >= 0x81 && third <= 0xBF) {
      current_ = static_cast<char>(0x21 + (third - 0x81));  // U+FF01 to U+FF3F
      next_ = start_ + 3;
    } else if (lead == 0xEF && second == 0xBD && third >= 0x80 && third <= 0x9E) {
      current_ = static_cast<char>(0x60 + (third - 0x80));  // U+FF40 to U+FF5E
      next_ = start_ + 3;
    }
  }

  void skip_blanks() {
    for (decode(); current_ == ' ' || current_ == '\t'; decode()) start_ = next_;
  }

  std::string_view text_;
  std::size_t start_ = 0;
  std::size_t next_ = 0;
  char current_ = kEnd;
};

bool is_sign(char symbol) { return symbol == '+' || symbol == '-'; }
bool is_digit(char symbol) { return symbol >= '0' && symbol <= '9'; }

enum class Slot { x_squared = 0, x = 1, constant = 2 };

struct Term {
  bool well_formed = false;
  Slot slot = Slot::constant;
  std::string number;  // the digits and point in front of the letters, in ASCII
};

// A term is an optional number (digits with at most one point, at least one digit)
// followed by "xx", "XX", "x", "X" or nothing, and ends at a sign.
Term read_term(Symbols& symbols) {
  Term term;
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

void fail(WorkingState& state, Screen& screen, const char* message) {
  screen.print(message, LineEnd::ended);
  state.ER = 1;
}

}  // namespace

void read_expression(WorkingState& state, Screen& screen) {
  state.A_arr = {0, 0, 0};
  if (state.line_too_long) {
    fail(state, screen, kTooLong);
    return;
  }
  Symbols symbols(state.A_str);
  std::size_t unread = 0;
  for (int terms_read = 0; terms_read < 3; ++terms_read) {
    // The sign of a term is the product of the signs in front of it.
    float S = 1;
    for (; is_sign(symbols.current()); symbols.advance()) {
      if (symbols.current() == '-') S = -S;
    }
    unread = symbols.position();
    if (symbols.current() == kEnd) break;

    const Term term = read_term(symbols);
    unread = symbols.position();
    if (!term.well_formed) {
      fail(state, screen, kBadTerm);
      break;
    }
    float coefficient = 1;
    if (!term.number.empty()) {
      const NumberLiteral literal = read_number_literal(term.number);
      if (literal.kind == LiteralKind::too_big) {
        fail(state, screen, kTooBig);
        break;
      }
      if (literal.kind == LiteralKind::inexact) {
        fail(state, screen, kInexact);
        break;
      }
      coefficient = literal.value;
    }
    float& slot = state.A_arr[static_cast<std::size_t>(term.slot)];
    if (slot != 0) {
      fail(state, screen, kBadTerm);
      break;
    }
    // A zero coefficient leaves the slot free for a later term of the same kind.
    slot = coefficient == 0 ? 0 : S * coefficient;

    if (terms_read == 2) {
      // Only signs may follow the third term; a fourth term would otherwise go unread.
      while (is_sign(symbols.current())) symbols.advance();
      if (symbols.current() != kEnd) fail(state, screen, kBadTerm);
    }
  }
  if (state.A_arr[0] == 0) fail(state, screen, kNoSquare);
  state.A_str.erase(0, unread);
  state.K = static_cast<float>(state.A_str.size());
}

}  // namespace plindor
