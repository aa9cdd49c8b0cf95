// The program over a room in memory: what goes to which stream, the exit status, and when a
// screen is made.
#include "program/program.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

// A room whose files, streams and screen are in memory.
class MemoryRoom final : public Room {
 public:
  MemoryRoom(std::vector<std::string> arguments, std::vector<std::string> typed = {})
      : arguments_(std::move(arguments)), screen_(std::move(typed)) {}

  std::vector<std::string> arguments() override { return arguments_; }

  std::optional<std::string> read_file(const std::string& path) override {
    const auto file = files.find(path);
    if (file == files.end()) return std::nullopt;
    return file->second;
  }

  bool write(Stream stream, std::string_view text) override {
    if (stream == Stream::output && !output_writes) {
      errno = ENOSPC;
      return false;
    }
    (stream == Stream::output ? output : error) += text;
    return true;
  }

  std::unique_ptr<Screen> make_screen() override {
    ++screens_made;
    return std::make_unique<Shown>(screen_);
  }

  const std::string& shown() const { return screen_.transcript(); }

  std::map<std::string, std::string> files;
  bool output_writes = true;
  std::string output;
  std::string error;
  int screens_made = 0;

 private:
  // The screen the program makes, showing on the room's one screen in memory.
  class Shown final : public Screen {
   public:
    explicit Shown(MemoryScreen& memory) : memory_(memory) {}
    void clear() override { memory_.clear(); }
    void set_colour(Colour colour) override { memory_.set_colour(colour); }
    void print(std::string_view text, LineEnd end) override { memory_.print(text, end); }
    TypedLine input_line(std::string_view prompt) override { return memory_.input_line(prompt); }
    std::string pause(std::string_view message, LineEnd end) override {
      return memory_.pause(message, end);
    }

   private:
    MemoryScreen& memory_;
  };

  std::vector<std::string> arguments_;
  MemoryScreen screen_;
};

TEST(Program, MessagesAndStatusWithoutAScreen) {
  const std::string usage(usage_text());
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string output;
    std::string error;
  } cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"--version"}, 0, "plindor 9.8.7\n", ""},
      {{"--bogus"}, 2, "", "plindor: unknown option '--bogus'\n" + usage},
      {{"-p", "--problems", "none.txt"}, 2, "", "plindor: none.txt: cannot be read\n"},
      {{"-p", "--problems", "bad.txt"},
       2,
       "",
       "plindor: bad.txt:2: y has letters other than x: practice problems are in x alone\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    MemoryRoom room(c.arguments);
    room.files["bad.txt"] = "xx-4\ny\n";
    EXPECT_EQ(run_program(room, "9.8.7"), c.status);
    EXPECT_EQ(room.output, c.output);
    EXPECT_EQ(room.error, c.error);
    EXPECT_EQ(room.screens_made, 0);
  }
}

TEST(Program, HelpThatCannotBeWrittenFailsWithTheReason) {
  for (const char* argument : {"--help", "--version"}) {
    SCOPED_TRACE(argument);
    MemoryRoom room({argument});
    room.output_writes = false;
    EXPECT_EQ(run_program(room, "1.0.0"), 1);
    EXPECT_EQ(room.error, "plindor: cannot write standard output: No space left on device\n");
  }
}

TEST(Program, TheDialogueRunsOnTheRoomsScreen) {
  MemoryRoom drill({"-t"}, {"2xx+3x+1"});
  EXPECT_EQ(run_program(drill, "1.0.0"), 0);
  EXPECT_EQ(drill.screens_made, 1);
  EXPECT_EQ(drill.shown(), testing::run_dialogue({"2xx+3x+1"}, false, {.cross_method = true}));
  EXPECT_EQ(drill.output + drill.error, "");

  MemoryRoom practice({"--practice", "--problems", "list.txt"}, {"(x+2)(x-2)"});
  practice.files["list.txt"] = "xx-4\n";
  EXPECT_EQ(run_program(practice, "1.0.0"), 0);
  EXPECT_EQ(practice.screens_made, 1);
  PracticeRequest request;
  request.problems_file = "list.txt";
  const auto set =
      practice_set(request, {}, [](const std::string&) { return std::string("xx-4\n"); });
  ASSERT_TRUE(std::holds_alternative<PracticeSet>(set));
  EXPECT_EQ(practice.shown(),
            testing::run_practice_dialogue({"(x+2)(x-2)"}, std::get<PracticeSet>(set)));
  EXPECT_EQ(practice.output + practice.error, "");
}

}  // namespace
}  // namespace plindor
