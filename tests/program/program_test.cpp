// The program over a room in memory: what goes to which stream, the exit status, when a screen
// is made, and how a teacher's file is read.
#include "program/program.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "practice/problem_file.hpp"
#include "tests/support/golden_sessions.hpp"
#include "tests/support/memory_room.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

namespace fs = std::filesystem;
using testing::MemoryRoom;

// A file of the test's own, removed at the end.
class TestFile {
 public:
  // The name is fixed in the initialiser list, before the body writes to it. The object has to
  // outlive the reads made through path(), since its destructor deletes the file.
  explicit TestFile(const std::string& bytes)
      : path_(fs::temp_directory_path() /
              ("plindor-program-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // bytes are on disk before the program opens the file. Binary mode keeps line ends and UTF-16
    // bytes as given, on Windows as well.
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~TestFile() { fs::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  // Counts the files of this process. Together with the process id it keeps names apart both
  // within one run and between test processes running at the same time.
  static inline int count_ = 0;
  fs::path path_;
};

// A refused option is followed by the usage text on the error stream; a refused problem file gets
// only its own message, since the command line itself was in order. Both end with status 2.
TEST(Program, MessagesAndStatusWithoutAScreen) {
  const std::string usage(usage_text());
  // The second line is the one that cannot be read, so the message must carry `:2:`.
  const TestFile bad("xx-4\n++\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string output;
    std::string error;
  } cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"--version"}, 0, "plindor 9.8.7\n", ""},
      {{"--bogus"}, 2, "", "plindor: unknown option '--bogus'\n" + usage},
      {{"-p", "--problems", bad.path()},
       2,
       "",
       "plindor: " + bad.path() + ":2: ++ does not read as an expression in x\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    MemoryRoom room(c.arguments);
    // The version is handed in by the caller, so an invented number shows that `--version` prints
    // what it was given.
    EXPECT_EQ(run_program(room, "9.8.7"), c.status);
    EXPECT_EQ(room.output, c.output);
    EXPECT_EQ(room.error, c.error);
    // None of these runs may touch the terminal, so no screen is made, not even for the file that
    // is refused after being read.
    EXPECT_EQ(room.screens_made, 0);
  }
}

// A room whose user reads Japanese has every message around the dialogue in Japanese.
TEST(Program, MessagesInJapanese) {
  const std::string usage(usage_text(Language::japanese));
  std::string many;
  // This gives 44 lines, of which the 22 `xx` are refused and the 22 `xx+5` accepted: a problem
  // that cannot be factorised is still a fair one. With 20 refusals named, 2 are left for the
  // closing message; were `xx+5` refused too, it would be 24.
  for (int i = 0; i < 22; ++i) many += "xx+5\nxx\n";
  const TestFile bad("xx-4\n++\nxx+y\n2xx+3x+1\n0.5xx+x\n2xx\nxx\n");
  const TestFile lots(many);
  // A file of comments alone reads without error but sets no problem, which is refused with a
  // message that has no line number.
  const TestFile none("# なし\n");
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string output;
    std::string error;
  } cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"--bogus"}, 2, "", "plindor: '--bogus' というオプションはありません\n" + usage},
      {{"-p", "--count", "0"}, 2, "", "plindor: '--count' には 1 から 100 までの数を付けます\n" + usage},
      {{"-p", "--kinds", "cross"}, 2, "", "plindor: '--kinds cross' には --tasukigake が要ります\n" + usage},
      {{"-p", "--kinds", "tasuki"}, 2, "", "plindor: 'tasuki' という問題の種類はありません（--kinds）\n" + usage},
      {{"-p", "--kinds", "x,"},
       2,
       "",
       "plindor: '--kinds' には問題の種類をコンマで区切って付けます（square,sum-product など）\n" +
           usage},
      {{"-p", "--list"},
       2,
       "",
       "plindor: '--list' には問題の番号（--seed N）かファイル（--problems FILE）が要ります\n" +
           usage},
      {{"-p", "--problems", bad.path()},
       2,
       "",
       "plindor: " + bad.path() + ":2: ++ は x の式として読めません\n" +
           "plindor: " + bad.path() +
           ":3: xx+y には x 以外の文字があります：その問題には --letters が要ります\n" +
           "plindor: " + bad.path() + ":4: 2xx+3x+1 は --tasukigake を付けたときだけ因数分解できます\n" +
           "plindor: " + bad.path() + ":5: 0.5xx+x には整数でない係数があります\n" +
           "plindor: " + bad.path() +
           ":6: 2xx は 2(xx) と因数分解できますが、手順は答えを出さずに終わります\n" +
           "plindor: " + bad.path() + ":7: xx は因数分解できますが、手順は答えを出さずに終わります\n"},
      {{"-p", "--problems", none.path()},
       2,
       "",
       "plindor: " + none.path() + ": ファイルに問題がありません\n"},
      {{"-p", "--problems", "/nonexistent/list.txt"},
       2,
       "",
       "plindor: /nonexistent/list.txt: 読めません：No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    MemoryRoom room(c.arguments);
    // Set before run_program, which takes the language of its messages from the room.
    room.messages_language = Language::japanese;
    EXPECT_EQ(run_program(room, "9.8.7"), c.status);
    EXPECT_EQ(room.output, c.output);
    EXPECT_EQ(room.error, c.error);
  }
  MemoryRoom room({"-p", "--problems", lots.path()});
  room.messages_language = Language::japanese;
  EXPECT_EQ(run_program(room, "9.8.7"), 2);
  // Only the end is compared: the twenty named lines come first, and the case of `bad` above
  // already covers their wording.
  EXPECT_TRUE(room.error.ends_with(
      "plindor: " + lots.path() + ": ほかにも 2 行が使えません（最初の 20 行だけを示しました）\n"))
      << room.error;
}

