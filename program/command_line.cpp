#include "program/command_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "dialogue/echo.hpp"
#include "dialogue/messages.hpp"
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
  // A value option: what it says when its value is missing or wrong.
  const Message* needs;
  // Puts the option, and a value option's value, into the command; false for a wrong value.
  bool (*take)(CommandLine& command, std::string_view value);
};

constexpr std::array kOptions{
    Option{"--tasukigake",
           't',
           Kind::flag,
           nullptr,
           [](CommandLine& command, std::string_view) {
             command.options.cross_method = true;
             return true;
           }},
    Option{"--letters",
           'l',
           Kind::flag,
           nullptr,
           [](CommandLine& command, std::string_view) {
             command.options.letters = true;
             return true;
           }},
    Option{"--practice",
           'p',
           Kind::flag,
           nullptr,
           [](CommandLine& command, std::string_view) {
             command.action = Action::practice;
             return true;
           }},
    Option{"--list",
           0,
           Kind::flag,
           nullptr,
           [](CommandLine& command, std::string_view) {
             command.practice.list = true;
             return true;
           }},
    Option{"--count", 0, Kind::value, &messages::kCountNeeds,
           [](CommandLine& command, std::string_view value) {
             const auto count = number_in(value, 1, kLargestCount);
             if (count) command.practice.count = static_cast<int>(*count);
             return count.has_value();
           }},
    Option{"--seed", 0, Kind::value, &messages::kSeedNeeds,
           [](CommandLine& command, std::string_view value) {
             command.practice.seed = number_in(value, 0, kLargestSeed);
             return command.practice.seed.has_value();
           }},
    // The list is read once the switches are known, which it needs: see check_kinds.
    Option{"--kinds", 0, Kind::value, &messages::kKindsNeeds,
           [](CommandLine&, std::string_view) { return true; }},
    Option{"--problems", 0, Kind::value, &messages::kFileNeeds,
           [](CommandLine& command, std::string_view value) {
             if (!value.empty()) command.practice.problems_file = std::string(value);
             return !value.empty();
           }},
    Option{"--help",
           0,
           Kind::alone,
           nullptr,
           [](CommandLine& command, std::string_view) {
             command.action = Action::help;
             return true;
           }},
    Option{"--version",
           0,
           Kind::alone,
           nullptr,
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
  Parser(std::span<const std::string_view> arguments, Language language)
      : arguments_(arguments), language_(language) {}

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
      if (option == kOptions.size()) return fail(messages::kUnknownOption, argument);
      std::optional<std::string_view> attached;
      if (equals != std::string_view::npos) attached = argument.substr(equals + 1);
      return take_option(option, attached);
    }
    if (argument.size() < 2 || !argument.starts_with('-')) {
      return fail(messages::kUnexpectedArgument, argument);
    }
    const std::size_t option = index_of_letter(argument[1]);
    if (option == kOptions.size()) return fail(messages::kUnknownOption, argument);
    // Short switches together, as "-tl"; anything else after a letter is no argument of it.
    if (!all_switches(argument.substr(1))) {
      return fail(messages::kTakesNoArgument, argument.substr(0, 2));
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
        return fail(messages::kStandsAlone, option.name);
      case Kind::flag:
        if (attached) return fail(messages::kTakesNoArgument, option.name);
        option.take(command_, {});
        return;
      case Kind::value:
        if (given_[index]) return fail(messages::kGivenTwice, option.name);
        given_[index] = true;
        if (!attached && next_ == arguments_.size()) {
          return fail(*option.needs, option.name);
        }
        const std::string_view value = attached ? *attached : arguments_[next_++];
        values_[index] = value;
        if (!option.take(command_, value)) fail(*option.needs, option.name);
        return;
    }
  }

  bool given(std::string_view name) const { return given_[index_of(name)]; }

  void check_combination() {
    const bool count = given("--count");
    const bool seed = given("--seed");
    const bool kinds = given("--kinds");
    const bool problems = given("--problems");
    if (command_.action != Action::practice && (count || seed || kinds || problems)) {
      const char* first = count ? "--count" : seed ? "--seed" : kinds ? "--kinds" : "--problems";
      return fail(messages::kOnlyWithPractice, first);
    }
    // A file's problems are the teacher's own: none of them is left out for its kind.
    if (problems && (count || seed || kinds)) {
      return fail(messages::kNotAFilesSet, count ? "--count" : seed ? "--seed" : "--kinds");
    }
    if (kinds) check_kinds(values_[index_of("--kinds")]);
    if (!command_.error.empty()) return;
    if (command_.practice.list && command_.action != Action::practice) {
      return fail(messages::kOnlyWithPractice, "--list");
    }
    if (command_.practice.list && !seed && !problems) {
      return fail(messages::kListNeedsASet, "--list");
    }
  }

  // The kinds of --kinds, comma-separated, each known by its name and allowed by the switches.
  void check_kinds(std::string_view list) {
    for (std::size_t from = 0; from <= list.size() && command_.error.empty();) {
      const std::size_t comma = std::min(list.find(',', from), list.size());
      const std::string_view name = list.substr(from, comma - from);
      from = comma + 1;
      if (name.empty()) return fail(messages::kKindsNeeds, "--kinds");
      const auto kind = kind_of_list_name(name);
      if (!kind) return fail(messages::kUnknownKind, name);
      const KindSwitch needs = kind_switch(*kind);
      if (needs == KindSwitch::cross_method && !command_.options.cross_method) {
        return fail(messages::kKindNeedsSwitch, "--kinds " + std::string(name), "--tasukigake");
      }
      if (needs == KindSwitch::letters && !command_.options.letters) {
        return fail(messages::kKindNeedsSwitch, "--kinds " + std::string(name), "--letters");
      }
      command_.practice.kinds.push_back(*kind);
    }
  }

  // Keeps the first thing wrong: the message with the argument it names, quoted, and what else
  // it says.
  void fail(const Message& message, std::string_view named, std::string_view also = {}) {
    if (command_.error.empty()) {
      command_.error = message_text(message, language_, {quoted(named), also});
    }
  }

  std::span<const std::string_view> arguments_;
  Language language_;
  std::size_t next_ = 0;
  CommandLine command_;
  std::array<bool, kOptions.size()> given_{};
  std::array<std::string_view, kOptions.size()> values_{};
};

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments, Language language) {
  return Parser(arguments, language).parse();
}

std::string_view usage_text(Language language) {
  return messages::kUsage.in(language);
}

}  // namespace plindor
