#include "program/program.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <random>

#include "dialogue/line_reader.hpp"
#include "dialogue/utf16_input.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"
#include "practice/problem_file.hpp"
#include "practice/problem_set.hpp"
#include "practice/written_answer.hpp"

namespace plindor {
namespace {

// The text of --help or --version, checked to its last byte as GNU programs check their
// output at exit: a text that did not reach standard output is a failure, said on standard
// error. Returns the exit status.
int print_on_standard_output(Room& room, std::string_view text) {
  if (room.write(Stream::output, text)) return 0;
  const std::string reason = room.reason(errno);
  room.write(Stream::error,
             "plindor: " + message_text(messages::kCannotWriteOutput, room.language(), {reason}) +
                 "\n");
  return 1;
}

// A set's problems and their answers as the drill writes them, a tab between, one a line:
// "xx+14x+49\t(x+ 7)^2"; a problem without a factorisation has the drill's verdict.
std::string problems_and_answers(const PracticeSet& set, const DrillOptions& options) {
  std::string lines;
  for (const Problem& problem : set.problems) {
    lines.append(problem.text)
        .append("\t")
        .append(written_answer(problem.text, options).text)
        .append("\n");
  }
  return lines;
}

// The program itself, whose every allocation may fail.
int run_command(Room& room, std::string_view version) {
  const std::vector<std::string> arguments = room.arguments();
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const Language language = room.language();
  const CommandLine command = parse_command_line(views, language);
  switch (command.action) {
    case CommandLine::Action::help:
      return print_on_standard_output(room, usage_text(language));
    case CommandLine::Action::version:
      return print_on_standard_output(room, "plindor " + std::string(version) + "\n");
    case CommandLine::Action::usage_error:
      room.write(Stream::error, "plindor: " + command.error + "\n");
      room.write(Stream::error, usage_text(language));
      return 2;
    case CommandLine::Action::practice: {
      const auto set = practice_set(command.practice, command.options, room);
      if (const auto* message = std::get_if<std::string>(&set)) {
        room.write(Stream::error, *message);
        return 2;
      }
      if (command.practice.list) {
        return print_on_standard_output(
            room, problems_and_answers(std::get<PracticeSet>(set), command.options));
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

// The refused lines of a teacher's file, each on a line of its own in the file's order, as
// many as a screen shows; the count of the rest after them.
std::string refusals_message(std::string_view file_name, const std::vector<Refusal>& refusals,
                             Language language) {
  std::string message;
  const std::size_t shown = std::min(refusals.size(), kMostRefusalsShown);
  for (std::size_t i = 0; i < shown; ++i) message += refusal_message(file_name, refusals[i]);
  if (shown < refusals.size()) {
    const std::string rest = std::to_string(refusals.size() - shown);
    const std::string named = std::to_string(shown);
    message += refusal_message(
        file_name, {0, message_text(messages::kMoreLinesRefused, language, {rest, named})});
  }
  return message;
}

}  // namespace

std::variant<PracticeSet, std::string> practice_set(const PracticeRequest& request,
                                                    const DrillOptions& options, Room& room) {
  if (request.problems_file) {
    const std::string& name = *request.problems_file;
    const auto cannot_read = [&] {
      return refusal_message(
          name, {0, message_text(messages::kCannotBeRead, room.language(), {room.reason(errno)})});
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(room.open_file(name), std::fclose);
    if (!file) return cannot_read();
    bool failed = false;
    LineReader lines(utf16_decoded([&](std::span<char> block) {
                       const std::size_t got =
                           std::fread(block.data(), 1, block.size(), file.get());
                       failed = failed || std::ferror(file.get()) != 0;
                       return got;
                     }),
                     LineReader::Rest::unread);
    auto problems = read_problem_lines(
        [&]() -> std::optional<TypedLine> {
          auto line = lines.next();
          if (!line || failed) return std::nullopt;
          return room.file_line(std::move(*line));
        },
        options, room.language());
    if (failed) return cannot_read();
    if (const auto* refusals = std::get_if<std::vector<Refusal>>(&problems)) {
      return refusals_message(name, *refusals, room.language());
    }
    return PracticeSet{std::get<std::vector<Problem>>(std::move(problems)), std::nullopt};
  }
  const std::uint32_t seed = request.seed.value_or(std::random_device{}() % (kLargestSeed + 1));
  return PracticeSet{generate_problems({seed, request.count, options, request.kinds}), seed};
}

int run_program(Room& room, std::string_view version) {
  try {
    return run_command(room, version);
  } catch (const std::bad_alloc&) {
    // Nothing is held any more that the message needs, and it is written without a copy.
    room.write(Stream::error, "plindor: ");
    room.write(Stream::error, messages::kOutOfMemory.in(room.language()));
    room.write(Stream::error, "\n");
    return 2;
  }
}

}  // namespace plindor
