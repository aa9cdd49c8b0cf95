#pragma once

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

// Records the dialogue for the page as segments, to be taken after each step of the drill.
class PageScreen final : public Screen {
 public:
  void clear() override;
  void set_colour(Colour colour) override;
  void print(std::string_view text, LineEnd end) override;
  // Shows the prompt and its mark. The page cannot wait here: the line typed at it comes later,
  // through show_typed, so this gives the empty line.
  TypedLine input_line(std::string_view prompt) override;
  std::string pause(std::string_view message, LineEnd end) override;

  // Shows a line typed at the prompt as the line input echoes it.
  void show_typed(const TypedLine& line);
  // Marks the end of the drill.
  void show_end();

  // The segments recorded since the last call.
  std::vector<Segment> take_segments();

 private:
  void add(Segment::Kind kind, std::string_view text);

  int colour_ = 0;
  std::vector<Segment> segments_;
};

}  // namespace plindor
