#include "analysis/term_algebra.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/letter_reader.hpp"
#include "dialogue/expression_text.hpp"

namespace plindor {
namespace {

std::vector<Term> terms_of(const char* typed) { return read_letter_terms(typed).terms; }

// A term of one letter to a power the reader does not take, for the powers' own limit.
std::vector<Term> letter_to(char letter, int power, float number = 1) {
  Term term{number, {}};
  term.letters.power(letter) = static_cast<std::uint8_t>(power);
  return {term};
}

std::string text(const std::optional<std::vector<Term>>& terms) {
  return terms ? typed_form(*terms, "abcdefghijklmnopqrstuvwxyz") : "nothing";
}

TEST(TermAlgebra, ProductsAreGatheredInTheOrderTermsFirstCome) {
  const struct {
    const char* a;
    const char* b;
    const char* product;
  } cases[] = {
      {"x+1", "x-1", "xx-1"},
      {"x+y", "x+y", "xx+2xy+yy"},
      {"a-b", "a+b", "aa-bb"},
      {"2x-3", "3y+2", "6xy+4x-9y-6"},
      {"x+1", "xx-x+1", "x^3+1"},
      {"4096x+1", "4096x+1", "16777216xx+8192x+1"},
      {"4097x+1", "4097x+1", "nothing"},  // 4097² is beyond 2^24
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " times " + c.b);
    EXPECT_EQ(text(product(terms_of(c.a), terms_of(c.b))), c.product);
  }
}

TEST(TermAlgebra, LikeTermsAreAddedExactlyOrNotAtAll) {
  const struct {
    std::vector<float> numbers;  // each times xy
    const char* sum;
  } cases[] = {
      {{1, 0.5F, 0.25F}, "1.75xy"},
      {{16777215, 1, -1}, "16777215xy"},
      {{3, -3}, ""},
      // 8604096 - 2^-30 is no double: the sum would lose the small term.
      {{8604096, -0x1p-30F}, "nothing"},
  };
  for (const auto& c : cases) {
    std::vector<Term> terms;
    for (const float number : c.numbers) {
      Term term = terms_of("xy").front();
      term.number = number;
      terms.push_back(term);
    }
    EXPECT_EQ(text(gathered(terms)), c.sum) << c.sum;
  }
}

TEST(TermAlgebra, EachLettersPowerStopsAt255) {
  // The powers are added eight letters at a time: a carry out of any letter's power, first,
  // last or in the middle of the eight, is a power past 255, and none runs into its neighbour.
  const struct {
    char letter;
    int a;
    int b;
    bool kept;
  } cases[] = {
      {'a', 200, 55, true}, {'a', 200, 56, false}, {'g', 128, 127, true}, {'h', 128, 128, false},
      {'i', 255, 1, false}, {'p', 1, 254, true},   {'y', 255, 0, true},   {'z', 129, 127, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.letter) + "^" + std::to_string(c.a) + " times ^" +
                 std::to_string(c.b));
    const auto p = product(letter_to(c.letter, c.a), letter_to(c.letter, c.b));
    ASSERT_EQ(p.has_value(), c.kept);
    if (!c.kept) continue;
    ASSERT_EQ(p->size(), 1U);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      EXPECT_EQ(p->front().letters.power(letter), letter == c.letter ? c.a + c.b : 0) << letter;
    }
  }
  // Two letters side by side, each near the top: neither carries into the other.
  Term both{1, {}};
  both.letters.power('h') = 128;
  both.letters.power('i') = 127;
  const auto p = product({both}, {both});
  EXPECT_FALSE(p);
  both.letters.power('h') = 127;
  const auto q = product({both}, {both});
  ASSERT_TRUE(q);
  EXPECT_EQ(q->front().letters.power('h'), 254);
  EXPECT_EQ(q->front().letters.power('i'), 254);
  EXPECT_EQ(q->front().letters.power('g'), 0);
  EXPECT_EQ(q->front().letters.power('j'), 0);
}

