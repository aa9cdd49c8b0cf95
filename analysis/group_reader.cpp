#include "analysis/group_reader.hpp"

#include <algorithm>
#include <array>

#include "analysis/letter_reader.hpp"
#include "analysis/symbols.hpp"

namespace plindor {
namespace {

bool same_terms(const std::vector<Term>& a, const std::vector<Term>& b) {
  return a.size() == b.size() && std::all_of(a.begin(), a.end(), [&](const Term& t) {
           return std::find(b.begin(), b.end(), t) != b.end();
         });
}

}  // namespace

std::optional<GroupReading> read_repeated_group(std::string_view typed) {
  if (!has_opening_bracket(typed)) return std::nullopt;
  // The brackets' insides, and the line outside them with a mark where each stood.
  std::vector<std::string_view> insides;
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  Symbols symbols(typed);
  while (symbols.current() != Symbols::kEnd) {
    if (symbols.current() == ')') return std::nullopt;
    if (symbols.current() != '(') {
      symbols.advance();
      continue;
    }
    const std::size_t open = symbols.position();
    symbols.advance();
    const std::size_t inside = symbols.position();
    for (; symbols.current() != ')'; symbols.advance()) {
      if (symbols.current() == Symbols::kEnd || symbols.current() == '(') return std::nullopt;
    }
    insides.push_back(typed.substr(inside, symbols.position() - inside));
    symbols.advance();
    spans.emplace_back(open, symbols.position());
  }
  if (insides.empty()) return std::nullopt;
  GroupReading reading;
  const LetterReading group = read_letter_terms(insides.front());
  if (!group.refusal.empty() || group.terms.size() < 2) return std::nullopt;
  for (std::size_t i = 1; i < insides.size(); ++i) {
    // A bracket the reader refuses (m-3-3 has like terms) holds no group, whatever it read first.
    const LetterReading other = read_letter_terms(insides[i]);
    if (!other.refusal.empty() || !same_terms(other.terms, group.terms)) return std::nullopt;
  }
  reading.group = group.terms;
  reading.group_order = group.letter_order;
  // Free in the whole line: a letter outside the brackets must not read as the new one.
  std::array<bool, 26> used{};
  for (Symbols all(typed); all.current() != Symbols::kEnd; all.advance()) {
    const char c = all.current();
    if (c >= 'a' && c <= 'z') used[static_cast<std::size_t>(c - 'a')] = true;
    if (c >= 'A' && c <= 'Z') used[static_cast<std::size_t>(c - 'A')] = true;
  }
  while (reading.letter <= 'z' && used[static_cast<std::size_t>(reading.letter - 'a')]) {
    ++reading.letter;
  }
  if (reading.letter > 'z') return std::nullopt;
  // The line with each bracket, and the blanks before what follows it, as the new letter.
  std::string outside;
  std::size_t from = 0;
  for (const auto& [start, end] : spans) {
    outside.append(typed.substr(from, start - from));
    outside += static_cast<char>(reading.letter - 'a' + 'A');
    from = end;
  }
  outside.append(typed.substr(from));
  const LetterReading expression = read_letter_terms(outside);
  if (!expression.refusal.empty() || expression.terms.size() < 2 ||
      expression.letter_order != std::string(1, reading.letter)) {
    return std::nullopt;
  }
  const bool repeats = insides.size() > 1 ||
                       std::any_of(expression.terms.begin(), expression.terms.end(),
                                   [&](const Term& t) { return t.letters.power(reading.letter) > 1; });
  if (!repeats) return std::nullopt;
  reading.terms = expression.terms;
  return reading;
}

}  // namespace plindor
