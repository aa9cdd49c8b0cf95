/*
 * Stands between the program's UTF-8 text and the locale's encoding. The constructor decodes the
 * arguments once and keeps their original bytes beside them; open_file finds those bytes again
 * only if the path comes back exactly as arguments() gave it.
 */
#include "terminal/terminal_room.hpp"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "terminal/terminal_screen.hpp"

namespace plindor {

Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    // LC_ALL=C ends the search with English, even when LANG is ja_JP.
    if (value == nullptr || *value == '\0') continue;
    return std::string_view(value).starts_with("ja") ? Language::japanese : Language::english;
  }
  return Language::english;
}

TerminalRoom::TerminalRoom(int argc, char** argv) {
  // The encoding is the locale's, so the locale comes first.
  use_user_locale();
  encoding_ = std::make_unique<LocaleEncoding>();
  for (int i = 1; i < argc; ++i) {
    std::string argument = encoding_->typed(argv[i]);
    // The key is copied here, before the move below gives the string away.
    given_as_.emplace(argument, argv[i]);
    arguments_.push_back(std::move(argument));
  }
}

std::FILE* TerminalRoom::open_file(const std::string& path) {
  const auto given = given_as_.find(path);
  // A path that was no argument has no entry, so its name is converted.
  const std::string name = given != given_as_.end() ? given->second : encoding_->shown(path);
  return std::fopen(name.c_str(), "rb");
}

std::string TerminalRoom::reason(int error) { return encoding_->typed(std::strerror(error)); }

bool TerminalRoom::write(Stream stream, std::string_view text) {
  std::FILE* const file = stream == Stream::output ? stdout : stderr;
  const std::string shown = encoding_->shown(text);
  // Flushed at once, so that an error held back by buffering still makes this call return false.
  return std::fwrite(shown.data(), 1, shown.size(), file) == shown.size() && std::fflush(file) == 0;
}

Language TerminalRoom::language() {
  return language_of_locale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                            std::getenv("LANG"));
}

std::unique_ptr<Screen> TerminalRoom::make_screen() { return std::make_unique<TerminalScreen>(); }

}  // namespace plindor