TEST(Program, HelpThatCannotBeWrittenFailsWithTheReason) {
  for (const char* argument : {"--help", "--version"}) {
    SCOPED_TRACE(argument);
    MemoryRoom room({argument});
    // Makes writes to standard output fail while the error stream still works, so the reason has
    // somewhere to go.
    room.output_writes = false;
    // Status 1 sets a failed write apart from the 2 of a refused command line or file.
    EXPECT_EQ(run_program(room, "1.0.0"), 1);
    EXPECT_EQ(room.error, "plindor: cannot write standard output: No space left on device\n");
  }
}

TEST(Program, TheDialogueRunsOnTheRoomsScreen) {
  // The first list holds the arguments, the second the lines typed at the dialogue.
  MemoryRoom drill({"-t"}, {"2xx+3x+1"});
  EXPECT_EQ(run_program(drill, "1.0.0"), 0);
  EXPECT_EQ(drill.screens_made, 1);
  // The screen is compared with the same dialogue run directly, so this checks that run_program
  // passes the options on and adds nothing of its own; what the dialogue says is not judged here.
  EXPECT_EQ(drill.shown(), testing::run_dialogue({"2xx+3x+1"}, false, {.cross_method = true}));
  // Joined so that one check covers both streams: the sum is empty only if each is.
  EXPECT_EQ(drill.output + drill.error, "");

  const TestFile list("xx-4\n");
  MemoryRoom practice({"--practice", "--problems", list.path()}, {"(x+2)(x-2)"});
  EXPECT_EQ(run_program(practice, "1.0.0"), 0);
  EXPECT_EQ(practice.screens_made, 1);
  // Builds by hand the set the file should give. std::get throws if check_problem refuses `xx-4`,
  // so a broken premise fails the test instead of comparing with an empty set.
  const PracticeSet set{{std::get<Problem>(check_problem("xx-4", {}))}, std::nullopt};
  EXPECT_EQ(practice.shown(), testing::run_practice_dialogue({"(x+2)(x-2)"}, set));
  EXPECT_EQ(practice.output + practice.error, "");
}

