#include "practice/answer_reader.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/number_literal.hpp"
#include "analysis/symbols.hpp"
#include "dialogue/echo.hpp"
#include "dialogue/screen.hpp"

namespace plindor {
namespace {

constexpr std::string_view kNotClosed = "error かっこが閉じていない。";
constexpr std::string_view kNotOpened = "error 閉じかっこが多い。";
constexpr std::string_view kTooDeep = "error かっこが多すぎる。";
constexpr std::string_view kOtherLetter = "error ｘ以外の文字がある。";
constexpr std::string_view kLetterNotInProblem = "error 問題にない文字がある。";
constexpr std::string_view kDecimal = "error 小数は使えない。答えは整数で書く。";
constexpr std::string_view kFraction = "error 分数は使えない。答えは整数で書く。";
constexpr std::string_view kBadPower = "error 累乗は２乗から９乗まで。";
constexpr std::string_view kDegreeTooHigh = "error 次数が大きすぎる。";
constexpr std::string_view kMissingTerm = "error 項が抜けている。";
// 「error 使えない記号「？」がある。」, the symbol as typed.
std::string other_symbol(std::string_view symbol) {
  return "error 使えない記号「" + echo_text(symbol) + "」がある。";
}

// The bytes of the UTF-8 character that starts at `at`: one byte for a lead byte that starts
// none.
std::string_view character_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
      return text.substr(at, 1);
    }
  }
  return text.substr(at, length);
}

// The product signs a Japanese keyboard gives: ×, ・ and its half-width ･.
constexpr std::string_view kProductSigns[] = {"\u00D7", "\u30FB", "\uFF65"};

// The largest whole number an answer may hold, as in the drill's expressions.
constexpr auto kLargestNumber = static_cast<std::int64_t>(kLargestCoefficient);


bool opens(char symbol) { return symbol == '(' || symbol == '['; }
bool closes(char symbol) { return symbol == ')' || symbol == ']'; }

bool starts_factor(char symbol) { return is_digit(symbol) || is_letter(symbol) || opens(symbol); }

int degree_of(const Monomial& letters) {
  int total = 0;
  for (const std::uint8_t power : letters.powers) total += power;
  return total;
}

// A product while it is read: its letters apart from the other factors, so that the letters in
// each term of a bracket cost no polynomial of their own.
struct Product {
  std::int64_t number = 1;
  Monomial letters;
  std::vector<LetterAnswerFactor> factors;
  int factors_degree = 0;  // of the factors, kept as they come

  int degree() const { return degree_of(letters) + factors_degree; }

  LetterAnswer answer() && { return {number, letters, std::move(factors)}; }
};

// A product of one factor, the polynomial, or of a number alone when it is constant.
Product product_of(PolynomialInLetters polynomial) {
  if (total_degree(polynomial) < 1) {
    return Product{polynomial.terms.empty() ? 0 : polynomial.terms[0].coefficient, {}, {}};
  }
  const int degree = total_degree(polynomial);
  return Product{1, {}, {LetterAnswerFactor{std::move(polynomial), 1}}, degree};
}

// Recursive descent over the grammar
//   answer  = sum END
//   sum     = signs? product (signs product)*        signs = ("+" | "-")+
//   product = factor ("*"? factor)*
//   factor  = primary power*                          power = "^" 2..9 | "²"
//   primary = number | letter | open sum close        open = "(" | "["   close = ")" | "]"
// where a number is a run of digits up to 16777216 and a letter one of the problem's, in upper
// or lower case. Each function returns false once an error is set; reading stops at the first.
class AnswerParser {
 public:
  AnswerParser(std::string_view typed, std::string_view letters, std::string_view letter_error)
      : typed_(typed), symbols_(typed), letters_(letters), letter_error_(letter_error) {}

  LetterAnswerReading read() {
    Product answer;
    if (sum(answer)) {
      if (closes(symbols_.current())) {
        fail(kNotOpened);
      } else if (symbols_.current() != Symbols::kEnd) {
        fail_at_symbol();
      }
    }
    return {std::move(answer).answer(), error_};
  }

 private:
  bool fail(std::string error) {
    error_ = std::move(error);
    return false;
  }
  bool fail(std::string_view error) { return fail(std::string(error)); }

  // Names what is wrong with the current symbol where a factor cannot start or go on.
  bool fail_at_symbol() {
    const char symbol = symbols_.current();
    if (symbol == '.') return fail(kDecimal);
    if (symbol == '/') return fail(kFraction);
    if (is_letter(symbol)) return fail(letter_error_);
    if (symbol == Symbols::kEnd && open_brackets_ > 0) return fail(kNotClosed);
    if (symbol == Symbols::kEnd || is_sign(symbol) || closes(symbol) || symbol == '*' ||
        symbol == '^' || Symbols::raised_digit(symbol) >= 0) {
      return fail(kMissingTerm);
    }
    return fail(other_symbol(character_at(typed_, symbols_.position())));
  }

