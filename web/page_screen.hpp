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
  // How the page sets the text off, beside its colour; the text stays as it is.
  enum class Look {
    plain,
    answer,        // the answer's heading and its line
    instructions,  // the instructions repeated before a later prompt
  };
  Kind kind;
  int colour;  // 0 before the first colour is set, else the Colour's code
  std::string text;
  Look look = Look::plain;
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
  // Sets how the text printed from now on is set off (the answer sets itself off).
  void set_look(Segment::Look look) { look_ = look; }

  // The segments recorded since the last call.
  std::vector<Segment> take_segments();


  void add(Segment::Kind kind, std::string_view text);

  int colour_ = 0;
  Segment::Look look_ = Segment::Look::plain;
  int answer_lines_left_ = 0;  // the answer's heading and line still to end
  std::vector<Segment> segments_;
};

}  // namespace plindor
