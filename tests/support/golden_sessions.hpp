#pragma once

// The golden sessions in tests/transcripts: NAME.typed holds the typed lines of one session,
// NAME.screen the screen it must show, and NAME.options, for a session that needs them, the
// command-line arguments it runs with, one a line, where "{transcripts}" stands for the folder
// of the sessions (for a file of problems beside them). Sessions in a folder below are read
// too: tests/transcripts/letters has those with other letters. Header-only, for every build of
// the tests.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "program/command_line.hpp"

namespace plindor::testing {

inline std::string file_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct GoldenSession {
  std::string name;
  std::filesystem::path typed_file;
  std::vector<std::string> typed_lines;
  std::string screen;
  std::vector<std::string> arguments;

  // What the arguments ask for.
  CommandLine command() const {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return parse_command_line(views);
  }
  // The options the arguments ask for.
  DrillOptions options() const { return command().options; }
  // True for a session of the practice mode.
  bool practice() const { return command().action == CommandLine::Action::practice; }
};

// Every session in `folder` and the folders below it, by name.
inline std::vector<GoldenSession> golden_sessions(const std::filesystem::path& folder) {
  std::vector<GoldenSession> sessions;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto& typed = entry.path();
    if (typed.extension() != ".typed") continue;
    auto sibling = [&](const char* extension) {
      return std::filesystem::path(typed).replace_extension(extension);
    };
    GoldenSession session{typed.stem().string(),
                          typed,
                          text_lines(file_text(typed)),
                          file_text(sibling(".screen")),
                          {}};
    if (std::filesystem::exists(sibling(".options"))) {
      session.arguments = text_lines(file_text(sibling(".options")));
      constexpr std::string_view kFolder = "{transcripts}";
      for (std::string& argument : session.arguments) {
        if (const auto at = argument.find(kFolder); at != std::string::npos) {
          argument.replace(at, kFolder.size(), folder.string());
        }
      }
    }
    sessions.push_back(std::move(session));
  }
  std::sort(sessions.begin(), sessions.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });
  return sessions;
}

}  // namespace plindor::testing
