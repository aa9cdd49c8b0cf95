#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogue/messages.hpp"
#include "dialogue/screen.hpp"
#include "practice/practice.hpp"
#include "program/command_line.hpp"

namespace plindor {

// Where a message goes.
enum class Stream { output, error };

// What a platform gives the program, the same everywhere above it: the arguments, the files,
// the two message streams and the screen.
class Room {
 public:
  virtual ~Room() = default;

  // The arguments after the program's name, in UTF-8.
  virtual std::vector<std::string> arguments() = 0;

  // Opens the named file (the name in UTF-8) to read its bytes; null, with errno saying why,
  // when it cannot be opened.
  virtual std::FILE* open_file(const std::string& path) = 0;

  // A line of a file as UTF-8: where the platform's files may be in a legacy encoding, a line
  // in it decoded; otherwise the line as it is.
  virtual TypedLine file_line(TypedLine line) { return line; }

  // Why a call failed with the error number, in UTF-8: the C library's words, which may be in
  // the locale's language and encoding.
  virtual std::string reason(int error) { return std::strerror(error); }

  // Puts a message (UTF-8) on a stream in the platform's encoding, all of it out of any
  // buffer; false when that fails, with errno saying why.
  virtual bool write(Stream stream, std::string_view text) = 0;

  // The language of the messages around the dialogue: the user's, where the platform says.
  virtual Language language() { return Language::english; }

  // The screen the dialogue runs on, made only when a dialogue runs.
  virtual std::unique_ptr<Screen> make_screen() = 0;
};

// The most refused lines of a teacher's file that are named one by one: a screen's worth. The
// rest are counted.
inline constexpr std::size_t kMostRefusalsShown = 20;

// The set that the practice request names, or the message (ending in a newline) why it cannot
// be set: a teacher's file is read through the room, a line at a time, and checked to its end
// before anything is shown; the message names every line refused. The file may be UTF-8 or UTF-16 with its byte-order mark.
std::variant<PracticeSet, std::string> practice_set(const PracticeRequest& request,
                                                    const DrillOptions& options, Room& room);

// What every platform's main does: --help and --version print on standard output and a usage
// error on standard error; a teacher's file is read; otherwise the drill or the practice runs
// on the room's screen. Returns the exit status.
int run_program(Room& room, std::string_view version);

}  // namespace plindor
