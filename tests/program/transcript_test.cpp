// Golden transcripts: each NAME.typed holds the typed lines of one session and NAME.screen the
// screen it must show, byte for byte, in memory and from the real program on pipes. A session
// with a NAME.options file runs with the command-line arguments in it, one a line: the drill,
// or the practice mode.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "program/command_line.hpp"
#include "program/program.hpp"
#include "tests/support/golden_sessions.hpp"
#include "tests/support/memory_room.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

namespace fs = std::filesystem;

TEST(Transcript, SessionsInMemory) {
  const auto sessions = testing::golden_sessions(PLINDOR_TRANSCRIPTS);
  ASSERT_FALSE(sessions.empty());
  for (const auto& session : sessions) {
    SCOPED_TRACE(session.name);
    const CommandLine command = session.command();
    if (command.action == CommandLine::Action::practice) {
      testing::MemoryRoom room;
      const auto set = practice_set(command.practice, command.options, room);
      ASSERT_TRUE(std::holds_alternative<PracticeSet>(set)) << std::get<std::string>(set);
      EXPECT_EQ(testing::run_practice_dialogue(session.typed_lines, std::get<PracticeSet>(set),
                                               command.options),
                session.screen);
      continue;
    }
    ASSERT_EQ(command.action, CommandLine::Action::drill);
    EXPECT_EQ(testing::run_dialogue(session.typed_lines, false, session.options()), session.screen);
  }
}

TEST(Transcript, SessionsThroughThePipedProgram) {
  const fs::path out =
      fs::temp_directory_path() / ("plindor-transcript-" + std::to_string(::getpid()));
  for (const auto& session : testing::golden_sessions(PLINDOR_TRANSCRIPTS)) {
    SCOPED_TRACE(session.name);
    // Read the same by a POSIX shell and by the Windows command interpreter, which would take
    // the quotes off a command that starts with one.
    std::string command = "< \"" + session.typed_file.string() + "\" \"" + PLINDOR_BINARY + "\"";
    for (const std::string& argument : session.arguments) command += " \"" + argument + "\"";
    command += " > \"" + out.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(testing::file_text(out), session.screen);
  }
  fs::remove(out);
}

}  // namespace
}  // namespace plindor
