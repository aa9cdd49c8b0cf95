// The terminal program as a user starts it: its command line, its manual pages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/command_line.hpp"
#include "terminal/terminal_room.hpp"
#include "tests/support/pty_session.hpp"

namespace plindor::testing {
namespace {

// None of the variables that name the language of the messages.
const EnvChanges kNoLocale{
    {"LC_ALL", std::nullopt}, {"LC_MESSAGES", std::nullopt}, {"LANG", std::nullopt}};

// A run that succeeds is checked by how stdout starts. A refused one must leave stdout empty and
// match stderr in full: one line with the reason, then the whole usage text.
TEST(TerminalMain, HelpVersionAndAnythingElse) {
  const std::string usage(usage_text());
  const struct {
    std::vector<std::string> arguments;
    int status;
    const char* out_starts;  // nullptr: nothing on stdout
    std::string err;         // exactly
  } cases[] = {
      {{"--help"}, 0, "Usage: plindor", ""},
      {{"--version"}, 0, "plindor ", ""},
      {{"--bogus"}, 2, nullptr, "plindor: unknown option '--bogus'\n" + usage},
      {{"xx-5x-6"}, 2, nullptr, "plindor: unexpected argument 'xx-5x-6'\n" + usage},
      {{"--help", "--version"}, 2, nullptr, "plindor: '--help' stands alone\n" + usage},
      {{"-tx"}, 2, nullptr, "plindor: '-t' takes no argument\n" + usage},
      {{"-p", "--count", "0"}, 2, nullptr,
       "plindor: '--count' needs a number from 1 to 100\n" + usage},
      {{"--count", "5"}, 2, nullptr, "plindor: '--count' works only with --practice\n" + usage},
  };
  for (const auto& c : cases) {
    // Each row needs at least one argument, because the first one names it in the trace.
    SCOPED_TRACE(c.arguments[0]);
    std::vector<std::string> argv{PLINDOR_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    // As a machine without a locale set runs it: English.
    const PipedRun run = run_piped(argv, "xx-5x-6\n", kNoLocale);
    // The status is dereferenced below, so a run without one must stop the test.
    ASSERT_TRUE(run.status);
    EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == c.status);
    if (c.out_starts) {
      EXPECT_TRUE(run.out.starts_with(c.out_starts)) << run.out;
    } else {
      EXPECT_EQ(run.out, "");
    }
    // The rows that succeed hold an empty string here, so for them this checks that nothing went
    // to stderr.
    EXPECT_EQ(run.err, c.err);
  }
}

// Checks the choice of language twice: by calling language_of_locale with the values of each row,
// and for two of the rows by running the program in the same environment.
TEST(TerminalMain, TheLanguageOfTheLocalesMessages) {
  const struct {
    const char* name;
    std::map<std::string, std::optional<std::string>> variables;
    Language language;
  } cases[] = {
      {"none", {}, Language::english},
      {"C.UTF-8", {{"LANG", "C.UTF-8"}}, Language::english},
      {"Japanese", {{"LANG", "ja_JP.UTF-8"}}, Language::japanese},
      {"Japanese messages", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, Language::japanese},
      {"LC_ALL first", {{"LC_ALL", "C.UTF-8"}, {"LANG", "ja_JP.UTF-8"}}, Language::english},
      {"an empty one does not count",
       {{"LC_ALL", ""}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "ja_JP.UTF-8"}},
       Language::english},
      {"LC_ALL Japanese", {{"LC_ALL", "ja_JP.eucJP"}, {"LANG", "C.UTF-8"}}, Language::japanese},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with all three variables set to nullopt, so that a row decides alone what is set and
    // the machine's own locale does not count.
    EnvChanges env = kNoLocale;
    for (const auto& [name, value] : c.variables) env[name] = value;
    // Gives null for a variable that is not set and a pointer to "" for an empty one, which are
    // separate cases here. The value is held by reference because the pointer must stay valid
    // after the lambda returns, and it does as long as env is unchanged. The lookup with at()
    // finds all three names because kNoLocale put them there.
    const auto variable = [&](const char* name) -> const char* {
      const auto& value = env.at(name);
      return value ? value->c_str() : nullptr;
    };
    EXPECT_EQ(language_of_locale(variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")),
              c.language);
    // The program itself, on a locale the machine may not have: the messages are in UTF-8.
    if (std::string_view(c.name) != "none" && std::string_view(c.name) != "Japanese") continue;
    // The two rows that get this far are one for each language, so both sets of messages are seen
    // through the program.
    const bool japanese = c.language == Language::japanese;
    const PipedRun bogus = run_piped({PLINDOR_BINARY, "--bogus"}, "", env);
    // The reason and the usage after it must be in the same language, compared in full.
    EXPECT_EQ(bogus.err, std::string(japanese ? "plindor: '--bogus' というオプションはありません\n"
                                              : "plindor: unknown option '--bogus'\n") +
                             std::string(usage_text(c.language)));
    const PipedRun help = run_piped({PLINDOR_BINARY, "--help"}, "", env);
    EXPECT_TRUE(help.out.starts_with(japanese ? "使い方: plindor" : "Usage: plindor")) << help.out;
    // Help prints on stdout the same text that a refused option prints on stderr after its reason.
    EXPECT_EQ(help.out, usage_text(c.language));
  }
}

// The pages are filled in from the build's version: the one the program prints.
TEST(TerminalMain, ManualPagesCarryTheVersionTheProgramPrints) {
  const PipedRun run = run_piped({PLINDOR_BINARY, "--version"}, "");
  ASSERT_TRUE(run.out.starts_with("plindor ") && run.out.ends_with("\n")) << run.out;
  // Drops the newline checked above and adds quotes on both sides, so that a title whose version
  // merely begins with this one does not match.
  const std::string name_and_version = "\"" + run.out.substr(0, run.out.size() - 1) + "\"";
  for (const char* page : {"plindor.1", "ja/plindor.1"}) {
    SCOPED_TRACE(page);
    std::ifstream file(std::string(PLINDOR_MANUAL_PAGES) + "/" + page);
    std::string title;
    // A page that cannot be opened fails here too, as getline then reads nothing. The title is the
    // first line, so the rest of the page is not read.
    ASSERT_TRUE(std::getline(file, title));
    EXPECT_TRUE(title.starts_with(".TH PLINDOR 1 ")) << title;
    EXPECT_NE(title.find(name_and_version), std::string::npos) << title;
    // An "@" left in the title would mean that a placeholder was not filled in.
    EXPECT_EQ(title.find('@'), std::string::npos) << title;
  }
}

// The same line, 2xx+3x+1, is typed in each row, so the switch alone makes the difference. Its
// leading 2 is not a square, which stops the drill without the switch; with it, both spellings
// must give the same answer.
TEST(TerminalMain, TheSwitchReachesTheDialogue) {
  const struct {
    std::vector<std::string> arguments;
    const char* shows;
  } cases[] = {
      {{}, "    Ｘの係数が何かの２乗ではないので、因数分解はできません。\n"},
      {{"--tasukigake"}, "## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n"},
      {{"-t"}, "## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n"},
  };
  for (const auto& c : cases) {
    // The first row has no arguments, so there is no element 0 to name it by.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0]);
    std::vector<std::string> argv{PLINDOR_BINARY};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const PipedRun run = run_piped(argv, "2xx+3x+1\n");
    ASSERT_TRUE(run.status);
    // An expression that cannot be factorised is still a normal run and exits with 0.
    EXPECT_TRUE(WIFEXITED(*run.status) && WEXITSTATUS(*run.status) == 0);
    // Looks for the text anywhere, since the steps are printed around it. The newline at its end
    // makes sure the answer line stops there.
    EXPECT_NE(run.out.find(c.shows), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace plindor::testing
