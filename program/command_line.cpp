#include "program/command_line.hpp"

#include <array>
#include <charconv>
#include <cstdint>

#include "dialogue/echo.hpp"
#include "practice/problem_set.hpp"

namespace plindor {
namespace {

std::string quoted(std::string_view text) { return "'" + echo_text(text) + "'"; }

// The number that a value names, when it is written in digits alone and lies in the range.
std::optional<std::uint32_t> number_in(std::string_view text, std::uint32_t low,
                                       std::uint32_t high) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

// How an option is written and what it takes.
enum class Kind {
  flag,   // nothing: "-t", "--tasukigake"
  value,  // a value, attached with "=" or the next argument: "--count 5", "--count=5"
  alone,  // nothing, and no other argument beside it: "--help"
};

using Action = CommandLine::Action;

struct Option {
  std::string_view name;  // the long name, with its dashes
  char letter;            // the short name's letter, or 0 for none
  Kind kind;
  // A value option: what it says when its value is missing or wrong, after its name.
  std::string_view needs;
  // Puts the option, and a value option's value, into the command; false for a wrong value.
  bool (*take)(CommandLine& command, std::string_view value);
};

constexpr std::array kOptions{
    Option{"--tasukigake",
           't',
           Kind::flag,
           {},
           [](CommandLine& command, std::string_view) {
             command.options.cross_method = true;
             return true;
           }},
    Option{"--letters",
           'l',
           Kind::flag,
           {},
           [](CommandLine& command, std::string_view) {
             command.options.letters = true;
             return true;
           }},
    Option{"--practice",
           'p',
           Kind::flag,
           {},
           [](CommandLine& command, std::string_view) {
             command.action = Action::practice;
             return true;
           }},
    Option{"--list",
           0,
           Kind::flag,
           {},
           [](CommandLine& command, std::string_view) {
             command.practice.list = true;
             return true;
           }},
    Option{"--count", 0, Kind::value, " needs a number from 1 to 100",
           [](CommandLine& command, std::string_view value) {
             const auto count = number_in(value, 1, kLargestCount);
             if (count) command.practice.count = static_cast<int>(*count);
             return count.has_value();
           }},
    Option{"--seed", 0, Kind::value, " needs a whole number from 0 to 999999",
           [](CommandLine& command, std::string_view value) {
             command.practice.seed = number_in(value, 0, kLargestSeed);
             return command.practice.seed.has_value();
           }},
    Option{"--problems", 0, Kind::value, " needs a file name",
           [](CommandLine& command, std::string_view value) {
             if (!value.empty()) command.practice.problems_file = std::string(value);
             return !value.empty();
           }},
    Option{"--help",
           0,
           Kind::alone,
           {},
           [](CommandLine& command, std::string_view) {
             command.action = Action::help;
             return true;
           }},
    Option{"--version",
           0,
           Kind::alone,
           {},
           [](CommandLine& command, std::string_view) {
             command.action = Action::version;
             return true;
           }},
};

constexpr std::size_t index_of(std::string_view name) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    if (kOptions[i].name == name) return i;
  }
  return kOptions.size();
}

// Walks the arguments against the table of options and keeps the first thing that is wrong.
class Parser {
 public:
  explicit Parser(std::span<const std::string_view> arguments) : arguments_(arguments) {}

  CommandLine parse() {
    if (arguments_.size() == 1) {
      const std::size_t alone = index_of(arguments_[0]);
      if (alone < kOptions.size() && kOptions[alone].kind == Kind::alone) {
        kOptions[alone].take(command_, {});
        return command_;
      }
    }
    while (next_ < arguments_.size() && command_.error.empty()) take(arguments_[next_++]);
    if (command_.error.empty()) check_combination();
    if (!command_.error.empty()) command_.action = Action::usage_error;
    return command_;
  }

