/*
 * Trims by narrowing a view over the caller's text, so the result is valid only as long as that
 * text.
 */
#include "dialogue/blanks.hpp"

namespace plindor {
namespace {

constexpr std::string_view kBlanks[] = {" ", "\t", "\u3000"};

}  // namespace

std::string_view without_outer_blanks(std::string_view text) {
  // Taking off one kind can uncover another: a tab then a space before x takes two rounds, and a
  // third finds nothing.
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) {
        text.remove_prefix(blank.size());
        trimmed = true;
      }
      if (text.ends_with(blank)) {
        text.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return text;
}

}  // namespace plindor
