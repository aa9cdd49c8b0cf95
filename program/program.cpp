#include "program/program.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "practice/problem_file.hpp"
#include "practice/problem_set.hpp"

namespace plindor {
namespace {

// The text of --help or --version, checked to its last byte as GNU programs check their
// output at exit: a text that did not reach standard output is a failure, said on standard
// error. Returns the exit status.
int print_on_standard_output(Room& room, std::string_view text) {
  if (room.write(Stream::output, text)) return 0;
  const std::string reason = std::strerror(errno);
  room.write(Stream::error, "plindor: cannot write standard output: " + reason + "\n");
  return 1;
}

}  // namespace

std::optional<std::string> file_bytes(const std::string& path) {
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

std::variant<PracticeSet, std::string> practice_set(const PracticeRequest& request,
                                                    const DrillOptions& options,
                                                    const ReadFile& read_file) {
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

int run_program(Room& room, std::string_view version) {
  const std::vector<std::string> arguments = room.arguments();
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const CommandLine command = parse_command_line(views);
  switch (command.action) {
    case CommandLine::Action::help:
      return print_on_standard_output(room, usage_text());
    case CommandLine::Action::version:
      return print_on_standard_output(room, "plindor " + std::string(version) + "\n");
    case CommandLine::Action::usage_error:
      room.write(Stream::error, "plindor: " + command.error + "\n");
      room.write(Stream::error, usage_text());
      return 2;
    case CommandLine::Action::practice: {
      const auto set = practice_set(command.practice, command.options,
                                    [&](const std::string& path) { return room.read_file(path); });
      if (const auto* message = std::get_if<std::string>(&set)) {
        room.write(Stream::error, *message);
        return 2;
      }
      const auto screen = room.make_screen();
      WorkingState state;
      run_practice(state, *screen, std::get<PracticeSet>(set), command.options);
      return 0;
    }
    case CommandLine::Action::drill:
      break;
  }
  const auto screen = room.make_screen();
  WorkingState state;
  run_drill(state, *screen, command.options);
  return 0;
}

}  // namespace plindor
