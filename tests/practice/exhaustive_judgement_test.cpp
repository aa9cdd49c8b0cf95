// The judgement and its diagnosis against an oracle of its own, for every product k(ax+b)(cx+d) with k from -5
// to 5 (not 0), a and c from 1 to 4, b and d from -9 to 9, typed in its finished forms, its
// unfinished forms and near misses. The oracle shares nothing with the checker: it knows what
// each typed form means because it wrote it, compares both sides at six whole numbers, and
// finds what still splits by searching the rational roots p/q (p dividing the constant, q the
// leading coefficient).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "practice/judgement.hpp"

namespace plindor {
namespace {

using Coefficients = std::vector<std::int64_t>;  // coefficients[k] is that of x^k

// px+q.
struct Linear {
  std::int64_t p, q;
  Linear negated() const { return {-p, -q}; }
  friend bool operator==(const Linear&, const Linear&) = default;
};

// A typed answer and what it means: the number times the factors.
struct Form {
  std::string typed;
  std::int64_t number;
  std::vector<Coefficients> factors;
};

std::int64_t value_at(const Coefficients& polynomial, std::int64_t x) {
  std::int64_t value = 0;
  for (auto k = polynomial.size(); k-- > 0;) value = value * x + polynomial[k];
  return value;
}

Coefficients product(const Coefficients& left, const Coefficients& right) {
  Coefficients result(left.size() + right.size() - 1);
  for (std::size_t i = 0; i < left.size(); ++i) {
    for (std::size_t j = 0; j < right.size(); ++j) result[i + j] += left[i] * right[j];
  }
  while (!result.empty() && result.back() == 0) result.pop_back();
  return result;
}

std::int64_t common_factor(const Coefficients& polynomial) {
  std::int64_t divisor = 0;
  for (const std::int64_t c : polynomial) divisor = std::gcd(divisor, c);
  return divisor;
}

// A quadratic (with whole coefficients, of content 1 or not) splits when it has a rational
// root p/q in lowest terms, for which q divides the leading coefficient and p the constant.
bool has_rational_root(const Coefficients& polynomial) {
  if (polynomial.size() != 3) return false;
  const std::int64_t constant = polynomial[0], leading = polynomial[2];
  if (constant == 0) return true;
  for (std::int64_t p = 1; p <= std::abs(constant); ++p) {
    if (constant % p != 0) continue;
    for (std::int64_t q = 1; q <= std::abs(leading); ++q) {
      if (leading % q != 0) continue;
      for (const std::int64_t signed_p : {p, -p}) {
        // q²·f(p/q) = a·p² + b·p·q + c·q².
        if (leading * signed_p * signed_p + polynomial[1] * signed_p * q + constant * q * q == 0)
          return true;
      }
    }
  }
  return false;
}

// What the judgement must be, worked out from the meaning of the form.
Judgement expected(const Coefficients& problem, const Form& form) {
  bool equal = true;
  for (const std::int64_t x : {-2, -1, 0, 1, 2, 3}) {
    std::int64_t value = form.number;
    for (const Coefficients& factor : form.factors) value *= value_at(factor, x);
    equal = equal && value == value_at(problem, x);
  }
  if (!equal) {
    Coefficients expansion{form.number};
    for (const Coefficients& factor : form.factors) expansion = product(expansion, factor);
    if (form.number == 0) expansion.clear();
    return {Verdict::not_equal, "    展開すると " + typed_form(Polynomial{expansion}) +
                                    " になり，問題の式と違います。"};
  }
  const std::int64_t whole = common_factor(problem);
  if (std::abs(form.number) != whole) {
    return {Verdict::unfinished, "    まだ因数分解できます。数の共通因数 " +
                                     std::to_string(whole / std::abs(form.number)) +
                                     " がくくり出せます。"};
  }
  for (const Coefficients& factor : form.factors) {
    if (has_rational_root(factor)) {
      return {Verdict::unfinished, "    まだ因数分解できます。" + typed_form(Polynomial{factor}) +
                                       " はさらに因数分解できます。"};
    }
  }
  return {Verdict::right, "    正解です。"};
}

Coefficients scaled(Coefficients polynomial, std::int64_t k) {
  for (std::int64_t& c : polynomial) c *= k;
  while (!polynomial.empty() && polynomial.back() == 0) polynomial.pop_back();
  return polynomial;
}

// The polynomial without its common factor, its leading coefficient positive.
Coefficients primitive_of(const Coefficients& polynomial) {
  if (polynomial.empty()) return polynomial;
  const std::int64_t divisor = common_factor(polynomial);
  Coefficients primitive = polynomial;
  for (std::int64_t& c : primitive) c /= polynomial.back() < 0 ? -divisor : divisor;
  return primitive;
}

std::int64_t whole_root(std::int64_t n) {
  for (std::int64_t root = 0; root * root <= n; ++root) {
    if (root * root == n) return root;
  }
  return -1;
}

// (ux)²-v², v not 0, for a primitive polynomial.
bool difference_of_squares(const Coefficients& p) {
  return p.size() == 3 && p[1] == 0 && whole_root(p[2]) > 0 && whole_root(-p[0]) > 0;
}

// (ux+v)², v not 0, for a primitive polynomial.
bool square(const Coefficients& p) {
  if (p.size() != 3) return false;
  const std::int64_t u = whole_root(p[2]), v = whole_root(p[0]);
  return u > 0 && v > 0 && std::abs(p[1]) == 2 * u * v;
}

// The form's brackets px+q with their common factors and signs out, when it has two of
// degree 1 and no other.
std::optional<std::array<Linear, 2>> brackets_of(const Form& form) {
  if (form.factors.size() != 2) return std::nullopt;
  std::array<Linear, 2> brackets{};
  for (std::size_t i = 0; i < 2; ++i) {
    const Coefficients& f = form.factors[i];
    if (f.size() != 2) return std::nullopt;
    const std::int64_t divisor = std::gcd(f[0], f[1]) * (f[1] < 0 ? -1 : 1);
    brackets[i] = {f[1] / divisor, f[0] / divisor};
  }
  return brackets;
}

// Why the diagnosis printed for the form is false of it, or nothing when it is true: every
// number in its text is worked out again from what the form means.
std::optional<std::string> falsehood(const Coefficients& problem, const Form& form,
                                     const std::string& diagnosis, bool cross_method) {
  static const std::regex kPattern0("    符号が全体で逆です。-1 をかけた式になっています。");
  static const std::regex kPattern1("    数の共通因数 (-?[0-9]+) が抜けています。");
  static const std::regex kPattern2("    全体が (-?[0-9]+) 倍になっています。");
  static const std::regex kPattern3("    aa-bb=\\(a\\+b\\)\\(a-b\\) の形です。");
  static const std::regex kPattern4("    aa\\+2ab\\+bb=\\(a\\+b\\)\\^2 の形です。");
  static const std::regex kPattern5("    (-?[0-9]+) と (-?[0-9]+) の積は (-?[0-9]+) で合っていますが，和は (-?[0-9]+) "
              "で，(-?[0-9]+) ではありません。");
  static const std::regex kPattern6("    (-?[0-9]+) と (-?[0-9]+) の和は (-?[0-9]+) で合っていますが，積は (-?[0-9]+) "
              "で，(-?[0-9]+) ではありません。");
  static const std::regex kPattern7("    (-?[0-9]+) と (-?[0-9]+) の積は (-?[0-9]+)，和は (-?[0-9]+) です。積が "
              "(-?[0-9]+)，和が (-?[0-9]+) になる２数を探します。");
  static const std::regex kPattern8("    x の係数の積は (-?[0-9]+) で，(-?[0-9]+) ではありません。");
  static const std::regex kPattern9("    数の積は (-?[0-9]+) で，(-?[0-9]+) ではありません。");
  static const std::regex kPattern10("    たすき掛けの ad\\+bc は (-?[0-9]+) で，(-?[0-9]+) ではありません。");
  Coefficients expansion{form.number};
  for (const Coefficients& factor : form.factors) expansion = product(expansion, factor);
  if (form.number == 0) expansion.clear();
  const Coefficients wanted = primitive_of(problem), got = primitive_of(expansion);
  const auto brackets = brackets_of(form);
  const bool unit = expansion == scaled(problem, -1);
  if (unit && diagnosis != "    符号が全体で逆です。-1 をかけた式になっています。")
    return "the sign of the whole not named";
  if (diagnosis.empty()) return std::nullopt;
  std::smatch m;
  const auto number = [&](std::size_t i) { return std::stoll(m[i].str()); };
  const auto matches = [&](const std::regex& pattern) {
    return std::regex_match(diagnosis, m, pattern);
  };
  const auto holds = [](bool statement) {
    return statement ? std::nullopt : std::optional<std::string>("false");
  };
  // The brackets in either order: the reader puts x before the others.
  const auto monic_pair = [&](std::int64_t r, std::int64_t s) {
    if (!brackets || wanted.size() != 3 || wanted[2] != 1) return false;
    const auto [first, second] = *brackets;
    return (first == Linear{1, r} && second == Linear{1, s}) ||
           (first == Linear{1, s} && second == Linear{1, r});
  };
  if (matches(kPattern0)) return holds(unit);
  if (matches(kPattern1)) {
    const std::int64_t k = number(1);
    return holds(std::abs(k) > 1 && scaled(expansion, k) == problem);
  }
  if (matches(kPattern2)) {
    const std::int64_t k = number(1);
    return holds(std::abs(k) > 1 && expansion == scaled(problem, k));
  }
  if (matches(kPattern3)) {
    return holds(difference_of_squares(wanted) && square(got));
  }
  if (matches(kPattern4)) {
    return holds(square(wanted) && difference_of_squares(got));
  }
  if (matches(kPattern5)) {
    const std::int64_t r = number(1), s = number(2);
    return holds(monic_pair(r, s) && r * s == number(3) && number(3) == wanted[0] &&
                 r + s == number(4) && number(5) == wanted[1] && number(4) != number(5));
  }
  if (matches(kPattern6)) {
    const std::int64_t r = number(1), s = number(2);
    return holds(monic_pair(r, s) && r + s == number(3) && number(3) == wanted[1] &&
                 r * s == number(4) && number(5) == wanted[0] && number(4) != number(5));
  }
  if (matches(kPattern7)) {
    const std::int64_t r = number(1), s = number(2);
    return holds(monic_pair(r, s) && r * s == number(3) && r + s == number(4) &&
                 number(5) == wanted[0] && number(6) == wanted[1] && number(3) != number(5) &&
                 number(4) != number(6));
  }
  // The cross method's terms: the brackets as typed, against the problem divided by the
  // answer's number.
  if (!cross_method || form.factors.size() != 2 || form.number == 0 ||
      common_factor(problem) % form.number != 0) {
    return "a diagnosis without its case";
  }
  const Coefficients target{problem[0] / form.number, problem[1] / form.number,
                            problem[2] / form.number};
  for (const Coefficients& f : form.factors) {
    if (f.size() != 2 || f[1] < 0 || std::gcd(f[0], f[1]) != 1) return "not as typed";
  }
  const std::int64_t p = form.factors[0][1], q = form.factors[0][0];
  const std::int64_t r = form.factors[1][1], s = form.factors[1][0];
  if (matches(kPattern8)) {
    return holds(p * r == number(1) && number(2) == target[2] && number(1) != number(2));
  }
  if (matches(kPattern9)) {
    return holds(p * r == target[2] && q * s == number(1) && number(2) == target[0] &&
                 number(1) != number(2));
  }
  if (matches(kPattern10)) {
    return holds(p * r == target[2] && q * s == target[0] && p * s + q * r == number(1) &&
                 number(2) == target[1] && number(1) != number(2));
  }
  return "an unknown diagnosis";
}

enum class Style { plain, constant_first, drill };

std::string coefficient_text(std::int64_t c) {
  if (c == 1) return "";
  if (c == -1) return "-";
  return std::to_string(c);
}

// px+q as typed: "2x-1", "-1+2x" with the constant first, "x+ 3" and " 2x-1" as the drill
// writes its brackets.
std::string linear_text(Linear f, Style style) {
  if (f.q == 0) return coefficient_text(f.p) + "x";
  if (style == Style::constant_first) {
    return std::to_string(f.q) + (f.p > 0 ? "+" : "-") + coefficient_text(std::abs(f.p)) + "x";
  }
  if (style == Style::drill) {
    return (f.p == 1 ? "" : " " + std::to_string(f.p)) + "x" +
           (f.q > 0 ? "+ " + std::to_string(f.q) : std::to_string(f.q));
  }
  return coefficient_text(f.p) + "x" + (f.q > 0 ? "+" : "") + std::to_string(f.q);
}

std::string factor_text(Linear f, Style style) {
  if (f == Linear{1, 0}) return "x";
  return "(" + linear_text(f, style) + ")";
}

std::string number_text(std::int64_t number, Style style) {
  if (style == Style::drill && number > 1) return " " + std::to_string(number);
  return coefficient_text(number);
}

Coefficients coefficients_of(Linear f) {
  return f.p == 0 ? Coefficients{f.q} : Coefficients{f.q, f.p};
}

// A bracket holding px alone, as "(-5x)", reads as the product of the number p and x.
void add_factor(Form& form, Linear f) {
  if (f.q == 0) {
    form.number *= f.p;
    form.factors.push_back({0, 1});
  } else {
    form.factors.push_back(coefficients_of(f));
  }
}

Form linear_form(std::int64_t number, Linear first, Linear second, Style style = Style::plain,
                 const std::string& between = "") {
  Form form{number_text(number, style) + (number == 1 || number == -1 ? "" : between) +
                factor_text(first, style) + between + factor_text(second, style),
            number,
            {}};
  add_factor(form, first);
  add_factor(form, second);
  return form;
}

// Each ASCII character as its full-width form, blanks as ideographic spaces.
std::string full_width(const std::string& text) {
  std::string wide;
  for (const char c : text) {
    if (c == ' ') {
      wide += "\u3000";
    } else if (c < 0x60) {
      wide += {'\xEF', '\xBC', static_cast<char>(0x81 + (c - 0x21))};
    } else {
      wide += {'\xEF', '\xBD', static_cast<char>(0x80 + (c - 0x60))};
    }
  }
  return wide;
}

Linear primitive(Linear f, std::int64_t& taken_out) {
  const std::int64_t divisor = std::gcd(f.p, f.q);
  taken_out *= divisor;
  return {f.p / divisor, f.q / divisor};
}

std::int64_t smallest_prime_factor(std::int64_t n) {
  for (std::int64_t p = 2;; ++p) {
    if (n % p == 0) return p;
  }
}

// The forms of one product: what they are supposed to be is checked against the oracle too,
// so that a wrongly built form cannot pass for the checker's fault or hide one.
struct Forms {
  std::vector<Form> finished, unfinished, near_misses;
};

Forms forms_of(std::int64_t k, Linear first_typed, Linear second_typed) {
  std::int64_t K = k;
  const Linear P = primitive(first_typed, K), Q = primitive(second_typed, K);
  Forms forms;
  auto& finished = forms.finished;
  finished.push_back(linear_form(K, P, Q));
  finished.push_back(linear_form(K, Q, P));
  finished.push_back(linear_form(-K, P.negated(), Q));
  finished.push_back(linear_form(-K, P, Q.negated()));
  finished.push_back(linear_form(K, P.negated(), Q.negated()));
  finished.push_back(linear_form(K, P, Q, Style::constant_first));
  finished.push_back(linear_form(-K, Q.negated(), P, Style::constant_first));
  finished.push_back(linear_form(K, P, Q, Style::plain, "*"));
  finished.push_back(linear_form(K, Q, P, Style::drill));
  Form wide = linear_form(K, P, Q);
  wide.typed = full_width(wide.typed);
  finished.push_back(wide);
  Form number_last = linear_form(1, P, Q, Style::plain, "*");
  number_last.typed += "*(" + std::to_string(K) + ")";
  number_last.number = K;
  finished.push_back(number_last);
  // As typed on a Japanese keyboard, as an equation, and after the problem as the drill's
  // answer line has it.
  Form crossed = linear_form(K, P, Q, Style::plain, "×");
  finished.push_back(crossed);
  Form japanese = linear_form(K, P, Q, Style::plain, "*");
  japanese.typed = full_width(japanese.typed);
  for (std::size_t at; (at = japanese.typed.find("＊")) != std::string::npos;) {
    japanese.typed.replace(at, std::string_view("＊").size(), "・");
  }
  finished.push_back(japanese);
  Form equation = linear_form(K, Q, P);
  equation.typed += "=0";
  finished.push_back(equation);
  Form answer_line = linear_form(K, P, Q, Style::drill);
  answer_line.typed = typed_form(Polynomial{product({K}, product(coefficients_of(P),
                                                                 coefficients_of(Q)))}) +
                      " = " + answer_line.typed;
  finished.push_back(answer_line);
  if (P == Q || P == Q.negated()) {
    const std::int64_t number = P == Q ? K : -K;
    const std::string base = P == Linear{1, 0} ? "x" : "(" + linear_text(P, Style::plain) + ")";
    for (const char* power : {"^2", "²"}) {
      finished.push_back({coefficient_text(number) + base + power,
                          number,
                          {coefficients_of(P), coefficients_of(P)}});
    }
    if (P == Linear{1, 0}) {
      finished.push_back(
          {coefficient_text(number) + "xx", number, {coefficients_of(P), coefficients_of(P)}});
    }
  }

  auto& unfinished = forms.unfinished;
  const Coefficients inner = product(coefficients_of(P), coefficients_of(Q));
  const Coefficients problem = product({K}, inner);
  // A common factor left in a bracket (not in one holding px alone, which is a product).
  if (K != 1 && K != -1 && (P.q != 0 || Q.q != 0)) {
    const std::int64_t prime = smallest_prime_factor(std::abs(K));
    const Linear A = P.q != 0 ? P : Q, B = P.q != 0 ? Q : P;
    unfinished.push_back(linear_form(K / prime, {A.p * prime, A.q * prime}, B));
    unfinished.push_back(linear_form(1, B, {A.p * K, A.q * K}));
  }
  for (const char* square : {"xx", "x^2"}) {
    const std::string bracket = "(" + coefficient_text(inner[2]) + square +
                                (inner[1] >= 0 ? "+" : "") + std::to_string(inner[1]) + "x" +
                                (inner[0] >= 0 ? "+" : "") + std::to_string(inner[0]) + ")";
    unfinished.push_back({coefficient_text(K) + bracket, K, {inner}});
  }
  // The expanded form typed back; a single term (Kxx) reads as a product, and is finished.
  if (inner[0] == 0 && inner[1] == 0) {
    finished.push_back({typed_form(Polynomial{problem}), K, {{0, 1}, {0, 1}}});
  } else {
    unfinished.push_back({typed_form(Polynomial{problem}), 1, {problem}});
  }

  auto& near = forms.near_misses;
  near.push_back(linear_form(-K, P, Q));
  near.push_back(linear_form(K, {P.p, -P.q}, Q));
  near.push_back(linear_form(K, P, {Q.p, Q.q + 1}));
  near.push_back(linear_form(K, {P.p + 1, P.q}, Q));
  if (K + 1 != 0) near.push_back(linear_form(K + 1, P, Q));
  // The product as typed: finished or not, as its brackets have a common factor or not.
  near.push_back(linear_form(k, first_typed, second_typed));
  return forms;
}

TEST(ExhaustiveJudgement, EveryProductInEveryForm) {
  std::array<int, 5> verdicts{};
  int judged = 0, products = 0, mismatches = 0, finished = 0, unfinished = 0, near_misses = 0;
  int diagnosed = 0, false_diagnoses = 0;
  const auto check = [&](const Coefficients& problem, const Form& form) {
    const Judgement expectation = expected(problem, form);
    // With and without the cross method by turns, whose diagnoses differ.
    const bool cross_method = problem[2] % 2 == 0;
    const Judgement judgement =
        judge_answer(Polynomial{problem}, form.typed, {.cross_method = cross_method});
    ++judged;
    ++verdicts[static_cast<std::size_t>(judgement.verdict)];
    if ((judgement.verdict != expectation.verdict || judgement.line != expectation.line) &&
        ++mismatches <= 20) {
      ADD_FAILURE() << "problem " << typed_form(Polynomial{problem}) << ", typed \"" << form.typed
                    << "\": got \"" << judgement.line << "\", expected \"" << expectation.line
                    << "\"";
    }
    diagnosed += !judgement.diagnosis.empty();
    const auto wrong =
        judgement.verdict == Verdict::not_equal
            ? falsehood(problem, form, judgement.diagnosis, cross_method)
            : (judgement.diagnosis.empty() ? std::nullopt
                                           : std::optional<std::string>("not unequal"));
    if (wrong && ++false_diagnoses <= 20) {
      ADD_FAILURE() << "problem " << typed_form(Polynomial{problem}) << ", typed \"" << form.typed
                    << "\"" << (cross_method ? " with -t" : "") << ": " << *wrong << ": \""
                    << judgement.diagnosis << "\"";
    }
    return expectation.verdict;
  };
  for (std::int64_t k = -5; k <= 5; ++k) {
    if (k == 0) continue;
    for (std::int64_t a = 1; a <= 4; ++a) {
      for (std::int64_t c = 1; c <= 4; ++c) {
        for (std::int64_t b = -9; b <= 9; ++b) {
          for (std::int64_t d = -9; d <= 9; ++d) {
            ++products;
            const Coefficients problem = product({k}, product({b, a}, {d, c}));
            const Forms forms = forms_of(k, {a, b}, {c, d});
            finished += static_cast<int>(forms.finished.size());
            unfinished += static_cast<int>(forms.unfinished.size());
            near_misses += static_cast<int>(forms.near_misses.size());
            for (const Form& form : forms.finished) {
              if (check(problem, form) != Verdict::right)
                ADD_FAILURE() << "not a finished form: " << form.typed;
            }
            for (const Form& form : forms.unfinished) {
              if (check(problem, form) != Verdict::unfinished)
                ADD_FAILURE() << "not an unfinished form: " << form.typed;
            }
            for (const Form& form : forms.near_misses) check(problem, form);
            if (judge_answer(Polynomial{problem}, "できない").verdict != Verdict::factorises)
              ADD_FAILURE() << "できない for " << typed_form(Polynomial{problem});
            ++judged;
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_EQ(false_diagnoses, 0);
  EXPECT_GT(diagnosed, near_misses / 2);
  EXPECT_EQ(products, 10 * 4 * 4 * 19 * 19);
  EXPECT_EQ(judged, finished + unfinished + near_misses + products);
  std::printf(
      "%d products: %d finished forms, %d unfinished, %d near misses, %d 「できない」; "
      "judged %d right, %d not equal, %d unfinished, %d factorises, %d unreadable; "
      "%d diagnosed\n",
      products, finished, unfinished, near_misses, products, verdicts[0], verdicts[1], verdicts[2],
      verdicts[3] + products, verdicts[4], diagnosed);
}

// 「できない」 and the problem typed back, for every ax²+bx+c with a from -5 to 5 (not 0) and
// b and c from -9 to 9.
TEST(ExhaustiveJudgement, CannotIsRightExactlyWithoutAFactorisation) {
  int without = 0;
  for (std::int64_t a = -5; a <= 5; ++a) {
    for (std::int64_t b = -9; b <= 9; ++b) {
      for (std::int64_t c = -9; c <= 9; ++c) {
        if (a == 0) continue;
        const Coefficients problem{c, b, a};
        const std::int64_t whole = common_factor(problem);
        const bool factorises = whole != 1 || has_rational_root(problem);
        without += !factorises;
        const std::string typed = typed_form(Polynomial{problem});
        SCOPED_TRACE(typed);
        EXPECT_EQ(factorises_over_integers(Polynomial{problem}), factorises);
        EXPECT_EQ(judge_answer(Polynomial{problem}, "できない").verdict,
                  factorises ? Verdict::factorises : Verdict::right);
        // A single term reads as a product: the number and x twice.
        const Form typed_back =
            b == 0 && c == 0 ? Form{typed, a, {{0, 1}, {0, 1}}} : Form{typed, 1, {problem}};
        EXPECT_EQ(judge_answer(Polynomial{problem}, typed).line,
                  expected(problem, typed_back).line);
      }
    }
  }
  EXPECT_GT(without, 1000);
}

}  // namespace
}  // namespace plindor
