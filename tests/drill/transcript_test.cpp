// Golden transcripts: each NAME.typed holds the typed lines of one session and NAME.screen the
// screen it must show, byte for byte, in memory and from the real program on pipes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
    EXPECT_EQ(testing::run_dialogue(typed_lines(file_text(typed))), file_text(expected));
  }
}

TEST(Transcript, SessionsThroughThePipedProgram) {
  const fs::path out =
      fs::temp_directory_path() / ("plindor-transcript-" + std::to_string(::getpid()));
  for (const auto& typed : sessions()) {
    SCOPED_TRACE(typed.filename().string());
    auto expected = typed;
    expected.replace_extension(".screen");
    // Read the same by a POSIX shell and by the Windows command interpreter, which would take
    // the quotes off a command that starts with one.
    const std::string command =
        "< \"" + typed.string() + "\" \"" + PLINDOR_BINARY + "\" > \"" + out.string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(file_text(out), file_text(expected));
  }
  fs::remove(out);
}

}  // namespace
}  // namespace plindor
