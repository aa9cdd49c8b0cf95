// The messages in both languages: each filled in as its language writes it.
#include "dialogue/messages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace plindor {
namespace {

std::size_t slots(std::string_view pattern) {
  std::size_t count = 0;
  for (auto at = pattern.find("{}"); at != std::string_view::npos; at = pattern.find("{}", at + 2)) {
    ++count;
  }
  return count;
}

TEST(Messages, ValuesAreFilledInInOrder) {
  const Message two{"{} more lines refused (the first {} are named)",
                    "ほかにも {} 行（最初の {} 行）"};
  EXPECT_EQ(message_text(two, Language::english, {"5", "20"}),
            "5 more lines refused (the first 20 are named)");
  EXPECT_EQ(message_text(two, Language::japanese, {"5", "20"}), "ほかにも 5 行（最初の 20 行）");
  EXPECT_EQ(message_text({"{}{}", "{}"}, Language::english, {"a", "b"}), "ab");
  EXPECT_EQ(message_text({"none", "なし"}, Language::japanese), "なし");
  EXPECT_EQ(message_text({"{} at the end: {}", ""}, Language::english, {"one"}), "one at the end: ");
}

// A value the English takes, the Japanese takes too, so that nothing said is lost.
TEST(Messages, BothLanguagesTakeTheSameValues) {
  using namespace messages;
  for (const Message* message :
       {&kUnknownOption, &kUnexpectedArgument, &kTakesNoArgument, &kStandsAlone, &kGivenTwice,
        &kCountNeeds, &kSeedNeeds, &kFileNeeds, &kOnlyWithPractice, &kNotAFilesSet,
        &kListNeedsASet, &kCannotWriteOutput, &kOutOfMemory, &kCannotBeRead, &kNoProblems,
        &kTooManyProblems, &kLineTooLong, &kMoreLinesRefused, &kNotInX, &kNotInLetters,
        &kOtherLetters, &kNotWhole, &kBeyondTheLetters, &kOnlyWithTasukigake, &kStepsEndWithout,
        &kStepsEndWithoutTheFactor, &kUsage}) {
    SCOPED_TRACE(message->english);
    EXPECT_EQ(slots(message->japanese), slots(message->english));
    EXPECT_FALSE(message->japanese.empty());
    EXPECT_NE(message->japanese, message->english);
    // The page's wording takes them too, and names no option of the command line.
    const std::string_view on_the_page = message->in(Language::japanese_on_the_page);
    EXPECT_EQ(slots(on_the_page), slots(message->english));
    if (!message->on_the_page.empty()) {
      EXPECT_EQ(on_the_page.find("--"), std::string_view::npos);
    }
  }
}

// The help fits a terminal of 80 columns in either language: a Japanese character, three
// bytes in UTF-8, takes two columns.
TEST(Messages, TheUsageFitsEightyColumns) {
  for (const Language language : {Language::english, Language::japanese}) {
    const std::string_view usage = messages::kUsage.in(language);
    std::size_t start = 0;
    while (start < usage.size()) {
      const std::size_t end = std::min(usage.find('\n', start), usage.size());
      const std::string_view line = usage.substr(start, end - start);
      std::size_t columns = 0;
      for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
          ++columns;
        } else if ((byte & 0xF0) == 0xE0) {
          columns += 2;
        }
      }
      EXPECT_LE(columns, 80U) << line;
      start = end + 1;
    }
  }
}

// The page reads the Japanese, but where the page words a message its own way.
TEST(Messages, ThePageReadsTheJapaneseOrItsOwnWording) {
  const Message both{"{} takes --tasukigake", "{} には --tasukigake が要ります"};
  const Message page{"{} takes --tasukigake", "{} には --tasukigake が要ります",
                     "{} には「たすき掛けも使う」が要ります"};
  EXPECT_EQ(message_text(both, Language::japanese_on_the_page, {"2xx+3x+1"}),
            "2xx+3x+1 には --tasukigake が要ります");
  EXPECT_EQ(message_text(page, Language::japanese_on_the_page, {"2xx+3x+1"}),
            "2xx+3x+1 には「たすき掛けも使う」が要ります");
  EXPECT_EQ(message_text(page, Language::japanese, {"2xx+3x+1"}), "2xx+3x+1 には --tasukigake が要ります");
  EXPECT_EQ(message_text(page, Language::english, {"2xx+3x+1"}), "2xx+3x+1 takes --tasukigake");
  EXPECT_EQ(messages::kOnlyWithTasukigake.in(Language::japanese_on_the_page).find("--"),
            std::string_view::npos);
  EXPECT_EQ(messages::kOtherLetters.in(Language::japanese_on_the_page).find("--"),
            std::string_view::npos);
}

}  // namespace
}  // namespace plindor