TEST(TermAlgebra, SubstitutesEveryPowerOfTheLetter) {
  const struct {
    const char* terms;
    const char* group;
    const char* substituted;
  } cases[] = {
      {"aa-5a+6", "x+y", "xx+2xy+yy-5x-5y+6"},
      {"a-2", "x+y", "x+y-2"},
      {"a-1", "xx", "xx-1"},
      {"aa-5a+4", "xx", "x^4-5xx+4"},
      {"3aa", "2x", "12xx"},
      {"a^3+1", "x-1", "x^3-3xx+3x"},       // the constant's 1 and -1 gathered away
      {"aa+b", "xy", "xxyy+b"},              // another letter is left as it is
      {"aa", "4097x", "nothing"},            // a step's number beyond 2^24
      {"aa", "4097x-1", "nothing"},
      {"a", "4097x", "4097x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.terms) + " with a = " + c.group);
    EXPECT_EQ(text(substituted(terms_of(c.terms), 'a', terms_of(c.group))), c.substituted);
  }
}

TEST(TermAlgebra, InPlaceTheSumsAreThoseGatheredAndMultipliedOut) {
  const struct {
    const char* sum;
    const char* addend;
    const char* added;  // "nothing" where the sums cannot be added exactly
  } additions[] = {
      {"x+2y", "-x+y", "3y"},  // x comes to 0 and leaves no term
      {"xx-1", "2x+1", "xx+2x"},
      {"16777215x", "x", "16777216x"},
      {"16777216x", "x", "nothing"},  // beyond 2^24
  };
  for (const auto& c : additions) {
    SCOPED_TRACE(std::string(c.sum) + " plus " + c.addend);
    std::vector<Term> sum = terms_of(c.sum);
    std::vector<Term> both = sum;
    for (const Term& t : terms_of(c.addend)) both.push_back(t);
    const bool added = add_gathered(sum, terms_of(c.addend));
    EXPECT_EQ(added ? text(sum) : "nothing", c.added);
    EXPECT_EQ(text(gathered(both)), c.added);
  }
  const struct {
    const char* sum;
    const char* term;
    const char* product;
  } products[] = {
      {"x+1", "2y", "2xy+2y"},
      {"x+1", "0", ""},
      {"4096x+1", "4096", "16777216x+4096"},
      {"4097x+1", "4096", "nothing"},  // 4097·4096 is beyond 2^24
  };
  for (const auto& c : products) {
    SCOPED_TRACE(std::string(c.sum) + " times " + c.term);
    std::vector<Term> sum = terms_of(c.sum);
    const Term term = terms_of(c.term).empty() ? Term{0, {}} : terms_of(c.term).front();
    const bool multiplied = multiply_by_term(sum, term);
    EXPECT_EQ(multiplied ? text(sum) : "nothing", c.product);
    EXPECT_EQ(text(product(terms_of(c.sum), {term})), c.product);
  }
}

TEST(LetterReader, GathersLikeTermsOnlyWhenAsked) {
  const struct {
    const char* typed;
    const char* gathered;  // nullptr for a line refused
    const char* letter_order;
  } cases[] = {
      {"aa-2a-3a+6", "aa-5a+6", "a"},
      {"a-a+b+2a", "2a+b", "ab"},   // a comes to 0 and back, in its first place
      {"a+b-a+1", "b+1", "b"},      // a letter whose terms come to 0 has no place
      {"a-a", nullptr, nullptr},
      {"16777216a+a", nullptr, nullptr},  // beyond 2^24
      {"16777216a-0.5a", nullptr, nullptr},  // no float
      // 16777216 + 2^-30 is no double: the sum would lose the small term.
      {"16777216a+0.000000000931322574615478515625a", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(read_letter_terms(c.typed).refusal, "error 同類項がある。");
    const LetterReading reading = read_letter_terms(c.typed, LikeTerms::gathered);
    if (c.gathered == nullptr) {
      EXPECT_FALSE(reading.refusal.empty());
    } else {
      ASSERT_TRUE(reading.refusal.empty()) << reading.refusal;
      EXPECT_EQ(typed_form(reading.terms, reading.letter_order), c.gathered);
      EXPECT_EQ(reading.letter_order, c.letter_order);
    }
  }
}

TEST(LetterReader, LinesPlainlyInXAreThoseReadWithNothingBeyondX) {
  const struct {
    const char* typed;
    bool plainly;
  } cases[] = {
      {"xx-5x-6", true}, {"xx-1", true},       {"0.5xx+x", true},  {"x2", true},
      {"xxx+1", false},  {"x^3", false},       {"x*x*x", false},   {"x x x", false},
      {"ax+1", false},   {"XX-1", false},      {"ｘｘ－１", false}, {"(x+1)^2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(plainly_in_x(c.typed), c.plainly);
    // A line taken as plainly in x is one the reader of other letters sees nothing beyond x in.
    if (c.plainly) {
      EXPECT_FALSE(read_letter_terms(c.typed).beyond_x);
    }
  }
}

}  // namespace
}  // namespace plindor
