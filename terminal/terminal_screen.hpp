#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dialogue/output_buffer.hpp"
#include "dialogue/screen.hpp"

namespace plindor {

// The screen on the process's standard streams: a terminal, or pipes and files.
// Only one may exist; it installs the signal handlers that put the terminal back. What it
// prints is gathered and written before each line input that waits for its line, before each
// pause that waits for a key, and at the end.
class TerminalScreen final : public Screen {
 public:
  TerminalScreen();
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  void clear() override;
  void set_colour(Colour colour) override;
  void print(std::string_view text, LineEnd end) override;
  void print_number(double value, LineEnd end) override;
  TypedLine input_line(std::string_view prompt) override;
  std::string pause(std::string_view message, LineEnd end) override;

  struct Impl;
  std::unique_ptr<Impl> impl_;
  // The output itself when the screen's bytes are the printed items' own (UTF-8), so that
  // printing an item is a copy; otherwise none.
  OutputBuffer* gathered_ = nullptr;
};

}  // namespace plindor