// Each line of the list is the problem, a tab and the last line of the drill's steps on it.
TEST(Program, TheListIsTheSetWithTheDrillsAnswers) {
  const TestFile file("# 一組\nxx+14x+49\n\nxx+x+1\n2xx+3x+1\n3xx+6x+3\n");
  const struct {
    std::vector<std::string> arguments;
    DrillOptions options;
    std::vector<std::string> problems;  // none: seed 4711's, as many as count says
    int count;
  } cases[] = {
      {{"-p", "--list", "--problems", file.path(), "-t"},
       {.cross_method = true},
       {"xx+14x+49", "xx+x+1", "2xx+3x+1", "3xx+6x+3"},
       4},
      {{"-p", "--seed", "4711", "--list"}, {}, {}, 10},
      {{"-ptl", "--seed", "4711", "--count", "30", "--list"},
       {.cross_method = true, .letters = true},
       {},
       30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.back());
    // The whole program runs for each case, and the list must come out on standard output without
    // a screen being made.
    MemoryRoom room(c.arguments);
    ASSERT_EQ(run_program(room, "1.0.0"), 0) << room.error;
    EXPECT_EQ(room.screens_made, 0);
    EXPECT_EQ(room.error, "");
    std::vector<std::string> problems;
    for (const std::string& line : testing::text_lines(room.output)) {
      const std::size_t tab = line.find('\t');
      ASSERT_NE(tab, std::string::npos) << line;
      const std::string problem = line.substr(0, tab);
      const std::string answer = line.substr(tab + 1);
      problems.push_back(problem);
      // The drill is run afresh on this one problem with the case's options, so the list is
      // checked against the drill itself rather than against answers written down here.
      const std::string steps = testing::run_dialogue({problem}, false, c.options);
      // The surrounding newlines make the match a whole line: for `xx+14x+49` the steps must
      // contain `xx+14x+49 = (x+ 7)^2` with nothing before or after it.
      const bool answered = steps.find("\n" + problem + " = " + answer + "\n") != std::string::npos;
      // The verdict may end the line of the last step.
      const bool verdict = steps.find(answer + "\n") != std::string::npos &&
                           answer.find('(') == std::string::npos;
      EXPECT_TRUE(answered || verdict) << line;
    }
    ASSERT_EQ(problems.size(), static_cast<std::size_t>(c.count));
    // A file's problems are known in advance and compared directly; for a seed the expected set
    // has to be generated below.
    if (!c.problems.empty()) {
      EXPECT_EQ(problems, c.problems);
      continue;
    }
    MemoryRoom unlisted;
    // The request is filled in by hand, bypassing the command line, so a seed or count lost
    // between the options and the generator shows up as a different set.
    PracticeRequest request;
    request.seed = 4711;
    request.count = c.count;
    const auto set = practice_set(request, c.options, unlisted);
    ASSERT_TRUE(std::holds_alternative<PracticeSet>(set));
    std::vector<std::string> generated;
    for (const Problem& problem : std::get<PracticeSet>(set).problems) {
      generated.push_back(problem.text);
    }
    EXPECT_EQ(problems, generated);
  }
  // The same file without `-t`: a problem that needs the cross method is refused, and no list is
  // made of the rest.
  MemoryRoom key({"-p", "--list", "--problems", file.path()});
  ASSERT_EQ(run_program(key, "1.0.0"), 2);
  EXPECT_NE(key.error.find(":5: 2xx+3x+1 factorises only with --tasukigake"), std::string::npos);
}

// One bracket with no bracket inside: (x+y).
bool is_bracket(std::string_view text) {
  // The size test comes first: it keeps `size() - 2` from wrapping round and turns away `()`.
  // Looking for brackets inside rejects a product such as `(x+y)(x-y)`, which also begins and ends
  // with the right characters.
  return text.size() > 2 && text.front() == '(' && text.back() == ')' &&
         text.substr(1, text.size() - 2).find_first_of("()") == std::string_view::npos;
}

