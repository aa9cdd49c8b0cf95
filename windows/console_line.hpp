#pragma once

#include <string>
#include <string_view>

namespace plindor {

// One line typed into the console, as the console's line editing hands it over in pieces of
// UTF-16 that end with CR LF. Kept as UTF-8 and cut as the screen promises; the rest of a
// longer line is taken and dropped.
class ConsoleLine {
 public:
  // Takes the next piece; true once the line's end has come.
  bool take(std::wstring_view piece);

  // The line so far, without its line end.
  std::string text() const;

 private:
  void keep(std::wstring_view part);

  wchar_t high_surrogate_ = 0;
  bool cr_pending_ = false;
  std::string text_;
};

}  // namespace plindor