 private:
  void take(std::string_view argument) {
    if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      const std::size_t option = index_of(argument.substr(0, equals));
      if (option == kOptions.size()) return fail("unknown option " + quoted(argument));
      std::optional<std::string_view> attached;
      if (equals != std::string_view::npos) attached = argument.substr(equals + 1);
      return take_option(option, attached);
    }
    if (argument.size() < 2 || !argument.starts_with('-')) {
      return fail("unexpected argument " + quoted(argument));
    }
    const std::size_t option = index_of_letter(argument[1]);
    if (option == kOptions.size()) return fail("unknown option " + quoted(argument));
    // Short switches together, as "-tl"; anything else after a letter is no argument of it.
    if (!all_switches(argument.substr(1))) {
      return fail(quoted(argument.substr(0, 2)) + " takes no argument");
    }
    for (const char letter : argument.substr(1)) take_option(index_of_letter(letter), std::nullopt);
  }

  static bool all_switches(std::string_view letters) {
    for (const char letter : letters) {
      const std::size_t option = index_of_letter(letter);
      if (option == kOptions.size() || kOptions[option].kind != Kind::flag) return false;
    }
    return true;
  }

  static std::size_t index_of_letter(char letter) {
    for (std::size_t i = 0; i < kOptions.size(); ++i) {
      if (kOptions[i].letter == letter) return i;
    }
    return kOptions.size();
  }

  void take_option(std::size_t index, std::optional<std::string_view> attached) {
    const Option& option = kOptions[index];
    switch (option.kind) {
      case Kind::alone:
        return fail(quoted(option.name) + " stands alone");
      case Kind::flag:
        if (attached) return fail(quoted(option.name) + " takes no argument");
        option.take(command_, {});
        return;
      case Kind::value:
        if (given_[index]) return fail(quoted(option.name) + " is given twice");
        given_[index] = true;
        if (!attached && next_ == arguments_.size()) {
          return fail(quoted(option.name) + std::string(option.needs));
        }
        const std::string_view value = attached ? *attached : arguments_[next_++];
        if (!option.take(command_, value)) fail(quoted(option.name) + std::string(option.needs));
        return;
    }
  }

  bool given(std::string_view name) const { return given_[index_of(name)]; }

  void check_combination() {
    const bool count = given("--count");
    const bool seed = given("--seed");
    const bool problems = given("--problems");
    if (command_.action != Action::practice && (count || seed || problems)) {
      const char* first = count ? "--count" : seed ? "--seed" : "--problems";
      return fail(quoted(first) + " works only with --practice");
    }
    if (problems && (count || seed)) {
      return fail(quoted(count ? "--count" : "--seed") + " sets a generated set, not a file's");
    }
    if (command_.practice.list && command_.action != Action::practice) {
      return fail("'--list' works only with --practice");
    }
    if (command_.practice.list && !seed && !problems) {
      return fail("'--list' needs the set's number (--seed N) or a file (--problems FILE)");
    }
  }

  void fail(std::string message) {
    if (command_.error.empty()) command_.error = std::move(message);
  }

  std::span<const std::string_view> arguments_;
  std::size_t next_ = 0;
  CommandLine command_;
  std::array<bool, kOptions.size()> given_{};
};

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  return Parser(arguments).parse();
}

std::string_view usage_text() {
  return "Usage: plindor [--tasukigake | -t] [--letters | -l]\n"
         "       plindor --practice | -p [--count N] [--seed N] [--tasukigake | -t]\n"
         "               [--letters | -l]\n"
         "       plindor --practice | -p --problems FILE [--tasukigake | -t]\n"
         "               [--letters | -l]\n"
         "       plindor --practice | -p --list (--seed N [--count N] | --problems FILE)\n"
         "               [--tasukigake | -t] [--letters | -l]\n"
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
         "  -l, --letters     also read other letters than x: any letter, two letters and a\n"
         "                    common factor with letters, as in aa-9, xx+5xy+6yy, 3axx-12a\n"
         "                    (short switches go together: -tl)\n"
         "  -p, --practice    set problems to factorise, and judge the answers\n"
         "  --count N         how many problems to set, 1 to 100 (default 10)\n"
         "  --seed N          the number of the set, 0 to 999999: the same number sets the\n"
         "                    same problems (without it, a number is drawn and shown)\n"
         "  --problems FILE   set the problems in FILE instead, one expression a line;\n"
         "                    blank lines and lines starting with # are skipped\n"
         "  --list            print the set's problems and their answers, one a line with a\n"
         "                    tab between, and exit: a sheet and its key\n"
         "  --help            print this text\n"
         "  --version         print the version\n";
}

}  // namespace plindor
