#pragma once

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogue/working_state.hpp"
#include "drill/command_line.hpp"
#include "drill/drill.hpp"
#include "practice/practice.hpp"
#include "practice/problem_file.hpp"
#include "practice/problem_set.hpp"

namespace plindor {

// The bytes of a file, or nothing when it cannot be opened or read.
inline std::optional<std::string> file_bytes(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::string bytes;
  char block[1 << 16];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
    bytes.append(block, got);
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

// The set that the practice request names, or the message (ending in a newline) why it cannot
// be set: a teacher's file is read and checked whole before anything is shown.
inline std::variant<PracticeSet, std::string> practice_set(const PracticeRequest& request,
                                                           const DrillOptions& options) {
  if (request.problems_file) {
    const std::string& name = *request.problems_file;
    const auto contents = file_bytes(name);
    if (!contents) return refusal_message(name, {0, "cannot be read"});
    auto problems = read_problem_file(*contents, options);
    if (const auto* refusal = std::get_if<Refusal>(&problems)) {
      return refusal_message(name, *refusal);
    }
    return PracticeSet{std::get<std::vector<Problem>>(std::move(problems)), std::nullopt};
  }
  const std::uint32_t seed = request.seed.value_or(std::random_device{}() % (kLargestSeed + 1));
  return PracticeSet{generate_problems(seed, request.count, options.cross_method), seed};
}

// What every platform's main does: --help and --version print on standard output and a usage
// error on standard error, through `write`, which puts text on a stream as the platform needs;
// otherwise the drill or the practice runs on a ScreenType made only then. Returns the exit
// status.
template <typename ScreenType>
int run_program(int argc, char** argv, std::string_view version,
                void (*write)(std::FILE* stream, std::string_view text)) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine command = parse_command_line(arguments);
  switch (command.action) {
    case CommandLine::Action::help:
      write(stdout, usage_text());
      return 0;
    case CommandLine::Action::version:
      write(stdout, "plindor ");
      write(stdout, version);
      write(stdout, "\n");
      return 0;
    case CommandLine::Action::usage_error:
      write(stderr, "plindor: " + command.error + "\n");
      write(stderr, usage_text());
      return 2;
    case CommandLine::Action::practice: {
      const auto set = practice_set(command.practice, command.options);
      if (const auto* message = std::get_if<std::string>(&set)) {
        write(stderr, *message);
        return 2;
      }
      ScreenType screen;
      WorkingState state;
      run_practice(state, screen, std::get<PracticeSet>(set), command.options);
      return 0;
    }
    case CommandLine::Action::drill:
      break;
  }
  ScreenType screen;
  WorkingState state;
  run_drill(state, screen, command.options);
  return 0;
}

}  // namespace plindor
