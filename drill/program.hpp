#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Puts text on a stream as the platform needs, all of it out of the stream's buffer; false
// when that fails, with errno saying why.
using WriteText = bool (*)(std::FILE* stream, std::string_view text);

// The text of a named file as the platform reads it, or nothing when it cannot be read.
using ReadFile = std::optional<std::string> (*)(const std::string& path);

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
                                                           const DrillOptions& options,
                                                           ReadFile read_file) {
  if (request.problems_file) {
    const std::string& name = *request.problems_file;
    const auto contents = read_file(name);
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

// The text of --help or --version, checked to its last byte as GNU programs check their
// output at exit: a text that did not reach standard output is a failure, said on standard
// error. Returns the exit status.
inline int print_on_standard_output(WriteText write, std::string_view text) {
  if (write(stdout, text)) return 0;
  const std::string reason = std::strerror(errno);
  write(stderr, "plindor: cannot write standard output: " + reason + "\n");
  return 1;
}

// What every platform's main does: --help and --version print on standard output and a usage
// error on standard error, through `write`; a teacher's file is read through `read_file`;
// otherwise the drill or the practice runs on a ScreenType made only then. Returns the exit
// status.
template <typename ScreenType>
int run_program(int argc, char** argv, std::string_view version, WriteText write,
                ReadFile read_file = file_bytes) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const CommandLine command = parse_command_line(arguments);
  switch (command.action) {
    case CommandLine::Action::help:
      return print_on_standard_output(write, usage_text());
    case CommandLine::Action::version:
      return print_on_standard_output(write, "plindor " + std::string(version) + "\n");
    case CommandLine::Action::usage_error:
      write(stderr, "plindor: " + command.error + "\n");
      write(stderr, usage_text());
      return 2;
    case CommandLine::Action::practice: {
      const auto set = practice_set(command.practice, command.options, read_file);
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