// One bracket of a number times x and a number, as the drill writes it: ( 3x+ 4), (x-7).
bool is_x_bracket(std::string_view text) {
  // Eats the text from the left, step by step. For `( 3x+ 4)` the inside goes from ` 3x+ 4` to
  // `3x+ 4`, `x+ 4`, `+ 4`, ` 4`, `4` and then nothing.
  if (!is_bracket(text)) return false;
  std::string_view inside = text.substr(1, text.size() - 2);
  const auto skip_digits = [&] {
    // find_first_not_of returns npos when only digits remain, and remove_prefix must not be given
    // more than the size; min brings npos down to the length of what is left.
    const std::size_t digits = std::min(inside.find_first_not_of("0123456789"), inside.size());
    inside.remove_prefix(digits);
    return digits;
  };
  if (inside.starts_with(' ')) inside.remove_prefix(1);
  // The count is ignored because the number before x may be absent, as in `(x-7)`.
  skip_digits();
  if (!inside.starts_with('x')) return false;
  inside.remove_prefix(1);
  if (!inside.starts_with('+') && !inside.starts_with('-')) return false;
  inside.remove_prefix(1);
  if (inside.starts_with(' ')) inside.remove_prefix(1);
  // The order matters: the digits are removed first, and only then can the rest be found empty. At
  // least one digit is required, so `(x+)` fails, and so does anything after the number.
  return skip_digits() > 0 && inside.empty();
}

// A list of chosen kinds: each answer of the drill's in the shape of those kinds alone, and the
// same for the kinds in any order.
TEST(Program, TheListOfChosenKinds) {
  const struct {
    std::vector<std::string> arguments;
    std::vector<std::string> reordered;  // the same kinds in another order
    std::size_t count;
    // A plain function pointer is enough, as the lambdas capture nothing.
    bool (*in_shape)(std::string_view answer);
  } cases[] = {
      {{"-p", "--seed", "4711", "--kinds", "square", "--count", "5", "--list"},
       {"-p", "--seed", "4711", "--kinds", "square,square", "--count", "5", "--list"},
       5,
       [](std::string_view answer) {
         // For `(x+ 7)^2` this drops the last two characters and tests `(x+ 7)`. The ends_with
         // before it ensures there are two to drop.
         return answer.ends_with("^2") && is_x_bracket(answer.substr(0, answer.size() - 2));
       }},
      {{"-pt", "--seed", "0", "--kinds", "x,none", "--count", "20", "--list"},
       {"-pt", "--seed", "0", "--kinds", "none,x", "--count", "20", "--list"},
       20,
       [](std::string_view answer) {
         // Either the verdict or x times one bracket: `x( 3x+ 8)` without its first character must
         // be a bracket by itself.
         return answer == "因数分解はできません。" ||
                (answer.starts_with('x') && is_x_bracket(answer.substr(1)));
       }},
      {{"-pl", "--seed", "99", "--kinds", "difference,two-letters", "--list"},
       {"-pl", "--kinds", "two-letters,difference", "--seed", "99", "--list"},
       10,
       [](std::string_view answer) {
         // In `(x+ 7)(x-7)` the pair is found at index 5, so the first bracket is the six
         // characters up to 5 and the second starts at 6. An answer without such a pair must be
         // the square of one bracket.
         const std::size_t second = answer.find(")(");
         if (second != std::string_view::npos) {
           return is_bracket(answer.substr(0, second + 1)) &&
                  is_bracket(answer.substr(second + 1));
         }
         return answer.ends_with("^2") && is_bracket(answer.substr(0, answer.size() - 2));
       }},
  };
  for (const auto& c : cases) {
    // Indices 3 and 4 are `--kinds` and its value in each row, so a new row has to keep that
    // layout for the trace to make sense.
    SCOPED_TRACE(c.arguments[3] + " " + c.arguments[4]);
    MemoryRoom room(c.arguments);
    ASSERT_EQ(run_program(room, "1.0.0"), 0) << room.error;
    const auto lines = testing::text_lines(room.output);
    EXPECT_EQ(lines.size(), c.count);
    for (const std::string& line : lines) {
      const std::size_t tab = line.find('\t');
      ASSERT_NE(tab, std::string::npos) << line;
      EXPECT_TRUE(c.in_shape(std::string_view(line).substr(tab + 1))) << line;
    }
    MemoryRoom reordered(c.reordered);
    ASSERT_EQ(run_program(reordered, "1.0.0"), 0) << reordered.error;
    // The whole output is compared, so the problems and their order must match too, not just the
    // shapes. `square,square` against `square` shows that naming a kind twice changes nothing.
    EXPECT_EQ(reordered.output, room.output);
  }
}

