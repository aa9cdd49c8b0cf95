/*
 * Checks which console input record a KeyPress accepts as a key and what UTF-8 text it then gives.
 * The helpers build the records by hand, so no real console is needed. Each case runs through a
 * fresh KeyPress until take returns true, and both the number of records used and the text are
 * compared.
 */
#include "windows/key_press.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plindor {
namespace {

INPUT_RECORD key(bool down, WORD virtual_key, wchar_t c = 0) {
  INPUT_RECORD record{};
  record.EventType = KEY_EVENT;
  record.Event.KeyEvent.bKeyDown = down ? TRUE : FALSE;
  record.Event.KeyEvent.wRepeatCount = 1;
  record.Event.KeyEvent.wVirtualKeyCode = virtual_key;
  record.Event.KeyEvent.uChar.UnicodeChar = c;
  return record;
}

// The event data stays zeroed, since these cases turn on the record's type alone.
INPUT_RECORD event(WORD type) {
  INPUT_RECORD record{};
  record.EventType = type;
  return record;
}

// The two fields are separate because a key may have no text: an arrow gives 1 and "", while Ctrl
// and Alt alone give no count and "".
struct Taken {
  std::optional<std::size_t> records;  // how many records the key took, none if no key came
  std::string text;
};

Taken take_all(const std::vector<INPUT_RECORD>& records) {
  // One KeyPress must see all the records of a case, as the first half of a surrogate pair has to
  // be remembered until the second comes. D83D down, D83D up, DE00 down is taken at record 3 as
  // one four-byte character; D83D followed by the letter c is taken at record 2 as "c" alone.
  KeyPress press;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (press.take(records[i])) return {i + 1, press.text()};
  }
  return {std::nullopt, {}};
}

TEST(KeyPress, TakesTheFirstKeyGoingDownAndNothingElse) {
  const struct {
    const char* name;
    std::vector<INPUT_RECORD> records;
    std::optional<std::size_t> taken;
    std::string text;
  } cases[] = {
      {"a letter", {key(true, 'A', L'a')}, 1, "a"},
      {"Enter", {key(true, VK_RETURN, L'\r'), key(false, VK_RETURN, L'\r')}, 1, "\r"},
      {"key-up first", {key(false, VK_RETURN, L'\r'), key(true, 'B', L'b')}, 2, "b"},
      {"Shift alone, then Shift+A",
       {key(true, VK_SHIFT), key(true, 'A', L'A'), key(false, 'A', L'A')},
       2,
       "A"},
      {"Ctrl and Alt alone",
       {key(true, VK_CONTROL), key(true, VK_MENU), key(false, VK_MENU)},
       {},
       ""},
      {"Caps Lock and the Windows key", {key(true, VK_CAPITAL), key(true, VK_LWIN)}, {}, ""},
      {"mouse, focus, menu and size",
       {event(MOUSE_EVENT), event(FOCUS_EVENT), event(MENU_EVENT), event(WINDOW_BUFFER_SIZE_EVENT),
        key(true, VK_SPACE, L' ')},
       5,
       " "},
      {"an arrow has no character", {key(true, VK_UP)}, 1, ""},
      {"F7 has no character", {key(true, VK_F7)}, 1, ""},
      {"a full-width letter", {key(true, 0, L'ｘ')}, 1, "ｘ"},
      {"a character in two halves",
       {key(true, 0, L'\xD83D'), key(false, 0, L'\xD83D'), key(true, 0, L'\xDE00')},
       3,
       "\xF0\x9F\x98\x80"},
      {"a half without its partner", {key(true, 0, L'\xD83D'), key(true, 'C', L'c')}, 2, "c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Taken taken = take_all(c.records);
    EXPECT_EQ(taken.records, c.taken);
    EXPECT_EQ(taken.text, c.text);
  }
}

}  // namespace
}  // namespace plindor
