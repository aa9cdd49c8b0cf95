#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.hpp"
#include "terminal/encoding.hpp"

namespace plindor {

// The language of the messages as POSIX locales name it: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty; Japanese when it starts with "ja", English otherwise (as
// with none, "C" or "C.UTF-8"). Each argument may be null.
Language language_of_locale(const char* lc_all, const char* lc_messages, const char* lang);

// The program's room on a POSIX system: the arguments and the messages in the locale's
// encoding, converted from and to UTF-8 as the screen converts; file names opened by the bytes
// they were given as; and the TerminalScreen.
class TerminalRoom final : public Room {
 public:
  TerminalRoom(int argc, char** argv);

  std::vector<std::string> arguments() override { return arguments_; }
  std::FILE* open_file(const std::string& path) override;
  std::string reason(int error) override;
  bool write(Stream stream, std::string_view text) override;
  Language language() override;
  std::unique_ptr<Screen> make_screen() override;

 private:
  std::unique_ptr<LocaleEncoding> encoding_;
  std::vector<std::string> arguments_;
  // Each argument in UTF-8, with the bytes it was given as: a name that the conversion could
  // not keep whole is still opened.
  std::map<std::string, std::string> given_as_;
};

}  // namespace plindor
