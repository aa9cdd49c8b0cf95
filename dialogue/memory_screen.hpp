#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {

// A screen in memory: typed lines come from a script, and the screen is recorded as a
// piped run would show it (prompt, echoed line, newline; pause messages without a wait).
class MemoryScreen final : public Screen {
 public:
  // With `mark_controls`, clear and colour changes are recorded as "{clear}" and "{colour N}".
  explicit MemoryScreen(std::vector<std::string> typed_lines = {}, bool mark_controls = false);

  void clear() override;
  void set_colour(Colour colour) override;
  void print(std::string_view text, LineEnd end) override;
  TypedLine input_line(std::string_view prompt) override;
  std::string pause(std::string_view message, LineEnd end) override;

  // Everything shown so far.
  const std::string& transcript() const { return transcript_; }
  // How many pauses waited for a key.
  int pauses() const { return pauses_; }


  std::vector<std::string> typed_lines_;
  std::size_t next_line_ = 0;
  bool mark_controls_;
  std::string transcript_;
  int pauses_ = 0;
};

}  // namespace plindor
