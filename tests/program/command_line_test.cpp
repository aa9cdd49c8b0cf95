// The options as the command line reads them, and what it refuses and why.
#include "program/command_line.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plindor {
namespace {

using Action = CommandLine::Action;

// A refused row still has its cross_method checked: `-t --help` ends in usage_error with the
// switch on, so the `-t` read before the refusal stays set in the result. Giving both spellings at
// once, as in `-t --tasukigake`, is accepted, unlike a repeated `--count`.
TEST(CommandLine, TheCrossMethodSwitch) {
  const struct {
    // The views point at string literals, which live as long as the program, so the table can hold
    // them without owning any text.
    std::vector<std::string_view> arguments;
    Action action;
    bool cross_method;
  } cases[] = {
      {{}, Action::drill, false},
      {{"--tasukigake"}, Action::drill, true},
      {{"-t"}, Action::drill, true},
      {{"-t", "--tasukigake"}, Action::drill, true},
      {{"--help"}, Action::help, false},
      {{"-t", "--help"}, Action::usage_error, true},
      {{"-t", "xx-5x-6"}, Action::usage_error, true},
      {{"--tasuki"}, Action::usage_error, false},
      {{"-T"}, Action::usage_error, false},
  };
  for (const auto& c : cases) {
    // The first row has no arguments, and element 0 of an empty vector must not be read; hence the
    // name "(none)".
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.options.cross_method, c.cross_method);
  }
  // The usage text must show both spellings side by side, so a switch renamed in the parser and
  // the table but not in the help fails here.
  EXPECT_NE(usage_text().find("-t, --tasukigake"), std::string_view::npos);
}

// The letters switch, alone, with the others in any order, and with them in one argument.
TEST(CommandLine, TheLettersSwitch) {
  // `-tl`, `-lt` and `-ptl` put several one-letter switches behind one dash and must give the same
  // result as the switches apart. `-ptl` sets the action and both options from a single argument.
  const struct {
    std::vector<std::string_view> arguments;
    Action action;
    bool cross_method;
    bool letters;
  } cases[] = {
      {{}, Action::drill, false, false},
      {{"--letters"}, Action::drill, false, true},
      {{"-l"}, Action::drill, false, true},
      {{"-t", "-l"}, Action::drill, true, true},
      {{"-tl"}, Action::drill, true, true},
      {{"-lt"}, Action::drill, true, true},
      {{"--letters", "--tasukigake"}, Action::drill, true, true},
      {{"-l", "--practice"}, Action::practice, false, true},
      {{"--practice", "-tl"}, Action::practice, true, true},
      {{"-ptl"}, Action::practice, true, true},
      {{"-p", "--count", "5", "-l"}, Action::practice, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    const CommandLine command = parse_command_line(c.arguments);
    // A row refused by mistake comes out as usage_error, and the streamed message then says which
    // argument the parser objected to.
    EXPECT_EQ(command.action, c.action) << command.error;
    EXPECT_EQ(command.options.cross_method, c.cross_method);
    EXPECT_EQ(command.options.letters, c.letters);
  }
  EXPECT_NE(usage_text().find("-l, --letters"), std::string_view::npos);
}

// A value may stand as the next argument or after `=`. In `--problems=-t` the text after `=` is a
// file name though it looks like a switch; the separate `-t` in that row is what turns the cross
// method on. Leading zeros are read as decimal, so `007` is 7.
TEST(PracticeOptions, WhatIsSet) {
  const struct {
    std::vector<std::string_view> arguments;
    // Rows without `--count` expect the default of 10. The values 1 and 100 are the ends of the
    // range, which BadOptionsAreNamed tries from outside with 0 and 101.
    int count;
    // Empty when no `--seed` is given, which must stay distinct from seed 0: the row `--seed 0`
    // expects a value that is present and zero.
    std::optional<std::uint32_t> seed;
    std::optional<std::string> file;
    bool cross_method;
  } cases[] = {
      {{"--practice"}, 10, std::nullopt, std::nullopt, false},
      {{"-p"}, 10, std::nullopt, std::nullopt, false},
      {{"-p", "-t"}, 10, std::nullopt, std::nullopt, true},
      {{"-pt"}, 10, std::nullopt, std::nullopt, true},
      {{"--tasukigake", "--practice"}, 10, std::nullopt, std::nullopt, true},
      {{"-p", "--count", "1"}, 1, std::nullopt, std::nullopt, false},
      {{"-p", "--count=100"}, 100, std::nullopt, std::nullopt, false},
      {{"--count", "007", "-p"}, 7, std::nullopt, std::nullopt, false},
      {{"-p", "--seed", "0"}, 10, 0u, std::nullopt, false},
      {{"-p", "--seed=999999", "--count", "3", "-t"}, 3, 999999u, std::nullopt, true},
      {{"-p", "--problems", "list.txt"}, 10, std::nullopt, "list.txt", false},
      {{"--problems=-t", "-p", "-t"}, 10, std::nullopt, "-t", true},
  };
  for (const auto& c : cases) {
    // No row here is empty, so back() needs no guard like the one in the tests of the switches.
    SCOPED_TRACE(std::string(c.arguments.back()));
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, Action::practice) << command.error;
    EXPECT_EQ(command.practice.count, c.count);
    EXPECT_EQ(command.practice.seed, c.seed);
    EXPECT_EQ(command.practice.problems_file, c.file);
    EXPECT_EQ(command.options.cross_method, c.cross_method);
    EXPECT_EQ(command.error, "");
  }
}

