#pragma once

#include <windows.h>

#include <string>

namespace plindor {

// Gathers the input records of one key press, as a pause waits for it: a key going down that
// is not a modifier alone. Key-up, mouse, focus, menu and size records are not keys; a
// character outside the Basic Multilingual Plane comes as two key-down records, one per half.
class KeyPress {
 public:
  // Takes the next record; true once a whole key has been pressed.
  bool take(const INPUT_RECORD& record);

  // The key's character as UTF-8; empty for a key without one (an arrow, F1).
  const std::string& text() const { return text_; }

 private:
  wchar_t high_surrogate_ = 0;
  std::string text_;
};

}  // namespace plindor
