#include "analysis/bracket_reader.hpp"

#include <array>
#include <utility>

#include "analysis/number_literal.hpp"
#include "analysis/symbols.hpp"
#include "analysis/term_algebra.hpp"

namespace plindor {
namespace {

// The most terms a sum may have on the way, and the most products of two sums' terms: the
// gathering compares each product with the terms gathered so far.
constexpr std::size_t kMostTerms = 16;
constexpr std::size_t kMostProducts = kMostTerms * kMostTerms;

using Sum = std::vector<Term>;

class BracketReader {
 public:
  explicit BracketReader(std::string_view typed) : symbols_(typed) {}

  std::optional<ExpandedLine> read() {
    auto sum = read_sum(false);
    if (!sum || symbols_.current() != Symbols::kEnd || !bracketed_) return std::nullopt;
    return ExpandedLine{std::move(*sum), letter_order_};
  }

 private:
  std::optional<Sum> read_sum(bool inside) {
    Sum total;
    // Room for the most terms and the one that passes them, taken once.
    total.reserve(kMostTerms + 1);
    // Each term's product is made in the same room: one for the line's terms, one for a
    // bracket's, the only sum read while a product of the line is being made.
    Sum& term = products_[inside ? 1 : 0];
    bool first = true;
    for (;;) {
      float sign = 1;
      bool signed_term = false;
      for (; is_sign(symbols_.current()); symbols_.advance()) {
        signed_term = true;
        if (symbols_.current() == '-') sign = -sign;
      }
      if (!first && !signed_term) break;
      first = false;
      if (!read_product(term)) return std::nullopt;
      for (Term& t : term) t.number *= sign;
      if (!add_gathered(total, term) || total.size() > kMostTerms) return std::nullopt;
      const char next = symbols_.current();
      if (next == Symbols::kEnd || (inside && next == ')')) break;
      if (!is_sign(next)) return std::nullopt;
    }
    return total;
  }

  // The power after a letter or a bracket: 1 when there is none, 0 when it cannot be read.
  int read_power() {
    const int power = plindor::read_power(symbols_);
    return power < 0 ? 0 : power;
  }

  // The next product, multiplied out into `product_so_far`; false for one that cannot be read.
  bool read_product(Sum& product_so_far) {
    product_so_far.assign(1, Term{1, {}});
    // True while the product so far is that 1: a bracket then becomes the product as it is.
    bool unit = true;
    bool any = false;
    bool after_star = false;
    for (;;) {
      const char c = symbols_.current();
      if (is_digit(c) || c == '.') {
        // A number comes first in a product, or after "*", as the reader of a line has it: x2
        // and (x+1)2 are x² and (x+1)² mistyped more likely than 2x and 2(x+1).
        if (any && !after_star) return false;
        std::string digits;
        for (char d = symbols_.current(); is_digit(d) || d == '.'; d = symbols_.current()) {
          digits += d;
          symbols_.advance();
        }
        const NumberLiteral literal = read_number_literal(digits);
        if (literal.kind != LiteralKind::exact) return false;
        if (!multiply_by_term(product_so_far, Term{literal.value, {}})) return false;
      } else if (is_letter(c)) {
        const char letter = lower(c);
        symbols_.advance();
        const int power = read_power();
        if (power == 0) return false;
        if (letter_order_.find(letter) == std::string::npos) letter_order_ += letter;
        Term t{1, {}};
        t.letters.power(letter) = static_cast<std::uint8_t>(power);
        if (!multiply_by_term(product_so_far, t)) return false;
      } else if (c == '(') {
        if (inside_) return false;
        inside_ = true;
        bracketed_ = true;
        symbols_.advance();
        auto inner = read_sum(true);
        inside_ = false;
        if (!inner || symbols_.current() != ')') return false;
        symbols_.advance();
        const int power = read_power();
        if (power == 0) return false;
        // The bracket to its power: the sum itself, gathered as it is, times itself.
        std::optional<Sum> factor = power == 1 ? std::move(inner) : inner;
        for (int i = 1; i < power && factor; ++i) {
          if (factor->size() * inner->size() > kMostProducts) return false;
          factor = product(*factor, *inner);
          if (factor && factor->size() > kMostTerms) return false;
        }
        if (!factor) return false;
        if (unit) {
          product_so_far = std::move(*factor);
        } else if (product_so_far.size() == 1) {
          // One term times the bracket, in the bracket's own order, as the product has it.
          if (!multiply_by_term(*factor, product_so_far.front())) return false;
          product_so_far = std::move(*factor);
        } else {
          if (product_so_far.size() * factor->size() > kMostProducts) return false;
          auto next = product(product_so_far, *factor);
          if (!next || next->size() > kMostTerms) return false;
          product_so_far = std::move(*next);
        }
      } else if (c == '*' && any) {
        symbols_.advance();
        after_star = true;
        continue;
      } else {
        break;
      }
      unit = false;
      any = true;
      after_star = false;
    }
    return any;
  }

  Symbols symbols_;
  std::array<Sum, 2> products_;
  std::string letter_order_;
  bool inside_ = false;
  bool bracketed_ = false;
};

}  // namespace

std::optional<ExpandedLine> expand_brackets(std::string_view typed) {
  if (!has_opening_bracket(typed)) return std::nullopt;
  return BracketReader(typed).read();
}

}  // namespace plindor