// In a cluster the message names the first letter, not the one that broke it: `-px` blames `-p`
// and `-tl1` blames `-t`. The escape byte in `--bogus\x1b[2J` comes back as `?`, so printing the
// message cannot send a control sequence to the terminal. A number of 23 digits gets the same
// range message as 101 rather than wrapping round to something valid.
TEST(PracticeOptions, BadOptionsAreNamed) {
  const struct {
    std::vector<std::string_view> arguments;
    // The bare message: run_program puts the program's name before it, and a newline and the usage
    // text after it.
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"-p", "-x"}, "unknown option '-x'"},
      {{"-p", "--practise"}, "unknown option '--practise'"},
      {{"--bogus=1"}, "unknown option '--bogus=1'"},
      {{"-p", "xx-5x-6"}, "unexpected argument 'xx-5x-6'"},
      {{"-"}, "unexpected argument '-'"},
      {{"-t1"}, "'-t' takes no argument"},
      {{"-px"}, "'-p' takes no argument"},
      {{"-tl1"}, "'-t' takes no argument"},
      {{"-lp=1"}, "'-l' takes no argument"},
      {{"--letters=yes"}, "'--letters' takes no argument"},
      {{"--tasukigake=yes"}, "'--tasukigake' takes no argument"},
      {{"--practice="}, "'--practice' takes no argument"},
      {{"-t", "--help"}, "'--help' stands alone"},
      {{"--version", "-p"}, "'--version' stands alone"},
      {{"-p", "--count"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count", "0"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count", "101"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count", "-5"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count", "+5"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count", "5x"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count="}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--count", "99999999999999999999999"}, "'--count' needs a number from 1 to 100"},
      {{"-p", "--seed"}, "'--seed' needs a whole number from 0 to 999999"},
      {{"-p", "--seed", "1000000"}, "'--seed' needs a whole number from 0 to 999999"},
      {{"-p", "--seed", "4.5"}, "'--seed' needs a whole number from 0 to 999999"},
      {{"-p", "--seed", " 5"}, "'--seed' needs a whole number from 0 to 999999"},
      {{"-p", "--problems"}, "'--problems' needs a file name"},
      {{"-p", "--problems="}, "'--problems' needs a file name"},
      {{"-p", "--count", "5", "--count", "6"}, "'--count' is given twice"},
      {{"-p", "--seed=1", "--seed=1"}, "'--seed' is given twice"},
      {{"--count", "5"}, "'--count' works only with --practice"},
      {{"-t", "--seed", "5"}, "'--seed' works only with --practice"},
      {{"--problems", "a.txt"}, "'--problems' works only with --practice"},
      {{"-p", "--problems", "a.txt", "--count", "5"},
       "'--count' sets a generated set, not a file's"},
      {{"-p", "--seed", "5", "--problems", "a.txt"}, "'--seed' sets a generated set, not a file's"},
      {{"--bogus\x1b[2J"}, "unknown option '--bogus?[2J'"},
      {{"--list"}, "'--list' works only with --practice"},
      {{"--list", "-t"}, "'--list' works only with --practice"},
      {{"--list=yes", "-p"}, "'--list' takes no argument"},
      {{"-p", "--list"}, "'--list' needs the set's number (--seed N) or a file (--problems FILE)"},
      {{"-p", "--list", "--count", "5"},
       "'--list' needs the set's number (--seed N) or a file (--problems FILE)"},
      {{"--kinds", "square"}, "'--kinds' works only with --practice"},
      {{"-p", "--problems", "a.txt", "--kinds", "square"},
       "'--kinds' sets a generated set, not a file's"},
      {{"-p", "--kinds"}, "'--kinds' needs kinds, comma-separated, as in square,sum-product"},
      {{"-p", "--kinds="}, "'--kinds' needs kinds, comma-separated, as in square,sum-product"},
      {{"-p", "--kinds", "square,"},
       "'--kinds' needs kinds, comma-separated, as in square,sum-product"},
      {{"-p", "--kinds", ",square"},
       "'--kinds' needs kinds, comma-separated, as in square,sum-product"},
      {{"-p", "--kinds", "x,,square"},
       "'--kinds' needs kinds, comma-separated, as in square,sum-product"},
      {{"-p", "--kinds", "squares"}, "unknown kind 'squares' in --kinds"},
      {{"-p", "--kinds", "square, x"}, "unknown kind ' x' in --kinds"},
      {{"-p", "--kinds", "Square"}, "unknown kind 'Square' in --kinds"},
      {{"-p", "--kinds", "x,square\x1b[2J"}, "unknown kind 'square?[2J' in --kinds"},
      {{"-p", "--kinds", "cross"}, "'--kinds cross' needs --tasukigake"},
      {{"-pl", "--kinds", "square,cross"}, "'--kinds cross' needs --tasukigake"},
      {{"-pt", "--kinds", "letter"}, "'--kinds letter' needs --letters"},
      {{"-p", "--kinds", "two-letters"}, "'--kinds two-letters' needs --letters"},
      {{"-p", "--kinds", "letter-factor"}, "'--kinds letter-factor' needs --letters"},
      {{"-p", "--kinds", "factor-alone"}, "'--kinds factor-alone' needs --letters"},
      {{"-pt", "--kinds", "substitution"}, "'--kinds substitution' needs --letters"},
      {{"-p", "--kinds", "square,grouping"}, "'--kinds grouping' needs --letters"},
      {{"-pt", "--kinds", "cubes"}, "'--kinds cubes' needs --letters"},
      {{"-p", "--kinds", "x", "--kinds", "x"}, "'--kinds' is given twice"},
  };
  for (const auto& c : cases) {
    // Traced by the message because many rows begin with the same `-p` and their first argument
    // would not tell them apart.
    SCOPED_TRACE(c.error);
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, Action::usage_error);
    EXPECT_EQ(command.error, c.error);
  }
}

