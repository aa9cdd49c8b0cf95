/*
 * Assembles a stream of console input records into one key press, keeping only a pending high
 * surrogate and the finished text between calls.
 */
#include "windows/key_press.hpp"

#include <string_view>

#include "windows/wide_text.hpp"

namespace plindor {
namespace {

bool is_modifier(WORD virtual_key) {
  switch (virtual_key) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
      return true;
    default:
      return false;
  }
}

bool is_high_surrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool is_low_surrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

bool KeyPress::take(const INPUT_RECORD& record) {
  if (record.EventType != KEY_EVENT) return false;
  const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
  // Leaving before the pending half is touched lets a key-up record fall between the two halves of
  // a pair.
  if (!key.bKeyDown) return false;
  const wchar_t c = key.uChar.UnicodeChar;
  if (high_surrogate_ != 0) {
    const wchar_t pair[] = {high_surrogate_, c};
    // Cleared before the test, so a half is tried once: D83D then DE00 gives U+1F600.
    high_surrogate_ = 0;
    if (is_low_surrogate(c)) {
      text_ = to_utf8(std::wstring_view(pair, 2));
      return true;
    }
    // A half without its partner: what was pending is no character, this record starts afresh.
  }
  // Shift alone keeps the wait going; F1, also without a character, passes on and ends it with
  // empty text.
  if (c == 0 && is_modifier(key.wVirtualKeyCode)) return false;
  if (is_high_surrogate(c)) {
    high_surrogate_ = c;
    return false;
  }
  text_ = c == 0 ? std::string() : to_utf8(std::wstring_view(&c, 1));
  return true;
}

}  // namespace plindor
