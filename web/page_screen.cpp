#include "web/page_screen.hpp"

#include <utility>

#include "dialogue/echo.hpp"

namespace plindor {

void PageScreen::clear() { add(Segment::Kind::clear, {}); }

void PageScreen::set_colour(Colour colour) { colour_ = static_cast<int>(colour); }

void PageScreen::print(std::string_view text, LineEnd end) {
  add(Segment::Kind::text, text);
  if (end == LineEnd::ended) add(Segment::Kind::text, "\n");
}

TypedLine PageScreen::input_line(std::string_view prompt) {
  add(Segment::Kind::prompt, std::string(prompt).append(kPromptMark));
  return {};
}

std::string PageScreen::pause(std::string_view message, LineEnd end) {
  print(message, end);
  add(Segment::Kind::pause, {});
  return "\n";
}

void PageScreen::show_typed(const TypedLine& line) {
  add(Segment::Kind::text, echo_line(line));
  add(Segment::Kind::text, "\n");
}

void PageScreen::show_end() { add(Segment::Kind::end, {}); }

std::vector<Segment> PageScreen::take_segments() { return std::exchange(segments_, {}); }

void PageScreen::add(Segment::Kind kind, std::string_view text) {
  // Texts in one colour join into one segment, so the page builds few elements.
  if (kind == Segment::Kind::text && !segments_.empty() &&
      segments_.back().kind == Segment::Kind::text && segments_.back().colour == colour_) {
    segments_.back().text += text;
    return;
  }
  segments_.push_back({kind, colour_, std::string(text)});
}

}  // namespace plindor
