#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.hpp"

namespace plindor {

// A piece of what the page shows, in order.
struct Segment {
  enum class Kind {
    clear,   // empty the screen
    text,    // text in a colour; "\n" ends a line
    pause,   // the pause's message, then wait for one key, click or tap
    prompt,  // the prompt and its mark; the page then waits for a typed line
    end,     // the drill has ended
  };
  Kind kind;
  int colour;  // 0 before the first colour is set, else the Colour's code
  std::string text;
};

// Records the dialogue for the page as segments. Typed lines come from the visit so far;
// the dialogue is recorded from the echo of the newest of them (from the start when none is
// typed yet) to the next prompt, where the screen gives the empty line that ends the run.
class PageScreen final : public Screen {
 public:
  explicit PageScreen(const std::vector<std::string>& typed_lines);

  void clear() override;
  void set_colour(Colour colour) override;
  void print(std::string_view text, LineEnd end) override;
  std::string input_line(std::string_view prompt) override;
  std::string pause(std::string_view message, LineEnd end) override;

  // The segments recorded, with an end segment when the drill ended on a typed empty line.
  std::vector<Segment> take_segments();

 private:
  void add(Segment::Kind kind, std::string_view text);

  const std::vector<std::string>& typed_lines_;
  std::size_t lines_read_ = 0;
  bool recording_;
  bool waiting_for_line_ = false;
  int colour_ = 0;
  std::vector<Segment> segments_;
};

}  // namespace plindor
