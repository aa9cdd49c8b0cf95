#include "analysis/bracket_reader.hpp"
#include "analysis/group_reader.hpp"

#include <gtest/gtest.h>

#include "dialogue/expression_text.hpp"

namespace plindor {
namespace {

TEST(BracketReader, MultipliesOutAndGathers) {
  const struct {
    const char* typed;
    const char* expanded;  // nullptr for a line it does not take
  } cases[] = {
      {"(x+1)(x-3)+4", "xx-2x+1"},
      {"x(x+3)-10", "xx+3x-10"},
      {"2(a+b)-a(b+2)", "2b-ab"},
      {"(x+y)^2-2xy", "xx+yy"},
      {"（ｘ＋１）²−１", "xx+2x"},
      {"(x+1)*(x+1)", "xx+2x+1"},
      {"(x+1)^2*2-8", "2xx+4x-6"},    // a number after "*"
      {"(x+1)2-1", nullptr},          // a number after a bracket
      {"(x2+1)^2", nullptr},          // a number after a letter
      {"xx-1", nullptr},              // no bracket
      {"((x+1))", nullptr},           // a bracket within a bracket
      {"(x+1", nullptr},
      {"(x+1)^10", nullptr},
      {"(x+y+z+w)^9", nullptr},       // too many terms on the way
      {"(4096x+4096)^3", nullptr},    // numbers beyond 32 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto expanded = expand_brackets(c.typed);
    if (c.expanded == nullptr) {
      EXPECT_FALSE(expanded);
    } else {
      ASSERT_TRUE(expanded);
      EXPECT_EQ(typed_form(expanded->terms, expanded->letter_order), c.expanded);
    }
  }
}

TEST(GroupReader, TakesAGroupThatRepeatsOrIsSquared) {
  const struct {
    const char* typed;
    const char* group;       // nullptr for no substitution
    const char* expression;  // in the new letter
  } cases[] = {
      {"(x+y)^2-5(x+y)+6", "x+y", "aa-5a+6"},
      {"(a-1)^2-4", "a-1", "bb-4"},
      {"(x+1)(x+1)-4", "x+1", "aa-4"},
      {"-(x+1)-2(1+x)^2", "x+1", "-a-2aa"},
      // Letters outside the brackets beside the new letter, which is none of them.
      {"(a-b)^2-2(a-b)c+cc", "a-b", "dd-2dc+cc"},
      {"zz-(x+y)^2", "x+y", "zz-aa"},
      {"(x+1)^2+y", "x+1", "aa+y"},
      // Like terms of the group gathered: a group that comes to one term, or to none, is no
      // substitution.
      {"(x+y)^2-2(x+y)-3(x+y)+6", "x+y", "aa-5a+6"},
      {"2(x+y)-2(x+y)+(x+y)^2-1", "x+y", "aa-1"},
      {"(a-1)^2+3(a-1)-(a-1)^2+5", nullptr, nullptr},
      {"(x+y)^2-(x+y)^2+z+1", nullptr, nullptr},
      // The group's negative, and the group beside a number: the letter times -1, or beside it.
      {"(x-y)^2+3(y-x)+2", "x-y", "aa-3a+2"},
      {"(x-3)^2-2(3-x)-35", "x-3", "aa+2a-35"},
      {"(x+y)(x+y+2)-8", "x+y", "aa+2a-8"},
      {"(x+y+1)(x+y-3)+4", "x+y", "aa-2a+1"},
      {"(x+y)(x-y)", nullptr, nullptr},     // not the group's negative
      {"(x+y+1)(x-y+1)", nullptr, nullptr},
      {"(x+y+z)(x+y)+1", nullptr, nullptr},
      // Beside a number, held to the powers the reader of letters takes: z^10 is beyond them.
      {"(x+y+1)(x+y)zzzzz^5", "x+y", "aaz^9+az^9"},
      {"(x+y+1)(x+y)zzzzzz^5", nullptr, nullptr},
      {"(x+1)(x+2)", nullptr, nullptr},    // two groups
      {"(x+1)+3", nullptr, nullptr},       // once, not squared
      {"-(9x+y)a+6a", nullptr, nullptr},   // once, not squared, with a letter outside
      {"(x+1)^2-x-1", nullptr, nullptr},   // a letter of the group outside it
      // ... but for one to the same power in every term, a common factor.
      {"y(x+y)^2+5y(x+y)+6y", "x+y", "yaa+5ya+6y"},
      {"xx(x-1)^2-4xx", "x-1", "xxaa-4xx"},
      {"y(x+y)^2-yy", nullptr, nullptr},
      {"(a+b)^2-c(a+b)+d-e", nullptr, nullptr},  // five letters
      {"0(x+1)^2+y+z", nullptr, nullptr},        // no term in the new letter
      {"(x+1)^2", nullptr, nullptr},       // one term in the new letter
      {"(x)^2-1", nullptr, nullptr},       // a group of one term
      {"-(m-3)^2+2(m-3-3)", nullptr, nullptr},  // the second bracket has like terms
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto reading = read_repeated_group(c.typed);
    if (c.group == nullptr) {
      EXPECT_FALSE(reading);
    } else {
      ASSERT_TRUE(reading);
      EXPECT_EQ(typed_form(reading->group, reading->group_order), c.group);
      EXPECT_EQ(typed_form(reading->terms, reading->expression_order), c.expression);
    }
  }
  // The line's letters as typed, those outside the brackets among them.
  const auto outside_first = read_repeated_group("zz-(y+x)^2");
  ASSERT_TRUE(outside_first);
  EXPECT_EQ(outside_first->letter_order, "zyx");
  EXPECT_EQ(outside_first->group_order, "yx");
  // A letter of the group as a common factor before the brackets: the group's letters in the
  // group's order, for the brackets put back.
  const auto factor_first = read_repeated_group("by(x+y)^2+by");
  ASSERT_TRUE(factor_first);
  EXPECT_EQ(factor_first->letter_order, "bxy");
}

}  // namespace
}  // namespace plindor