  bool sum(Product& result) {
    Product first;
    PolynomialInLetters total;
    int terms = 0;
    do {
      bool negative = false;
      for (; is_sign(symbols_.current()); symbols_.advance()) {
        negative = negative != (symbols_.current() == '-');
      }
      Product term;
      if (!product(term)) return false;
      if (negative && __builtin_mul_overflow(term.number, -1, &term.number))
        return fail(kNumberTooBig);
      if (terms == 0) {
        first = std::move(term);
      } else {
        // A second term: the sum is one factor, multiplied out term by term.
        if (terms == 1 && !add_product(total, std::move(first))) return fail(kNumberTooBig);
        if (!add_product(total, std::move(term))) return fail(kNumberTooBig);
      }
      ++terms;
    } while (is_sign(symbols_.current()));
    result = terms == 1 ? std::move(first) : product_of(std::move(total));
    return true;
  }

  // Adds a term of a sum, multiplied out, into the sum so far; a term that is a number times
  // letters (the usual one) goes straight to its coefficient.
  static bool add_product(PolynomialInLetters& total, Product term) {
    if (!term.factors.empty()) {
      const auto multiplied = multiply_out(std::move(term).answer());
      return multiplied && add_into(total, *multiplied);
    }
    return add_term(total, {term.number, term.letters});
  }

  bool product(Product& result) {
    result = Product{};
    if (!factor(result)) return false;
    for (;;) {
      if (symbols_.current() == '*') {
        symbols_.advance();
      } else if (!starts_factor(symbols_.current())) {
        return true;
      }
      if (!factor(result)) return false;
    }
  }

  // Reads a factor and multiplies it into the product so far.
  bool factor(Product& product) {
    Product part;
    if (!primary(part)) return false;
    for (int exponent = 0; power(exponent);) {
      if (!raise(part, exponent)) return false;
    }
    if (!error_.empty()) return false;
    if (__builtin_mul_overflow(product.number, part.number, &product.number))
      return fail(kNumberTooBig);
    // Each power is within the degree's cap, so the sum stays within its byte.
    for (std::size_t k = 0; k < product.letters.powers.size(); ++k) {
      product.letters.powers[k] =
          static_cast<std::uint8_t>(product.letters.powers[k] + part.letters.powers[k]);
    }
    product.factors_degree += part.factors_degree;
    if (product.factors.empty()) {
      product.factors = std::move(part.factors);
    } else {
      for (LetterAnswerFactor& inner : part.factors) product.factors.push_back(std::move(inner));
    }
    if (product.degree() > kHighestAnswerDegree) return fail(kDegreeTooHigh);
    return true;
  }

  bool primary(Product& part) {
    const char symbol = symbols_.current();
    if (is_digit(symbol)) return number(part);
    if (is_letter(symbol)) {
      const char letter = lower(symbol);
      if (letters_.find(letter) == letters_.npos) return fail(letter_error_);
      symbols_.advance();
      part.letters.power(letter) = 1;
      return true;
    }
    if (!opens(symbol)) return fail_at_symbol();
    if (open_brackets_ == kDeepestBrackets) return fail(kTooDeep);
    symbols_.advance();
    ++open_brackets_;
    if (!sum(part)) return false;
    if (!closes(symbols_.current())) return fail_at_symbol();
    symbols_.advance();
    --open_brackets_;
    return true;
  }

  bool number(Product& part) {
    std::int64_t value = 0;
    for (; is_digit(symbols_.current()); symbols_.advance()) {
      value = value * 10 + (symbols_.current() - '0');
      if (value > kLargestNumber) return fail(kNumberTooBig);
    }
    part.number = value;
    return true;
  }

  // Takes a power after a factor: true with its exponent, or false with no power there or
  // with the error set for a power that is not 2 to 9.
  bool power(int& exponent) {
    exponent = read_power(symbols_);
    if (exponent == 1) return false;  // none written
    return exponent >= 2 || fail(kBadPower);
  }

