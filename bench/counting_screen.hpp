#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dialogue/screen.hpp"

namespace plindor::bench {

// Takes everything and keeps only how many bytes it got, so that no pass is left out.
class CountingScreen final : public Screen {
 public:
  void clear() override {}
  void set_colour(Colour) override {}
  void print(std::string_view text, LineEnd) override { bytes += text.size(); }
  TypedLine input_line(std::string_view) override { return {}; }
  std::string pause(std::string_view message, LineEnd end) override {
    print(message, end);
    return {};
  }
  std::size_t bytes = 0;
};

}  // namespace plindor::bench
