#include "analysis/group_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "analysis/bracket_reader.hpp"
#include "analysis/letter_reader.hpp"
#include "analysis/symbols.hpp"
#include "dialogue/expression_text.hpp"

namespace plindor {
namespace {

bool same_terms(const std::vector<Term>& a, const std::vector<Term>& b) {
  return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&](const Term& t) {
           return std::find(b.begin(), b.end(), t) != b.end();
         });
}

std::vector<Term> negated(std::vector<Term> terms) {
  for (Term& t : terms) t.number = -t.number;
  return terms;
}

// A bracket's terms as the new letter or its negative (y-x for the group x-y), and beside it
// the bracket's number when the group is the terms with letters alone ((x+y+2) for x+y);
// nothing for other terms.
std::optional<std::vector<Term>> bracket_in_letter(const std::vector<Term>& terms,
                                                   const std::vector<Term>& group, char letter) {
  std::vector<Term> in_letter(1);
  in_letter.front().letters.power(letter) = 1;
  if (same_terms(terms, group)) {
    in_letter.front().number = 1;
    return in_letter;
  }
  if (same_terms(negated(terms), group)) {
    in_letter.front().number = -1;
    return in_letter;
  }
  std::vector<Term> with_letters;
  for (const Term& t : terms) {
    (t.letters.empty() ? in_letter : with_letters).push_back(t);
  }
  if (same_terms(with_letters, group)) {
    in_letter.front().number = 1;
  } else if (same_terms(negated(std::move(with_letters)), group)) {
    in_letter.front().number = -1;
  } else {
    return std::nullopt;
  }
  return in_letter;
}

}  // namespace