// Out of memory anywhere is the program's own message and status, not an abort.
TEST(Program, OutOfMemoryIsSaid) {
  // With no arguments the program goes to the drill and asks for a screen, and that request
  // throws. The exception has to be caught inside run_program and reported through write, which
  // here keeps only the error stream.
  class NoRoomForAScreen final : public Room {
   public:
    std::vector<std::string> arguments() override { return {}; }
    std::FILE* open_file(const std::string&) override { return nullptr; }
    bool write(Stream stream, std::string_view text) override {
      if (stream == Stream::error) error += text;
      return true;
    }
    std::unique_ptr<Screen> make_screen() override { throw std::bad_alloc(); }
    std::string error;
  } room;
  EXPECT_EQ(run_program(room, "1.0.0"), 2);
  EXPECT_EQ(room.error, "plindor: out of memory\n");
}

// The problems a file sets, or the message that refuses it, as practice_set reads it.
std::variant<std::vector<std::string>, std::string> read_through_the_room(const std::string& path) {
  MemoryRoom room;
  PracticeRequest request;
  request.problems_file = path;
  // Default options, so neither the cross method nor other letters are allowed; files read through
  // this helper are judged by the plain rules.
  const auto set = practice_set(request, {}, room);
  if (const auto* message = std::get_if<std::string>(&set)) return *message;
  std::vector<std::string> texts;
  for (const Problem& problem : std::get<PracticeSet>(set).problems) texts.push_back(problem.text);
  return texts;
}

