#include "drill/drill.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "tests/support/run_typed.hpp"

namespace plindor {
namespace {

constexpr const char* kBanner =
    "{clear}=====================\n  因数分解(Plindor)\n=====================\n";
constexpr const char* kInstructions =
    "\n"
    "xの２乗は，xxと入力します。(ex)　xx-5x-6　\n"
    "エンターキーを押しながら進んでいきます。\n"
    "「式を入力」で，そのままエンターキーを押すと終了します。\n";
constexpr const char* kSeparator =
    "{colour 5}＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n{colour 7}";

TEST(Drill, AnEmptyLineAtTheFirstPromptEnds) {
  EXPECT_EQ(testing::run_dialogue({""}, true),
            std::string(kBanner) + kInstructions + kSeparator + "式を入力しなさい。? \n");
}

TEST(Drill, TheEndOfInputEndsLikeAnEmptyLine) {
  EXPECT_EQ(testing::run_dialogue({}, true), testing::run_dialogue({""}, true));
}

TEST(Drill, LaterPassesAreFramedBySeparators) {
  const std::string screen = testing::run_dialogue({"x", "x", ""}, true);
  const std::string verdict_pass =
      "式を入力しなさい。? x\nerror Ｘの２乗の項がない。\n因数分解はできません。\n";
  EXPECT_EQ(screen, std::string(kBanner) + kInstructions + kSeparator + verdict_pass + kSeparator +
                        kInstructions + kSeparator + verdict_pass + kSeparator + kInstructions +
                        kSeparator + "式を入力しなさい。? \n");
}

TEST(Drill, AnnouncementsAndPauses) {
  const struct {
    const char* typed;
    int pauses;
    const char* start;  // how the pass's screen begins
  } cases[] = {
      // A reader failure shows no announcement and no pause.
      {"xx+3y", 0, "error 同類項があるか，ｘ以外の文字がある。\n因数分解はできません。\n"},
      // The common factor completes the announcement's line, the term count starts a new one.
      {"xx", 2,
       "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"
       "    項の数は 1 です。項の数が少なすぎます。\n因数分解はできません。\n"},
      {"xx+3x", 3, "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"},
      {"xx-5x-6", 4, "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"},
      {"2xx-9", 3, "数の共通因数を調べます。ありませんでした。\n項の数を調べます。\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MemoryScreen screen;
    WorkingState state;
    state.typed = c.typed;
    run_pass(state, screen);
    EXPECT_EQ(screen.pauses(), c.pauses);
    EXPECT_TRUE(screen.transcript().starts_with(c.start)) << screen.transcript();
  }
}

TEST(Drill, EachPassStartsFromAClearedState) {
  MemoryScreen screen;
  WorkingState state;
  for (const char* typed : {"xx+3x+4y", "xx-9"}) {
    state.typed = typed;
    run_pass(state, screen);
  }
  EXPECT_EQ(state.read, (Coefficients{{{1, 0}, {0, 0}, {-9, 0}}}));
  EXPECT_EQ(state.typed, "xx-9");
  EXPECT_TRUE(answered(state));
}

}  // namespace
}  // namespace plindor
