#include "analysis/symbols.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

// The symbols of a text, as the readers see them.
std::string symbols_of(std::string_view text) {
  std::string seen;
  for (Symbols symbols(text); symbols.current() != Symbols::kEnd; symbols.advance()) {
    seen += symbols.current();
  }
  return seen;
}

TEST(Symbols, EveryTypedMinusIsAMinus) {
  const char* const minus_signs[] = {
      "-",       "\uFF0D", "\u2212", "\u30FC", "\uFF70", "\u2010", "\u2011",
      "\u2012", "\u2013", "\u2014", "\u2015", "\uFE63",
  };
  for (const char* minus : minus_signs) {
    SCOPED_TRACE(minus);
    EXPECT_EQ(symbols_of(std::string("x") + minus + "6"), "x-6");
    const std::string typed = std::string("x²") + minus + "5x+6";
    EXPECT_EQ(testing::answer_of(testing::run_pass_on(typed).screen), "(x-2)(x-3)");
  }
}

TEST(Symbols, NeighboursOfTheMinusSignsAreNoSigns) {
  // U+2016 (‖), U+2213 (∓), U+30FB (・), U+FF71 (ｱ), U+FE62 (﹢, no plus here) and U+2009
  // (a thin space) stand next to the minus signs in their tables.
  for (const char* other : {"\u2016", "\u2213", "\u30FB", "\uFF71", "\uFE62", "\u2009"}) {
    SCOPED_TRACE(other);
    // An unknown character is walked a byte at a time.
    EXPECT_EQ(symbols_of(std::string("x") + other + "6"), "x\x7F\x7F\x7F" "6");
  }
}

TEST(Symbols, RaisedDigitsArePowers) {
  const struct {
    const char* typed;
    int power;
  } cases[] = {
      {"", 1},         {"^2", 2},      {"²", 2},     {"³", 3},         {"\u2074", 4},
      {"\u2079", 9},   {"^", 0},       {"^1", 0},    {"\u00B9", 0},    {"\u2070", 0},
      {"^10", kPowerAboveNine},        {"\u00B9\u2070", kPowerAboveNine},
      {"^09", kPowerWithLeadingZero},  {"\u2070\u2079", kPowerWithLeadingZero},
      {"²3", 2},  // a raised digit and a digit on the line are no one power
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Symbols symbols(c.typed);
    EXPECT_EQ(read_power(symbols), c.power);
  }
  // Each raised digit is one symbol, past which the walk goes on.
  EXPECT_EQ(symbols_of("x\u2074-1").size(), 4U);
}

TEST(Symbols, TheEchoKeepsTheMinusAsTyped) {
  const auto pass = testing::run_pass_on("xx\u22129");
  EXPECT_EQ(testing::last_line(pass.screen), "xx\u22129 = (x+ 3)(x-3)");
}

}  // namespace
}  // namespace plindor
