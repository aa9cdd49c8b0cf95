// The page's drill in both builds: the golden sessions, shown segment by segment, read as
// the piped program prints them, and every pause of the dialogue is a pause on the page.
#include "web/page_drill.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "dialogue/working_state.hpp"
#include "tests/support/golden_sessions.hpp"
#include "tests/support/shown_segments.hpp"

namespace plindor {
namespace {

using testing::show;
using testing::Shown;

// Drives a PageDrill as a page would: start gives the opening's segments, then each submit gives
// what one typed line brings to the screen, and show gathers them into a Shown of text, pauses,
// prompts and whether the session ended. The golden test holds that against the recorded screen
// and against run_drill on a MemoryScreen; the other tests look at single steps, a restart and
// options changed midway.
Shown visit(const std::vector<std::string>& lines, const DrillOptions& options = {}) {
  PageDrill drill;
  Shown shown;
  show(drill.start(options), shown);
  for (const std::string& line : lines) show(drill.submit(line), shown);
  return shown;
}

TEST(PageDrill, GoldenSessionsSegmentBySegment) {
  const auto sessions = testing::golden_sessions(PLINDOR_TRANSCRIPTS);
  ASSERT_FALSE(sessions.empty());
  for (const auto& session : sessions) {
    SCOPED_TRACE(session.name);
    if (session.practice()) continue;  // PagePractice's own test takes these
    const Shown shown = visit(session.typed_lines, session.options());
    EXPECT_EQ(shown.text, session.screen);

    WorkingState state;
    MemoryScreen memory(session.typed_lines);
    // The same lines go straight through the dialogue, whose own count of pauses is the expected
    // one.
    run_drill(state, memory, session.options());
    EXPECT_EQ(shown.pauses, memory.pauses());
    // Start shows the first prompt and each line but the last brings one more, so the counts match
    // when the last line ends the drill.
    EXPECT_EQ(shown.prompts, static_cast<int>(session.typed_lines.size()));
    EXPECT_TRUE(shown.ended);
  }
}

TEST(PageDrill, EachStepShowsFromTheTypedLineToTheNextPrompt) {
  PageDrill drill;
  const auto& opening = drill.start({});
  ASSERT_GE(opening.size(), 3U);
  EXPECT_EQ(opening.front().kind, Segment::Kind::clear);
  EXPECT_EQ(opening[1].text,
            "=====================\n  因数分解(Plindor)\n=====================\n\n"
            "xの２乗は，xxと入力します。(ex)　xx-5x-6　\n"
            "エンターキーを押しながら進んでいきます。\n"
            "「式を入力」で，そのままエンターキーを押すと終了します。\n");
  EXPECT_EQ(opening[1].colour, 0);  // the colour the screen starts in
  EXPECT_EQ(opening[2].text, "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n");
  EXPECT_EQ(opening[2].colour, static_cast<int>(Colour::separator));
  EXPECT_EQ(opening.back().kind, Segment::Kind::prompt);
  EXPECT_EQ(opening.back().text, "式を入力しなさい。? ");

  const auto& pass = drill.submit("xx-9");
  ASSERT_GE(pass.size(), 2U);
  EXPECT_EQ(pass.front().kind, Segment::Kind::text);
  // The echo opens the step: four characters and the newline make five.
  EXPECT_EQ(pass.front().text.substr(0, 5), "xx-9\n");
  EXPECT_EQ(pass.front().colour, static_cast<int>(Colour::text));
  EXPECT_EQ(pass[1].kind, Segment::Kind::pause);
  EXPECT_EQ(pass.back().kind, Segment::Kind::prompt);

  const auto& end = drill.submit("");
  // An empty line at the prompt ends the drill, so its bare newline is followed by the end and no
  // further prompt.
  ASSERT_EQ(end.size(), 2U);
  EXPECT_EQ(end[0].text, "\n");
  EXPECT_EQ(end[1].kind, Segment::Kind::end);
}

TEST(PageDrill, StartsAnewAfterTheEnd) {
  PageDrill drill;
  drill.start({});
  drill.submit("xx-1");
  ASSERT_EQ(drill.submit("").back().kind, Segment::Kind::end);
  const auto& opening = drill.start({});
  EXPECT_EQ(opening.front().kind, Segment::Kind::clear);
  EXPECT_EQ(opening.at(1).colour, 0);  // the colour the screen starts in, as at the first start
  EXPECT_EQ(opening.back().kind, Segment::Kind::prompt);
  Shown shown;
  show(drill.submit(""), shown);
  // A bare newline shows that nothing of the first session is left over.
  EXPECT_EQ(shown.text, "\n");
  EXPECT_TRUE(shown.ended);
}

TEST(PageDrill, NewOptionsHoldFromTheNextLineAndLeaveTheScreen) {
  PageDrill drill;
  drill.start({});
  // Copied, so that the second submit cannot change what is compared below.
  const std::vector<Segment> without = drill.submit("2xx+3x+1");
  drill.set_options({.cross_method = true});
  Shown with;
  show(drill.submit("2xx+3x+1"), with);
  for (const Segment& segment : without) {
    EXPECT_NE(segment.kind, Segment::Kind::clear);
    EXPECT_EQ(segment.text.find("たすき掛け"), std::string::npos);
  }
  EXPECT_EQ(with.text.find("\n"), 8U);  // the echo first: nothing cleared, no banner again
  EXPECT_NE(with.text.find("## 答え ##\n2xx+3x+1 = (x+ 1)( 2x+ 1)\n"), std::string::npos);
}

TEST(PageDrill, TheAnswerAndTheRepeatedInstructionsAreSetOff) {
  PageDrill drill;
  // The opening holds the instructions too, but plain: they are set off when a pass repeats them.
  for (const Segment& segment : drill.start({})) EXPECT_EQ(segment.look, Segment::Look::plain);
  std::string answer;
  std::string instructions;
  std::string plain;
  for (const Segment& segment : drill.submit("xx-9")) {
    // Binds to one of three strings by look, so the text joins up in order however it is cut into
    // segments.
    std::string& text = segment.look == Segment::Look::answer         ? answer
                        : segment.look == Segment::Look::instructions ? instructions
                                                                      : plain;
    text += segment.text;
  }
  EXPECT_EQ(answer, "## 答え ##\nxx-9 = (x+ 3)(x-3)\n");
  EXPECT_EQ(instructions,
            "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n\n"
            "xの２乗は，xxと入力します。(ex)　xx-5x-6　\n"
            "エンターキーを押しながら進んでいきます。\n"
            "「式を入力」で，そのままエンターキーを押すと終了します。\n"
            "＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝＝\n");
  EXPECT_EQ(plain.find("答え"), std::string::npos);
}

TEST(PageDrill, RefusesALineLongerThanTheDialogueTakes) {
  const Shown shown = visit({"xx-5x-6" + std::string(kLongestLine, ' ')});
  EXPECT_NE(shown.text.find("error 式が長すぎる。\n因数分解はできません。\n"), std::string::npos);
  // The opening's prompt and one after the refusal: the drill goes on.
  EXPECT_EQ(shown.prompts, 2);
}

TEST(PageDrill, TypedMarkupIsEchoedAsTyped) {
  const Shown shown = visit({"<img src=x onerror=alert(1)>xx-1"});
  // The brackets come back unescaped, so a segment's text is plain text and not HTML.
  EXPECT_NE(shown.text.find("式を入力しなさい。? <img src=x onerror=alert(1)>xx-1\n"),
            std::string::npos);
}

}  // namespace
}  // namespace plindor
