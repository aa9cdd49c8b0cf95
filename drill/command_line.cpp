/*
 * Turns the program's arguments into a CommandLine that says what to do, or that holds the message
 * for a usage error. A Parser serves one call: its cursor next_ is moved past each argument by the
 * walk, and past an option's separate value by value_of. Errors are state, not exceptions: fail
 * fills command_.error, which ends the walk and makes the action usage_error. Rules on options
 * together are checked after the walk, so their order does not matter.
 */
#include "drill/command_line.hpp"

#include <charconv>
#include <cstdint>

#include "dialogue/echo.hpp"
#include "practice/problem_set.hpp"

namespace plindor {
namespace {

// What each option with a value says when the value is missing or wrong.
constexpr std::string_view kCountNeeds = " needs a number from 1 to 100";
// The limits are spelled out here and in the usage text, while the check uses kLargestSeed: change
// them together.
constexpr std::string_view kSeedNeeds = " needs a whole number from 0 to 999999";
constexpr std::string_view kFileNeeds = " needs a file name";

std::string quoted(std::string_view text) { return "'" + echo_text(text) + "'"; }

// The number that a value names, when it is written in digits alone and lies in the range.
std::optional<std::uint32_t> number_in(std::string_view text, std::uint32_t low,
                                       std::uint32_t high) {
  // Refuses "", "-5", "+5" and "5x" before any conversion. Leading zeros pass: "007" is 7.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Twenty nines overflow even 64 bits: from_chars then reports an error and leaves value at 0,
  // which would pass as a seed without the error test.
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// Walks the arguments, each option with the value that follows it ("--count 5" or
// "--count=5"), and keeps the first thing that is wrong.
class Parser {
 public:
  // Only the span is kept, so the arguments must outlive the parser.
  explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  CommandLine parse() {
    if (arguments_.size() == 1 && arguments_[0] == "--help") {
      command_.action = CommandLine::Action::help;
      return command_;
    }
    if (arguments_.size() == 1 && arguments_[0] == "--version") {
      command_.action = CommandLine::Action::version;
      return command_;
    }
    // The cursor is already past the argument when take runs, so value_of finds the value at
    // next_. For "--count 5 -p" it moves next_ from 1 to 2, and the walk goes on at "-p".
    for (next_ = 0; next_ < arguments_.size() && command_.error.empty();) take(arguments_[next_++]);
    if (command_.error.empty()) check_combination();
    if (!command_.error.empty()) command_.action = CommandLine::Action::usage_error;
    return command_;
  }

 private:
  void take(std::string_view argument) {
    // Only the first "=" splits: "--problems=a=b" gives the value "a=b". Without one, npos makes
    // the name the whole argument.
    const std::size_t equals =
        argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    std::optional<std::string_view> attached;
    // "--count=" attaches an empty value, which is not the same as none: the next argument is not
    // taken in its place.
    if (equals != std::string_view::npos) attached = argument.substr(equals + 1);
    // A short option with something after its letter: "-tx".
    if (!argument.starts_with("--") && argument.size() > 2 &&
        (argument.starts_with("-t") || argument.starts_with("-p"))) {
      // Short options cannot be joined: "-tp" ends here, and so does "-t=1", which is not split at
      // "=".
      return fail(quoted(argument.substr(0, 2)) + " takes no argument");
    }
    if (name == "--tasukigake" || name == "-t") {
      if (attached) return fail(quoted(name) + " takes no argument");
      command_.options.cross_method = true;
    } else if (name == "--practice" || name == "-p") {
      if (attached) return fail(quoted(name) + " takes no argument");
      practice_ = true;
    } else if (name == "--help" || name == "--version") {
      // Reached when other arguments are present, or for a form such as "--help=x".
      fail(quoted(name) + " stands alone");
    } else if (name == "--count") {
      const auto value = value_of(name, attached, count_given_, kCountNeeds);
      // value_of has already recorded the error.
      if (!value) return;
      const auto count = number_in(*value, 1, kLargestCount);
      if (!count) return fail(quoted(name) + std::string(kCountNeeds));
      command_.practice.count = static_cast<int>(*count);
    } else if (name == "--seed") {
      const auto value = value_of(name, attached, seed_given_, kSeedNeeds);
      if (!value) return;
      command_.practice.seed = number_in(*value, 0, kLargestSeed);
      // Tests whether there is a number, not its value: seed 0 is accepted.
      if (!command_.practice.seed) fail(quoted(name) + std::string(kSeedNeeds));
    } else if (name == "--problems") {
      const auto value = value_of(name, attached, problems_given_, kFileNeeds);
      if (!value) return;
      // An empty value, attached or separate, gets past value_of; for the numbers, number_in
      // refuses it.
      if (value->empty()) return fail(quoted(name) + std::string(kFileNeeds));
      command_.practice.problems_file = std::string(*value);
    } else if (argument.starts_with('-') && argument != "-") {
      // Quotes the whole argument, with any "=" part. A lone "-" and an empty argument go to the
      // next branch instead.
      fail("unknown option " + quoted(argument));
    } else {
      fail("unexpected argument " + quoted(argument));
    }
  }

  // The value of an option: attached with "=" or the next argument.
  std::optional<std::string_view> value_of(std::string_view name,
                                           std::optional<std::string_view> attached, bool& given,
                                           std::string_view needs) {
    if (given) {
      fail(quoted(name) + " is given twice");
      return std::nullopt;
    }
    given = true;
    if (attached) return attached;
    // Taken whatever it looks like: "--problems -p" names a file "-p", and "--count -p" fails as a
    // number.
    if (next_ < arguments_.size()) return arguments_[next_++];
    fail(quoted(name) + std::string(needs));
    return std::nullopt;
  }

  void check_combination() {
    if (!practice_ && (count_given_ || seed_given_ || problems_given_)) {
      // With several given, the message names the first in this fixed order, not the first typed.
      const char* first = count_given_ ? "--count" : seed_given_ ? "--seed" : "--problems";
      return fail(quoted(first) + " works only with --practice");
    }
    if (problems_given_ && (count_given_ || seed_given_)) {
      return fail(quoted(count_given_ ? "--count" : "--seed") +
                  " sets a generated set, not a file's");
    }
    // Without --practice the action keeps its default.
    if (practice_) command_.action = CommandLine::Action::practice;
  }

  void fail(std::string message) {
    // The first message wins. It must not be empty, since an empty error means success.
    if (command_.error.empty()) command_.error = std::move(message);
  }

  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  CommandLine command_;
  bool practice_ = false;
  // These flags record that an option was typed, which its value cannot show: "--count 10" equals
  // the default but still needs --practice.
  bool count_given_ = false;
  bool seed_given_ = false;
  bool problems_given_ = false;
};

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  return Parser(arguments).parse();
}

// The view is of a string literal, so it stays valid for the whole run.
std::string_view usage_text() {
  return "Usage: plindor [--tasukigake | -t]\n"
         "       plindor --practice | -p [--count N] [--seed N] [--tasukigake | -t]\n"
         "       plindor --practice | -p --problems FILE [--tasukigake | -t]\n"
         "       plindor --help | --version\n"
         "\n"
         "Plindor is an interactive tutor that factorises quadratic expressions in x and\n"
         "explains every step in Japanese. Type an expression such as xx-5x-6 (x squared is\n"
         "typed as xx) and press Enter; press a key to go on after each step.\n"
         "An empty line ends the program.\n"
         "\n"
         "With --practice, Plindor sets the problems and the learner types each one\n"
         "factorised, as (x+2)(x+3). Each answer is judged; after two tries, or at once on\n"
         "an empty line, the steps are shown. The score comes at the end.\n"
         "\n"
         "  -t, --tasukigake  also try the cross method (tasukigake) when the coefficient of\n"
         "                    x squared is not 1, as in 2xx+3x+1\n"
         "  -p, --practice    set problems to factorise, and judge the answers\n"
         "  --count N         how many problems to set, 1 to 100 (default 10)\n"
         "  --seed N          the number of the set, 0 to 999999: the same number sets the\n"
         "                    same problems (without it, a number is drawn and shown)\n"
         "  --problems FILE   set the problems in FILE instead, one expression a line;\n"
         "                    blank lines and lines starting with # are skipped\n"
         "  --help            print this text\n"
         "  --version         print the version\n";
}

}  // namespace plindor
