// Golden transcripts: each NAME.typed holds the typed lines of one session and NAME.screen the
// screen it must show, byte for byte, in memory and from the real program on pipes. A session
// with a NAME.options file runs with the command-line arguments in it, one a line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drill/command_line.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

namespace fs = std::filesystem;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> typed_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The command-line arguments of a session: none without its options file.
std::vector<std::string> arguments_of(const fs::path& typed) {
  auto options = typed;
  options.replace_extension(".options");
  return fs::exists(options) ? typed_lines(file_text(options)) : std::vector<std::string>{};
}

std::vector<fs::path> sessions() {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(PLINDOR_TRANSCRIPTS)) {
    if (entry.path().extension() == ".typed") found.push_back(entry.path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST(Transcript, SessionsInMemory) {
  const auto found = sessions();
  ASSERT_FALSE(found.empty());
  for (const auto& typed : found) {
    SCOPED_TRACE(typed.filename().string());
    auto expected = typed;
    expected.replace_extension(".screen");
    const std::vector<std::string> arguments = arguments_of(typed);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const CommandLine command = parse_command_line(views);
    ASSERT_EQ(command.action, CommandLine::Action::drill);
    EXPECT_EQ(testing::run_dialogue(typed_lines(file_text(typed)), false, command.options),
              file_text(expected));
  }
}

TEST(Transcript, SessionsThroughThePipedProgram) {
  const fs::path out =
      fs::temp_directory_path() / ("plindor-transcript-" + std::to_string(::getpid()));
  for (const auto& typed : sessions()) {
    SCOPED_TRACE(typed.filename().string());
    auto expected = typed;
    expected.replace_extension(".screen");
    std::string command = std::string("'") + PLINDOR_BINARY + "'";
    for (const std::string& argument : arguments_of(typed)) command += " '" + argument + "'";
    command += " < '" + typed.string() + "' > '" + out.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(file_text(out), file_text(expected));
  }
  fs::remove(out);
}

}  // namespace
}  // namespace plindor
