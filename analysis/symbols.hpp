#pragma once

#include <cstddef>
#include <string_view>

namespace plindor {

// The symbol classes both readers test.
inline bool is_sign(char symbol) { return symbol == '+' || symbol == '-'; }
inline bool is_digit(char symbol) { return symbol >= '0' && symbol <= '9'; }
// A letter a to z in either case, as the symbol walker hands it on (full-width already ASCII).
inline bool is_letter(char symbol) {
  return (symbol >= 'a' && symbol <= 'z') || (symbol >= 'A' && symbol <= 'Z');
}
// A letter read as its lower case: upper case is the same letter to every reader.
inline char lower(char letter) {
  return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

// True when the typed text has an opening bracket, "(" or its full-width form: a quick test
// before a bracket is looked for symbol by symbol.
inline bool has_opening_bracket(std::string_view text) {
  return text.find('(') != std::string_view::npos ||
         text.find("\xEF\xBC\x88") != std::string_view::npos;
}

// Walks typed text a symbol at a time: blanks (space, tab, ideographic space) are skipped and
// the full-width forms of ASCII read as ASCII, so nothing is copied. Both the expression reader
// and the answer reader read through it.
class Symbols {
 public:
  // The symbol at the end of the text.
  static constexpr char kEnd = '\0';
  // The symbol for anything the walker does not know.
  static constexpr char kOther = '\x7F';
  // The symbols for the raised digits "⁰" to "⁹" (U+2070, U+00B9, U+00B2, U+00B3, U+2074 to
  // U+2079), 0xB0 to 0xB9, outside ASCII so that no typed byte reads as them: "²" is kSquared.
  static constexpr char kSquared = static_cast<char>(0xB2);
  // The digit of a raised digit's symbol; -1 for any other symbol.
  static int raised_digit(char symbol) {
    const auto code = static_cast<unsigned char>(symbol);
    return code >= 0xB0 && code <= 0xB9 ? code - 0xB0 : -1;
  }

  explicit Symbols(std::string_view text) : text_(text) { skip_blanks(); }

  // The current symbol: an ASCII character, kSquared, kOther, or kEnd at the end.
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

  // Inline: the reader calls these once a typed byte, on lines of up to 4 MiB.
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
    if (lead == 0xC2 && (second == 0xB2 || second == 0xB3 || second == 0xB9)) {
      current_ = static_cast<char>(second == 0xB9 ? 0xB1 : second);  // U+00B2, U+00B3, U+00B9
      next_ = start_ + 2;
    } else if (lead == 0xE2 && second == 0x81 && (third == 0xB0 || (third >= 0xB4 && third <= 0xB9))) {
      current_ = static_cast<char>(third);  // U+2070, U+2074 to U+2079
      next_ = start_ + 3;
    } else if (lead == 0xE3 && second == 0x80 && third == 0x80) {
      current_ = ' ';  // U+3000
      next_ = start_ + 3;
    } else if (is_typed_minus(lead, second, third)) {
      current_ = '-';
      next_ = start_ + 3;
    } else if (lead == 0xEF && second == 0xBC && third >= 0x81 && third <= 0xBF) {
      current_ = static_cast<char>(0x21 + (third - 0x81));  // U+FF01 to U+FF3F
      next_ = start_ + 3;
    } else if (lead == 0xEF && second == 0xBD && third >= 0x80 && third <= 0x9E) {
      current_ = static_cast<char>(0x60 + (third - 0x80));  // U+FF40 to U+FF5E
      next_ = start_ + 3;
    }
  }

  // The minus signs as they are typed besides "-" and "－" (U+FF0D, read with the full-width
  // forms): hyphens and dashes U+2010 to U+2015, the minus U+2212 of printed pages, the long
  // vowel mark U+30FC that a Japanese keyboard gives in kana mode and its half-width U+FF70,
  // and the small hyphen-minus U+FE63.
  static bool is_typed_minus(unsigned char lead, unsigned char second, unsigned char third) {
    return (lead == 0xE2 && second == 0x80 && third >= 0x90 && third <= 0x95) ||
           (lead == 0xE2 && second == 0x88 && third == 0x92) ||
           (lead == 0xE3 && second == 0x83 && third == 0xBC) ||
           (lead == 0xEF && second == 0xBD && third == 0xB0) ||
           (lead == 0xEF && second == 0xB9 && third == 0xA3);
  }

  void skip_blanks() {
    for (decode(); current_ == ' ' || current_ == '\t'; decode()) start_ = next_;
  }

  std::string_view text_;
  std::size_t start_ = 0;
  std::size_t next_ = 0;
  char current_ = kEnd;
};

// What read_power gives for two digits or more: a whole number above 9, or digits after a 0.
inline constexpr int kPowerAboveNine = -1;
inline constexpr int kPowerWithLeadingZero = -2;

// The power after a letter or a bracket, written "^n" or in raised digits ("²", "⁴"): n from 2
// to 9; 1 when none is written; 0 when what is written is no power (x^, x^0, x^1, x¹); and
// kPowerAboveNine or kPowerWithLeadingZero for two digits or more.
inline int read_power(Symbols& symbols) {
  const bool raised = Symbols::raised_digit(symbols.current()) >= 0;
  if (!raised && symbols.current() != '^') return 1;
  if (!raised) symbols.advance();
  const auto digit_here = [&] {
    const char c = symbols.current();
    if (raised) return Symbols::raised_digit(c);
    return is_digit(c) ? c - '0' : -1;
  };
  const int digit = digit_here();
  if (digit < 0) return 0;
  symbols.advance();
  if (digit_here() >= 0) return digit == 0 ? kPowerWithLeadingZero : kPowerAboveNine;
  return digit >= 2 ? digit : 0;
}

}  // namespace plindor