  bool raise(Product& part, int exponent) {
    const std::int64_t base = part.number;
    for (int k = 1; k < exponent; ++k) {
      if (__builtin_mul_overflow(part.number, base, &part.number)) return fail(kNumberTooBig);
    }
    // The part is within the degree's cap (16) and the exponent at most 9: the powers stay
    // within their bytes, and each factor being of degree 1 or more, the cap bounds the
    // multiplicities too.
    for (std::uint8_t& power : part.letters.powers) {
      power = static_cast<std::uint8_t>(power * exponent);
    }
    for (LetterAnswerFactor& factor : part.factors) factor.multiplicity *= exponent;
    part.factors_degree *= exponent;
    if (part.degree() > kHighestAnswerDegree) return fail(kDegreeTooHigh);
    return true;
  }

  std::string_view typed_;
  Symbols symbols_;
  std::string_view letters_;  // the letters an answer may have
  int open_brackets_ = 0;     // how many brackets the current symbol is inside
  std::string error_;
  std::string_view letter_error_;
};

// The text with each product sign as "*", or nothing when it has none.
std::optional<std::string> with_asterisks(std::string_view typed) {
  std::optional<std::string> text;
  bool any = false;
  for (const std::string_view sign : kProductSigns) any = any || typed.find(sign) != typed.npos;
  if (!any) return text;
  for (std::size_t at = 0; at < typed.size();) {
    std::size_t length = 0;
    for (const std::string_view sign : kProductSigns) {
      if (typed.substr(at).starts_with(sign)) length = sign.size();
    }
    if (length == 0) {
      if (text) text->push_back(typed[at]);
      ++at;
      continue;
    }
    if (!text) text.emplace(typed.substr(0, at));
    text->push_back('*');
    at += length;
  }
  return text;
}

}  // namespace

LetterAnswerReading read_letter_answer(std::string_view typed, std::string_view letters) {
  if (typed.size() > kLongestLine) return {LetterAnswer{}, std::string(kTooLongRefusal)};
  return read_held_letter_answer(typed, letters);
}

LetterAnswerReading read_held_letter_answer(std::string_view typed, std::string_view letters) {
  if (const auto text = with_asterisks(typed)) {
    return AnswerParser(*text, letters, kLetterNotInProblem).read();
  }
  return AnswerParser(typed, letters, kLetterNotInProblem).read();
}

AnswerReading read_answer(std::string_view typed, bool letters) {
  if (typed.size() > kLongestLine) return {Answer{}, std::string(kTooLongRefusal)};
  return read_held_answer(typed, letters);
}

AnswerReading read_held_answer(std::string_view typed, bool letters) {
  const std::string_view error = letters ? kLetterNotInProblem : kOtherLetter;
  const auto text = with_asterisks(typed);
  LetterAnswerReading reading = AnswerParser(text ? *text : typed, "x", error).read();
  // In x alone: x once with all its powers first (it never splits, so its place does not
  // matter), then the other factors in the order typed.
  Answer answer{reading.answer.number, {}};
  const int x_power = reading.answer.letters.power('x');
  answer.factors.reserve(reading.answer.factors.size() + (x_power > 0 ? 1 : 0));
  if (x_power > 0) answer.factors.push_back(AnswerFactor{quadratic(0, 1, 0), x_power});
  for (const LetterAnswerFactor& factor : reading.answer.factors) {
    Polynomial in_x;
    in_x.coefficients.resize(static_cast<std::size_t>(total_degree(factor.polynomial)) + 1);
    for (const WholeTerm& term : factor.polynomial.terms) {
      in_x.coefficients[term.letters.power('x')] = term.coefficient;
    }
    answer.factors.push_back(AnswerFactor{std::move(in_x), factor.multiplicity});
  }
  return {std::move(answer), std::move(reading.error)};
}

std::optional<Polynomial> multiply_out(const Answer& answer) {
  // One allocation: the product grows within the room reserved for its degree.
  Polynomial product;
  std::size_t degree = 0;
  for (const AnswerFactor& factor : answer.factors) {
    degree += static_cast<std::size_t>(factor.multiplicity * plindor::degree(factor.polynomial));
  }
  product.coefficients.reserve(degree + 1);
  if (answer.number != 0) product.coefficients.push_back(answer.number);
  for (const AnswerFactor& factor : answer.factors) {
    for (int k = 0; k < factor.multiplicity; ++k) {
      if (!multiply_into(product, factor.polynomial)) return std::nullopt;
    }
  }
  return product;
}

std::optional<PolynomialInLetters> multiply_out(const LetterAnswer& answer) {
  std::optional<PolynomialInLetters> product = single_term(answer.number, answer.letters);
  for (const LetterAnswerFactor& factor : answer.factors) {
    for (int k = 0; k < factor.multiplicity && product; ++k) {
      product = multiply(*product, factor.polynomial);
    }
  }
  return product;
}

}  // namespace plindor
