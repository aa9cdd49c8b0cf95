#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dialogue/screen.hpp"

namespace plindor {

// The screen on the process's standard handles: a Windows console, or pipes and files.
// Only one may exist; it installs the handler that puts the console back.
class ConsoleScreen final : public Screen {
 public:
  ConsoleScreen();
  ~ConsoleScreen() override;
  ConsoleScreen(const ConsoleScreen&) = delete;
  ConsoleScreen& operator=(const ConsoleScreen&) = delete;

  void clear() override;
  void set_colour(Colour colour) override;
  void print(std::string_view text, LineEnd end) override;
  TypedLine input_line(std::string_view prompt) override;
  std::string pause(std::string_view message, LineEnd end) override;


  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace plindor