// Every kind by its name, in any order and with the switch it needs wherever it stands.
TEST(PracticeOptions, TheKindsOfASet) {
  using enum ProblemKind;
  // The parser keeps the order typed and keeps repeats: `sum-product,none,sum-product` gives three
  // entries. Without `--kinds` the list is empty. That order makes no difference to the set is
  // settled later, and TheListOfChosenKinds in the program's tests checks it.
  const struct {
    std::vector<std::string_view> arguments;
    std::vector<ProblemKind> kinds;
  } cases[] = {
      {{"-p"}, {}},
      {{"-p", "--kinds", "common"}, {numeric_factor}},
      {{"-p", "--kinds=x"}, {common_x_factor}},
      {{"-p", "--kinds", "difference,square"}, {difference_of_squares, perfect_square}},
      {{"-p", "--kinds", "square,difference"}, {perfect_square, difference_of_squares}},
      {{"-p", "--kinds", "sum-product,none,sum-product"},
       {sum_and_product, no_factorisation, sum_and_product}},
      {{"-p", "--kinds", "cross", "-t"}, {cross_method}},
      {{"--kinds", "letter,two-letters", "-pl"}, {other_letter, two_letters}},
      {{"-ptl", "--seed", "5", "--kinds", "letter-factor,factor-alone,cross,common"},
       {letter_common_factor, common_factor_alone, cross_method, numeric_factor}},
      {{"-p", "--list", "--seed", "1", "--kinds", "square"}, {perfect_square}},
      {{"-pl", "--kinds", "grouping,substitution"}, {grouping, substitution}},
      {{"-lp", "--kinds", "cubes,common"}, {cubes, numeric_factor}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arguments.back()));
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, Action::practice) << command.error;
    EXPECT_EQ(command.practice.kinds, c.kinds);
  }
}

