#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/messages.hpp"
#include "drill/drill.hpp"
#include "practice/problem_kind.hpp"

namespace plindor {

// What the practice mode was asked to set.
struct PracticeRequest {
  int count = 10;                            // --count: how many problems to generate
  std::optional<std::uint32_t> seed;         // --seed: the set's number; none draws one
  std::optional<std::string> problems_file;  // --problems: the teacher's file instead
  bool list = false;  // --list: print the set's problems and answers instead of running it
  // --kinds: the kinds a generated set draws from, each allowed by the switches; none: all.
  std::vector<ProblemKind> kinds;
};

// What the command line asks for, the same on every platform.
struct CommandLine {
  enum class Action { drill, practice, help, version, usage_error };
  Action action = Action::drill;
  DrillOptions options;
  PracticeRequest practice;
  // For a usage error, what was wrong: "unknown option '--bogus'" (without "plindor: ").
  std::string error;
};

// Reads the arguments after the program's name; a usage error is said in the language.
CommandLine parse_command_line(std::span<const std::string_view> arguments,
                               Language language = Language::english);

// The usage text that --help prints, and a usage error too.
std::string_view usage_text(Language language = Language::english);

}  // namespace plindor
