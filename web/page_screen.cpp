#include "web/page_screen.hpp"

#include <utility>

#include "dialogue/echo.hpp"

namespace plindor {

PageScreen::PageScreen(const std::vector<std::string>& typed_lines)
    : typed_lines_(typed_lines), recording_(typed_lines.empty()) {}

void PageScreen::clear() { add(Segment::Kind::clear, {}); }

void PageScreen::set_colour(Colour colour) { colour_ = static_cast<int>(colour); }

void PageScreen::print(std::string_view text, LineEnd end) {
  add(Segment::Kind::text, text);
  if (end == LineEnd::ended) add(Segment::Kind::text, "\n");
}

std::string PageScreen::input_line(std::string_view prompt) {
  const std::size_t index = lines_read_++;
  if (index == typed_lines_.size()) {
    add(Segment::Kind::prompt, std::string(prompt).append(kPromptMark));
    waiting_for_line_ = true;
    return {};
  }
  const std::string& line = typed_lines_[index];
  // The passes before the newest line are on the page already; they run again only to
  // leave the working state as they left it.
  if (index + 1 == typed_lines_.size()) recording_ = true;
  add(Segment::Kind::text, echo_text(line));
  add(Segment::Kind::text, "\n");
  return line;
}

std::string PageScreen::pause(std::string_view message, LineEnd end) {
  add(Segment::Kind::text, message);
  if (end == LineEnd::ended) add(Segment::Kind::text, "\n");
  add(Segment::Kind::pause, {});
  return "\n";
}

std::vector<Segment> PageScreen::take_segments() {
  if (!waiting_for_line_) add(Segment::Kind::end, {});
  return std::exchange(segments_, {});
}

void PageScreen::add(Segment::Kind kind, std::string_view text) {
  if (!recording_) return;
  // Texts in one colour join into one segment, so the page builds few elements.
  if (kind == Segment::Kind::text && !segments_.empty() &&
      segments_.back().kind == Segment::Kind::text && segments_.back().colour == colour_) {
    segments_.back().text += text;
    return;
  }
  segments_.push_back({kind, colour_, std::string(text)});
}

}  // namespace plindor
