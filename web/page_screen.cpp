/*
 * Turns the dialogue's calls into a list of segments, each stamped with the colour and look in
 * force when it was added. Taking the list empties it, but colour, look and the count of answer
 * lines carry over to the next step.
 */
#include "web/page_screen.hpp"

#include <utility>

#include "dialogue/echo.hpp"
#include "rules/answer_writer.hpp"

namespace plindor {

void PageScreen::clear() { add(Segment::Kind::clear, {}); }

void PageScreen::set_colour(Colour colour) { colour_ = static_cast<int>(colour); }

void PageScreen::print(std::string_view text, LineEnd end) {
  // Set before the text is added, so that the heading has the answer's look too: 2 during the
  // heading, 1 after its line end, 0 once the next line has ended.
  if (text == kAnswerHeading) answer_lines_left_ = 2;
  add(Segment::Kind::text, text);
  if (end == LineEnd::ended) {
    add(Segment::Kind::text, "\n");
    if (answer_lines_left_ > 0) --answer_lines_left_;
  }
}

TypedLine PageScreen::input_line(std::string_view prompt) {
  add(Segment::Kind::prompt, std::string(prompt).append(kPromptMark));
  return {};
}

std::string PageScreen::pause(std::string_view message, LineEnd end) {
  print(message, end);
  add(Segment::Kind::pause, {});
  // Returns at once, as the page does the waiting when it reaches the pause segment.
  return "\n";
}

void PageScreen::show_typed(const TypedLine& line) {
  add(Segment::Kind::text, echo_line(line));
  add(Segment::Kind::text, "\n");
}

void PageScreen::show_end() { add(Segment::Kind::end, {}); }

std::vector<Segment> PageScreen::take_segments() { return std::exchange(segments_, {}); }

void PageScreen::add(Segment::Kind kind, std::string_view text) {
  const Segment::Look look = answer_lines_left_ > 0 ? Segment::Look::answer : look_;
  // Texts in one colour and look join into one segment, so the page builds few elements.
  if (kind == Segment::Kind::text && !segments_.empty() &&
      segments_.back().kind == Segment::Kind::text && segments_.back().colour == colour_ &&
      segments_.back().look == look) {
    segments_.back().text += text;
    return;
  }
  segments_.push_back({kind, colour_, std::string(text), look});
}

}  // namespace plindor
