#pragma once

#include <string>
#include <vector>

#include "web/page_screen.hpp"

namespace plindor::testing {

// What the page shows of a run of segments: the text, and how many pauses and prompts.
struct Shown {
  std::string text;
  int pauses = 0;
  int prompts = 0;
  bool ended = false;
};

// What the page shows for the segments, appended to `shown`.
inline void show(const std::vector<Segment>& segments, Shown& shown) {
  for (const Segment& segment : segments) {
    shown.text += segment.text;
    shown.pauses += segment.kind == Segment::Kind::pause;
    shown.prompts += segment.kind == Segment::Kind::prompt;
    shown.ended = segment.kind == Segment::Kind::end;
  }
}

}  // namespace plindor::testing