// Every kind has a name in a list, and every name its kind.
TEST(PracticeOptions, EveryKindByItsName) {
  // Runs over kEveryKind instead of a table, so a kind added there is covered at once: it needs a
  // name that the parser reads back and that both usage texts mention.
  for (const ProblemKind kind : kEveryKind) {
    // A named string, because `arguments` holds only a view of it and the view must stay valid
    // through the parse.
    const std::string name(kind_list_name(kind));
    SCOPED_TRACE(name);
    // `-ptl` turns both switches on, since `cross` is refused without `--tasukigake` and kinds
    // such as `letter` without `--letters`. With fewer switches the loop would run into those
    // refusals.
    std::vector<std::string_view> arguments{"-ptl", "--kinds", name};
    const CommandLine command = parse_command_line(arguments);
    EXPECT_EQ(command.error, "");
    // A vector of exactly one element, so a name that gives another kind, or more than one, fails.
    EXPECT_EQ(command.practice.kinds, std::vector{kind});
    EXPECT_NE(usage_text().find(name), std::string_view::npos);
    EXPECT_NE(usage_text(Language::japanese).find(name), std::string_view::npos);
  }
}

// `--list` needs something that fixes the problems in advance, a seed or a file, and each row here
// has one or the other. The rows also put `--list` before and after `--practice`, as the order
// must not matter.
TEST(PracticeOptions, TheListOfASetOrAFile) {
  const struct {
    std::vector<std::string_view> arguments;
    bool list;
  } cases[] = {
      {{"-p", "--seed", "4711"}, false},
      {{"-p", "--list", "--seed", "4711"}, true},
      {{"--list", "--seed=1", "--count=3", "-ptl"}, true},
      {{"--problems", "a.txt", "--list", "--practice"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.arguments.front()));
    const CommandLine command = parse_command_line(c.arguments);
    EXPECT_EQ(command.action, Action::practice) << command.error;
    // The first row checks that a seed by itself does not turn the list on.
    EXPECT_EQ(command.practice.list, c.list);
  }
}

TEST(PracticeOptions, TheUsageNamesThem) {
  // Options that take a value are looked up together with its placeholder, as in `--count N`, so
  // help that names the option but drops the value fails too.
  for (const char* option :
       {"-p, --practice", "--count N", "--seed N", "--kinds LIST", "--problems FILE", "--list"}) {
    SCOPED_TRACE(option);
    EXPECT_NE(usage_text().find(option), std::string_view::npos);
  }
}

}  // namespace
}  // namespace plindor