// Writes the byte-order mark and then two bytes for each unit: `x` is 78 00 in little-endian order
// and 00 78 in big-endian. A character outside the basic plane is already two units in the input
// and needs no special care.
std::string utf16(std::u16string_view text, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(ProblemFile, ReadALineAtATimeInUtf8OrUtf16) {
  const std::vector<std::string> set = {"xx-4", "ｘｘ－９", "𠮷"};
  // The rows also cover line ends: the carriage return of `\r\n` must not stay in the problem, and
  // the last line of the big-endian file counts though no newline ends it.
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> problems;
  } cases[] = {
      {"UTF-8", "xx-4\nｘｘ－９\n", {"xx-4", "ｘｘ－９"}},
      {"UTF-16 LE, as Notepad saves it",
       utf16(u"xx-4\r\nｘｘ－９\r\n", false),
       {"xx-4", "ｘｘ－９"}},
      {"UTF-16 BE", utf16(u"# 問題\nxx-4\nｘｘ－９", true), {"xx-4", "ｘｘ－９"}},
      {"two files joined, the second with its byte-order mark",
       "\xEF\xBB\xBFxx-4\n\xEF\xBB\xBFｘｘ－９\n",
       {"xx-4", "ｘｘ－９"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TestFile file(c.bytes);
    const auto read = read_through_the_room(file.path());
    // The streamed std::get is evaluated only when the assertion fails, that is, when the result
    // is the message; on success it would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read))
        << std::get<std::string>(read);
    EXPECT_EQ(std::get<std::vector<std::string>>(read), c.problems);
  }
}

TEST(ProblemFile, RefusedWithTheReason) {
  // 71 characters, more than a message quotes: it shows the first 64 and an ellipsis.
  const std::string long_refused = std::string(70, '1') + "+";
  std::string many;
  for (std::size_t i = 0; i <= kMostFileProblems; ++i) many += "xx-4\n";
  const TestFile long_line("xx-4\n" + long_refused + "\n");
  const TestFile too_many(many);
  // Half of a surrogate pair, which no valid text contains. It is replaced by U+FFFD instead of
  // making the whole file unreadable, and the line is then refused like any other that is no
  // expression.
  const TestFile lone_surrogate(utf16(u"xx-4\n\xD800\n", false));
  const std::string folder = fs::temp_directory_path().string();
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {"/nonexistent/list.txt", ": cannot be read: No such file or directory"},
#ifdef _WIN32
      {folder, ": cannot be read: Permission denied"},  // as Windows says it of a folder
#else
      {folder, ": cannot be read: Is a directory"},
#endif
      // Stops at the cap, though the line never ends.
      {"/dev/zero", ":1: the line is longer than 4 MiB"},
      {long_line.path(), ":2: " + std::string(64, '1') + "… does not read as an expression in x"},
      {too_many.path(), ":1001: more than 1000 problems in the file"},
      {lone_surrogate.path(), ":2: \uFFFD does not read as an expression in x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto read = read_through_the_room(c.path);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read), "plindor: " + c.path + c.message + "\n");
  }
}

TEST(ProblemFile, EveryRefusedLineIsNamedInTheFilesOrder) {
  std::string refused_lines;
  for (int i = 0; i < 25; ++i) refused_lines += "++\n";
  std::string refused_past_the_cap;
  // 1006 refused lines, so five lie beyond the one at which reading stops. Were they read as well,
  // the count of unnamed lines would be higher than expected.
  for (std::size_t i = 0; i <= kMostFileProblems + 5; ++i) refused_past_the_cap += "xx+y\n";
  const TestFile several("xx-4\n++\n\n# 次\nxx+y\n2xx+3x+1\nxx-9\n");
  const TestFile many(refused_lines);
  const TestFile past_the_cap(refused_past_the_cap);
  // Both ends are included: named(1, 20, ...) gives twenty lines, as many as the program names
  // before it only counts.
  const auto named = [](std::size_t from, std::size_t to, const std::string& reason) {
    std::vector<std::string> lines;
    for (std::size_t line = from; line <= to; ++line) {
      lines.push_back(":" + std::to_string(line) + ": " + reason);
    }
    return lines;
  };
  const struct {
    std::string path;
    std::vector<std::string> lines;  // each after "plindor: " and the file's name
  } cases[] = {
      {several.path(),
       {":2: ++ does not read as an expression in x",
        ":5: xx+y has letters other than x: practice problems in them take --letters",
        ":6: 2xx+3x+1 factorises only with --tasukigake"}},
      {many.path(), named(1, 20, "++ does not read as an expression in x")},
      {past_the_cap.path(),
       named(1, 20, "xx+y has letters other than x: practice problems in them take --letters")},
  };
  // 25 refused lines less the 20 named.
  const std::string rest_of_many = ": 5 more lines refused (the first 20 are named)";
  // The lines 21 to 1000 and the cap's own at 1001; nothing after it is read.
  const std::string rest_past_the_cap = ": 981 more lines refused (the first 20 are named)";
  // Matched to `cases` by position, so the two must be kept in the same order; an empty entry
  // means that no closing line is expected.
  const std::string rests[] = {"", rest_of_many, rest_past_the_cap};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.path);
    std::string expected;
    for (const std::string& line : c.lines) expected += "plindor: " + c.path + line + "\n";
    if (!rests[i].empty()) expected += "plindor: " + c.path + rests[i] + "\n";
    MemoryRoom room({"-p", "--problems", c.path});
    EXPECT_EQ(run_program(room, "1.0.0"), 2);
    // Comparing the whole stream also shows that the usage text does not follow the refusals of a
    // file.
    EXPECT_EQ(room.error, expected);
    EXPECT_EQ(room.output, "");
    EXPECT_EQ(room.screens_made, 0);
  }
}

}  // namespace
}  // namespace plindor
