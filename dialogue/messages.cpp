/*
 * Fills a message's slots in one pass over the pattern, so a "{}" inside a value is copied as it
 * is.
 */
#include "dialogue/messages.hpp"

namespace plindor {

std::string message_text(const Message& message, Language language,
                         std::initializer_list<std::string_view> values) {
  const std::string_view pattern = message.in(language);
  std::string text;
  const std::string_view* value = values.begin();
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t slot = pattern.find("{}", at);
    text.append(pattern.substr(at, slot - at));
    if (slot == std::string_view::npos) break;
    // A slot beyond the last value is left out; spare values are ignored.
    if (value != values.end()) text.append(*value++);
    at = slot + 2;
  }
  return text;
}

}  // namespace plindor