std::optional<GroupReading> read_repeated_group(std::string_view typed) {
  if (!has_opening_bracket(typed)) return std::nullopt;
  constexpr std::size_t kSame = static_cast<std::size_t>(-1);
  // Each bracket's inside and where the bracket stands in the line; room for the few of a line.
  struct Bracketed {
    std::string_view inside;
    std::size_t start;
    std::size_t end;
    // Where its terms are kept among those that are not the first's; kSame for the first's.
    std::size_t differing = kSame;
  };
  std::vector<Bracketed> brackets;
  brackets.reserve(4);
  // The letters of the whole line, as they pass: one outside the brackets must not read as the
  // new letter.
  GroupReading reading;
  std::string& line_order = reading.letter_order;
  std::uint32_t seen = 0;
  const auto note_letter = [&](char c) {
    if (!is_letter(c)) return;
    const std::uint32_t bit = std::uint32_t{1} << (lower(c) - 'a');
    if ((seen & bit) == 0) line_order += lower(c);
    seen |= bit;
  };
  Symbols symbols(typed);
  while (symbols.current() != Symbols::kEnd) {
    if (symbols.current() == ')') return std::nullopt;
    if (symbols.current() != '(') {
      note_letter(symbols.current());
      symbols.advance();
      continue;
    }
    const std::size_t open = symbols.position();
    symbols.advance();
    const std::size_t inside = symbols.position();
    for (; symbols.current() != ')'; symbols.advance()) {
      if (symbols.current() == Symbols::kEnd || symbols.current() == '(') return std::nullopt;
      note_letter(symbols.current());
    }
    const std::string_view bracket_inside = typed.substr(inside, symbols.position() - inside);
    symbols.advance();
    brackets.push_back({bracket_inside, open, symbols.position()});
  }
  if (brackets.empty()) return std::nullopt;
  LetterReading group = read_letter_terms(brackets.front().inside);
  if (!group.refusal.empty() || group.terms.size() < 2) return std::nullopt;
  // The terms of the brackets that are not the first's: each must be the group, its negative
  // (y-x beside x-y), or either beside a number ((x+y)(x+y+2)-8).
  std::vector<std::vector<Term>> differing;
  for (std::size_t i = 1; i < brackets.size(); ++i) {
    // The same text reads as the same terms.
    if (brackets[i].inside == brackets.front().inside) continue;
    // A bracket the reader refuses (m-3-3 has like terms) holds no group, whatever it read first.
    LetterReading other = read_letter_terms(brackets[i].inside);
    if (!other.refusal.empty()) return std::nullopt;
    if (!same_terms(other.terms, group.terms)) {
      brackets[i].differing = differing.size();
      differing.push_back(std::move(other.terms));
    }
  }
  if (line_order.size() > kMostLetters) return std::nullopt;
  while ((seen >> (reading.letter - 'a') & 1) != 0) ++reading.letter;
  // The line with each bracket as the new letter.
  LetterReading expression;
  if (differing.empty()) {
    reading.group = std::move(group.terms);
    // Each bracket, and the blanks before what follows it, as the letter.
    std::string outside;
    std::size_t from = 0;
    for (const Bracketed& bracket : brackets) {
      outside.append(typed.substr(from, bracket.start - from));
      outside += static_cast<char>(reading.letter - 'a' + 'A');
      from = bracket.end;
    }
    outside.append(typed.substr(from));
    // Like terms of the group (-2(x+y)-3(x+y)) are gathered, as multiplying out would gather
    // them.
    expression = read_letter_terms(outside, LikeTerms::gathered);
  } else {
    const bool negatives_only =
        std::all_of(differing.begin(), differing.end(), [&](const std::vector<Term>& terms) {
          return same_terms(negated(terms), group.terms);
        });
    std::vector<Term> first_terms = group.terms;
    if (!negatives_only) {
      std::erase_if(group.terms, [](const Term& t) { return t.letters.empty(); });
      if (group.terms.size() < 2) return std::nullopt;
    }
    // Each bracket as ±letter + number, written in brackets and multiplied out with the rest.
    const std::string letter_text(1, reading.letter);
    std::string line;
    std::size_t from = 0;
    for (const Bracketed& bracket : brackets) {
      const std::vector<Term>& terms =
          bracket.differing == kSame ? first_terms : differing[bracket.differing];
      const auto as_letter = bracket_in_letter(terms, group.terms, reading.letter);
      if (!as_letter) return std::nullopt;
      line.append(typed.substr(from, bracket.start - from));
      line += '(';
      line += typed_form(*as_letter, letter_text);
      line += ')';
      from = bracket.end;
    }
    line.append(typed.substr(from));
    // Held to the terms and powers the reader of letters takes of a line: the new letter's
    // expression is worked and written as one.
    auto expanded = expand_brackets(line);
    if (!expanded || expanded->terms.size() > kMostTermsOfLetters ||
        std::any_of(expanded->terms.begin(), expanded->terms.end(),
                    [](const Term& t) { return t.letters.has_power_above(kHighestPower); })) {
      return std::nullopt;
    }
    expression.terms = std::move(expanded->terms);
    expression.letter_order = std::move(expanded->letter_order);
    reading.group = std::move(group.terms);
  }
  reading.group_order = std::move(group.letter_order);
  if (!expression.refusal.empty() || expression.terms.size() < 2 ||
      expression.letter_order.find(reading.letter) == std::string::npos) {
    return std::nullopt;
  }
  // A letter of the group outside its brackets ((x+1)^2-x-1) is no other letter beside the new
  // one: the expression in both would hide the group's factors. It may stand to the same power
  // in every term (y(x+y)^2+5y(x+y)+6y), a common factor that the steps take out first.
  bool group_letter_outside = false;
  for (const char letter : expression.letter_order) {
    if (reading.group_order.find(letter) == std::string::npos) continue;
    const std::uint8_t power = expression.terms.front().letters.power(letter);
    const bool in_every_term = std::all_of(
        expression.terms.begin(), expression.terms.end(),
        [&](const Term& t) { return t.letters.power(letter) == power; });
    if (!in_every_term) return std::nullopt;
    group_letter_outside = true;
  }
  if (group_letter_outside) {
    // The group's letters in the group's order, where the first of them comes in the line: the
    // brackets put back are written in it (xx+2xy+yy+1 for y(x+y)^2+y, not xx+2yx+yy+1).
    std::string order;
    for (const char c : line_order) {
      if (reading.group_order.find(c) == std::string::npos) {
        order += c;
      } else if (order.find(reading.group_order.front()) == std::string::npos) {
        order += reading.group_order;
      }
    }
    line_order = std::move(order);
  }
  // Counted in the terms read, where like terms are gathered: 3(a-1)-(a-1) is one term.
  const auto in_letter = std::count_if(
      expression.terms.begin(), expression.terms.end(),
      [&](const Term& t) { return t.letters.power(reading.letter) != 0; });
  const bool repeats = in_letter > 1 ||
                       std::any_of(expression.terms.begin(), expression.terms.end(),
                                   [&](const Term& t) { return t.letters.power(reading.letter) > 1; });
  if (!repeats) return std::nullopt;
  reading.terms = std::move(expression.terms);
  reading.expression_order = std::move(expression.letter_order);
  return reading;
}

}  // namespace plindor
