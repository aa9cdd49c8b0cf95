/*
 * Recognizes typed answers that call for a reply of their own, and writes that reply in terms of
 * the problem. A text that does not have the form looked for gives false or nothing. Listed roots
 * become fractions in lowest terms, checked exactly against the problem's coefficients; a 2 after
 * a bracket is tested by reading the line again with "^" put in. The functions keep no state
 * between calls, but the expansion given for the bracket test must be that of the same typed text.
 */
#include "practice/answer_forms.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "analysis/number_literal.hpp"
#include "analysis/symbols.hpp"
#include "practice/answer_reader.hpp"
#include "dialogue/blanks.hpp"
#include "practice/quadratic_shape.hpp"

namespace plindor {
namespace {

// Holds the products in is_root exactly: p and q go up to 16777216 = 2^24, so a 64-bit coefficient
// times p² needs at most 2^111.
__extension__ using Wide = __int128;

constexpr std::string_view kCannot[] = {
    "できない", "できません", "出来ない", "出来ません", "デキナイ", "デキマセン",
    "ﾃﾞｷﾅｲ",    "ﾃﾞｷﾏｾﾝ",
};
// The longer prefix comes first, as only the first match is removed: the shorter one would leave
// 「は」 in front and no phrase would match.
constexpr std::string_view kCannotBefore[] = {"因数分解は", "因数分解"};
constexpr std::string_view kCannotAfter[] = {"。", "．", "."};

bool is_x(char symbol) { return symbol == 'x' || symbol == 'X'; }

// A whole number of digits up to the largest a reader takes, or nothing.
std::optional<std::int64_t> whole_number(Symbols& symbols) {
  if (!is_digit(symbols.current())) return std::nullopt;
  std::int64_t value = 0;
  for (; is_digit(symbols.current()); symbols.advance()) {
    value = value * 10 + (symbols.current() - '0');
    // Checked at each digit, so a long run stops before value can overflow.
    if (value > static_cast<std::int64_t>(kLargestCoefficient)) return std::nullopt;
  }
  return value;
}

// p/q in lowest terms, q > 0.
struct Fraction {
  std::int64_t p, q;
  // Comparing p and q is enough because both fractions are in lowest terms: 2/4 is held as 1/2.
  friend bool operator==(const Fraction&, const Fraction&) = default;
  std::string text() const {
    return std::to_string(p) + (q == 1 ? "" : "/" + std::to_string(q));
  }
};

// The roots a text lists: items "x=" before a number or not, apart by commas; nothing for a
// text of another form, or of one number without "x=".
std::optional<std::vector<Fraction>> listed_roots(std::string_view text) {
  Symbols symbols(text);
  std::vector<Fraction> roots;
  bool named = false;
  for (;;) {
    if (is_x(symbols.current())) {
      symbols.advance();
      if (symbols.current() != '=') return std::nullopt;
      symbols.advance();
      named = true;
    }
    bool negative = false;
    for (; is_sign(symbols.current()); symbols.advance()) {
      // Each "-" flips the sign, so "--3" is 3.
      negative = negative != (symbols.current() == '-');
    }
    const auto numerator = whole_number(symbols);
    if (!numerator) return std::nullopt;
    std::int64_t denominator = 1;
    if (symbols.current() == '/') {
      symbols.advance();
      const auto below = whole_number(symbols);
      if (!below || *below == 0) return std::nullopt;
      denominator = *below;
    }
    // The denominator is at least 1 here, so the divisor is never 0: 4/6 becomes 2/3 and 0/5
    // becomes 0/1.
    const std::int64_t divisor = std::gcd(*numerator, denominator);
    roots.push_back({(negative ? -*numerator : *numerator) / divisor, denominator / divisor});
    if (symbols.current() == Symbols::kEnd) break;
    if (symbols.current() != ',') return std::nullopt;
    // An item must follow the comma: "-1," fails in whole_number on the next pass.
    symbols.advance();
  }
  if (roots.size() < 2 && !named) return std::nullopt;
  return roots;
}

// The problem must have three coefficients, the constant first. For xx-5x-6 and the root -1 the
// sum is 1+5-6 = 0.
bool is_root(const Polynomial& problem, const Fraction& root) {
  // q²·f(p/q) = a·p² + b·p·q + c·q².
  const Wide c = problem.coefficients[0], b = problem.coefficients[1],
             a = problem.coefficients[2], p = root.p, q = root.q;
  return a * p * p + b * p * q + c * q * q == 0;
}

}  // namespace

bool says_cannot(std::string_view typed) {
  // At most one stop and one prefix come off, and the rest must match whole: 「因数分解はできない。」 loses
  // 「。」, then 「因数分解は」, and 「できない」 matches.
  std::string_view text = without_outer_blanks(typed);
  for (const std::string_view after : kCannotAfter) {
    if (text.ends_with(after)) {
      text.remove_suffix(after.size());
      break;
    }
  }
  for (const std::string_view before : kCannotBefore) {
    if (text.starts_with(before)) {
      text.remove_prefix(before.size());
      break;
    }
  }
  for (const std::string_view cannot : kCannot) {
    if (text == cannot) return true;
  }
  return false;
}

std::optional<std::string> roots_line(const Polynomial& problem, std::string_view typed) {
  // The comma of Japanese text, 「、」, apart from the full-width one that reads as ",".
  constexpr std::string_view kJapaneseComma = "\u3001";
  // Declared outside the block because typed becomes a view of it and is read after the block
  // ends.
  std::string commas;
  if (typed.find(kJapaneseComma) != typed.npos) {
    for (std::size_t at = 0; at < typed.size();) {
      if (typed.substr(at).starts_with(kJapaneseComma)) {
        commas += ',';
        at += kJapaneseComma.size();
      } else {
        // Copying byte by byte keeps other characters whole, since no byte inside a UTF-8
        // character can start 「、」.
        commas += typed[at++];
      }
    }
    typed = commas;
  }
  const auto roots = listed_roots(typed);
  if (!roots) return std::nullopt;
  std::string line = "    因数分解した式を答えます。";
  std::vector<Fraction> distinct;
  for (const Fraction& root : *roots) {
    if (!is_root(problem, root)) return line;
    // A repeated root counts once, so "-1,-1" does not pass for the two roots -1 and 6 of xx-5x-6.
    if (std::find(distinct.begin(), distinct.end(), root) == distinct.end()) {
      distinct.push_back(root);
    }
  }
  if (static_cast<int>(distinct.size()) != rational_root_count(problem)) return line;
  line += "x = ";
  // Goes through the roots as listed, repeats included, each in lowest terms.
  for (std::size_t i = 0; i < roots->size(); ++i) {
    if (i > 0) line += ", ";
    line += (*roots)[i].text();
  }
  return line + " は " + typed_form(problem) + "=0 の解です。";
}

std::optional<EquationSides> equation_sides(std::string_view typed) {
  std::optional<EquationSides> sides;
  for (Symbols symbols(typed); symbols.current() != Symbols::kEnd; symbols.advance()) {
    if (symbols.current() != '=') continue;
    if (sides) return std::nullopt;
    // The left side ends where "=" starts and the right side starts at the symbol after it, so a
    // "=" of several bytes stays out of both. The sides are views into typed.
    const std::size_t at = symbols.position();
    symbols.advance();
    sides = EquationSides{typed.substr(0, at), typed.substr(symbols.position())};
    if (symbols.current() == Symbols::kEnd) break;
  }
  return sides;
}

std::optional<std::string> squared_bracket_line(const Polynomial& problem, std::string_view typed,
                                                const Polynomial& expansion) {
  // Squaring a bracket of degree 1 adds 1 to the degree, and the problem's is 2. Each try reads
  // the whole line again, so only a few are made: "(x)2-(x)2+(x)2…" has a bracket of degree 1
  // before every 2 and its own degree 1.
  if (degree(expansion) != 1) return std::nullopt;
  constexpr int kMostTries = 4;
  int tries = 0;
  std::vector<std::size_t> insides;  // where the open brackets' insides start
  for (Symbols symbols(typed); symbols.current() != Symbols::kEnd;) {
    const char symbol = symbols.current();
    const std::size_t at = symbols.position();
    symbols.advance();
    if (symbol == '(' || symbol == '[') insides.push_back(symbols.position());
    if ((symbol != ')' && symbol != ']') || insides.empty()) continue;
    const std::size_t inside = insides.back();
    // Popped whether or not a 2 follows, so that an outer bracket still finds its own start.
    insides.pop_back();
    if (symbols.current() != '2') continue;
    const std::size_t two = symbols.position();
    symbols.advance();
    // In "(x+7)25" the number is 25, not a square typed without its sign.
    if (is_digit(symbols.current())) continue;
    const AnswerReading bracket = read_answer(typed.substr(inside, at - inside));
    const auto base = bracket.error.empty() ? multiply_out(bracket.answer) : std::nullopt;
    if (!base || degree(*base) != 1) continue;
    if (++tries > kMostTries) break;
    // "(x+7)2" reads as 2x+14; with "^" before the 2 it becomes (x+7)^2, which matches the problem
    // xx+14x+49.
    const std::string squared =
        std::string(typed.substr(0, two)) + "^" + std::string(typed.substr(two));
    const AnswerReading reading = read_answer(squared);
    // An expansion that overflows is an empty optional, which equals no problem, so that try is
    // passed over too.
    if (!reading.error.empty() || multiply_out(reading.answer) != problem) continue;
    const std::string written = "(" + typed_form(*base) + ")";
    return "    ２乗は " + written + "^2 か " + written + "² と書きます。";
  }
  return std::nullopt;
}

}  // namespace plindor
