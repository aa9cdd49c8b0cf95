#pragma once

// A room for the program in memory: its arguments given, its files the real ones, its message
// streams and its screen recorded. Header-only, for every build of the tests.

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/memory_screen.hpp"
#include "program/program.hpp"

namespace plindor::testing {

class MemoryRoom final : public Room {
 public:
  explicit MemoryRoom(std::vector<std::string> arguments = {}, std::vector<std::string> typed = {})
      : arguments_(std::move(arguments)), screen_(std::move(typed)) {}

  std::vector<std::string> arguments() override { return arguments_; }

  std::FILE* open_file(const std::string& path) override { return std::fopen(path.c_str(), "rb"); }

  bool write(Stream stream, std::string_view text) override {
    if (stream == Stream::output && !output_writes) {
      errno = ENOSPC;
      return false;
    }
    (stream == Stream::output ? output : error) += text;
    return true;
  }

  Language language() override { return messages_language; }

  std::unique_ptr<Screen> make_screen() override {
    ++screens_made;
    return std::make_unique<Shown>(screen_);
  }

  // What the screens made showed.
  const std::string& shown() const { return screen_.transcript(); }

  bool output_writes = true;  // false: standard output cannot be written
  Language messages_language = Language::english;  // what the room says language() is
  std::string output;
  std::string error;
  int screens_made = 0;

 private:
  // A screen the program makes, showing on the room's one screen in memory.
  class Shown final : public Screen {
   public:
    explicit Shown(MemoryScreen& memory) : memory_(memory) {}
    void clear() override { memory_.clear(); }
    void set_colour(Colour colour) override { memory_.set_colour(colour); }
    void print(std::string_view text, LineEnd end) override { memory_.print(text, end); }
    TypedLine input_line(std::string_view prompt) override { return memory_.input_line(prompt); }
    std::string pause(std::string_view message, LineEnd end) override {
      return memory_.pause(message, end);
    }

   private:
    MemoryScreen& memory_;
  };

  std::vector<std::string> arguments_;
  MemoryScreen screen_;
};

}  // namespace plindor::testing
