/*
 * Turns the result of a pass into the text of its answer. factorised_form starts with the common
 * factor kept in the working state, then writes brackets or sums as the answer's kind requires,
 * and write_answer prints that form after the typed expression. The helpers append to one string,
 * so the order of the calls is the order of the text. Sums that come more than once are joined
 * into a power through power_of_sum.
 */
#include "rules/answer_writer.hpp"

#include <algorithm>

#include "dialogue/expression_text.hpp"
#include "dialogue/line_text.hpp"
#include "dialogue/number_text.hpp"
#include "dialogue/term_writer.hpp"
#include "rules/cubes.hpp"

namespace plindor {
namespace {

// "(", the coefficient of the main letter (not written when 1), the main letter, the rest with
// its sign ("+" and its text when positive, its text otherwise), ")".
void append_bracket(std::string& W_str, const Bracket& bracket, const Letters& letters) {
  TermWriter writer(W_str);
  writer.start_term();
  writer.put('(');
  const float M2 = bracket.main;
  if (M2 != 1) writer.put_number(M2);
  writer.put(letters.main);
  if (bracket.rest.number > 0) writer.put('+');
  writer.put_coefficient(bracket.rest.number, bracket.rest.power, letters.second);
  writer.put(')');
}

// The common factor as it stands before the brackets: "-" for -1, nothing for 1.
void append_common_factor(std::string& W_str, const CommonFactor& factor,
                          std::string_view letter_order) {
  if (factor.number == -1) {
    W_str += '-';
  } else if (factor.number != 1) {
    append_number(W_str, factor.number);
  }
  // The letters follow whatever the number was, so a factor of 1 or -1 still shows its letters.
  append_monomial(W_str, factor.letters, letter_order);
}

// For (x+1)(x-1)(x+1) the powers are 2, 1 and 0: the first sum gets "^2", the second stands alone
// and the third is skipped.
void append_sums(std::string& W_str, const std::vector<std::vector<Term>>& factors,
                 std::string_view letter_order) {
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const int power = power_of_sum(factors, i);
    if (power == 0) continue;
    append_bracket_form(W_str, factors[i], letter_order);
    if (power > 1) W_str.append("^").append(std::to_string(power));
  }
}

// The numbers first: the factors of one product seldom differ only in their letters.
bool same_sum(const std::vector<Term>& sum, const std::vector<Term>& other) {
  // The sizes must agree first: the loop and std::equal below both read as many terms from other
  // as sum has.
  if (other.size() != sum.size()) return false;
  for (std::size_t k = 0; k < sum.size(); ++k) {
    if (other[k].number != sum[k].number) return false;
  }
  return std::equal(sum.begin(), sum.end(), other.begin());
}

}  // namespace

// The index must be below factors.size(). Terms are compared position by position, so the same
// terms in another order count as a different sum.
int power_of_sum(const std::vector<std::vector<Term>>& factors, std::size_t index) {
  const auto same = [&](const std::vector<Term>& other) { return same_sum(factors[index], other); };
  const auto sum = factors.begin() + static_cast<std::ptrdiff_t>(index);
  if (std::any_of(factors.begin(), sum, same)) return 0;
  return 1 + static_cast<int>(std::count_if(sum + 1, factors.end(), same));
}

// Compares each pair once; an empty product or a single sum gives true.
bool all_different(const std::vector<std::vector<Term>>& factors) {
  for (auto sum = factors.begin(); sum != factors.end(); ++sum) {
    for (auto other = sum + 1; other != factors.end(); ++other) {
      if (same_sum(*sum, *other)) return false;
    }
  }
  return true;
}

std::string common_factor_form(const CommonFactor& factor, std::string_view letter_order) {
  std::string W_str;
  append_common_factor(W_str, factor, letter_order);
  return W_str;
}

std::string sums_form(const std::vector<std::vector<Term>>& factors, std::string_view letter_order) {
  std::string W_str;
  append_sums(W_str, factors, letter_order);
  return W_str;
}

// A common factor of -1, or one of letters alone, is enough to make this false, since
// factorised_form would write it before the brackets.
bool written_as_its_sums(const WorkingState& state, const Factorisation& answer) {
  const auto plain = [](const Bracket& bracket) {
    return bracket.main == 1 && bracket.rest.number != 0;
  };
  return answer.kind == AnswerKind::two_brackets && state.common_factor.number == 1 &&
         state.common_factor.letters.empty() && plain(answer.first) && plain(answer.second);
}

// The common factor and the letters come from the state, not from the answer, so both must belong
// to the same pass.
std::string factorised_form(const WorkingState& state, const Factorisation& answer) {
  const Letters& letters = state.letters;
  std::string W_str;
  append_common_factor(W_str, state.common_factor, state.letter_order);
  switch (answer.kind) {
    case AnswerKind::letter_and_bracket:
      W_str += letters.main;
      append_bracket(W_str, answer.first, letters);
      break;
    case AnswerKind::two_brackets:
    case AnswerKind::cross_brackets:
      append_bracket(W_str, answer.first, letters);
      append_bracket(W_str, answer.second, letters);
      break;
    case AnswerKind::square:
      append_bracket(W_str, answer.first, letters);
      W_str += "^2";
      break;
    case AnswerKind::cube_brackets:
      append_bracket(W_str, answer.first, letters);
      W_str += '(';
      // The second factor is worked out from the first bracket; answer.second is not read for this
      // kind.
      append_typed_form(W_str, quadratic_terms(quadratic_of_cubes(answer.first), letters),
                        state.letter_order);
      W_str += ')';
      break;
    case AnswerKind::polynomial_factors:
      // A rest that is not empty is already the finished text of the product, so it goes in
      // without added brackets, unlike the rest of factor_and_rest.
      if (answer.rest.empty()) {
        append_sums(W_str, answer.factors, state.letter_order);
      } else {
        W_str += answer.rest;
      }
      break;
    case AnswerKind::factor_and_rest:
      W_str.append("(").append(answer.rest).append(")");
      break;
  }
  return W_str;
}

void write_answer(const WorkingState& state, const Factorisation& answer, Screen& screen) {
  screen.print(kAnswerHeading, LineEnd::ended);
  screen.print(state.typed, LineEnd::open);
  screen.print(" = ", LineEnd::open);
  if (answer.kind == AnswerKind::polynomial_factors && !answer.rest.empty()) {
    // The sums as the steps wrote them, printed where they stand rather than copied into a
    // text of their own.
    LineText line;
    // Must give the same text as the polynomial_factors case of factorised_form: the common
    // factor, then the rest.
    line.add(common_factor_form(state.common_factor, state.letter_order)).add(answer.rest);
    screen.print(line.text(), LineEnd::ended);
    return;
  }
  screen.print(factorised_form(state, answer), LineEnd::ended);
}

}  // namespace plindor
