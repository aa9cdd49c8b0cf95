// The page's entry points: plain C functions over one drill, so that the module needs no
// generated glue code (the page's Content-Security-Policy forbids eval).
#include <cstddef>
#include <string>

#include "dialogue/screen.hpp"
#include "web/page_drill.hpp"

namespace {

plindor::PageDrill& drill() {
  static plindor::PageDrill the_drill;
  return the_drill;
}

// Where the page writes a typed line before it submits it.
std::string& typed_line() {
  static std::string line;
  return line;
}

const plindor::Segment& segment(int index) {
  return drill().segments().at(static_cast<std::size_t>(index));
}

}  // namespace

extern "C" {

// The most bytes of a typed line worth passing in: one more than the dialogue takes.
std::size_t plindor_line_bytes() { return plindor::kLongestLine + 1; }

// Starts the drill anew; returns the number of segments to show.
int plindor_start(int cross_method) {
  return static_cast<int>(drill().start({.cross_method = cross_method != 0}).size());
}

// Works the lines submitted from now on with the cross method or without, in the same drill.
void plindor_set_cross_method(int cross_method) {
  drill().set_options({.cross_method = cross_method != 0});
}

// Room for a typed line of `length` bytes of UTF-8, to be filled before plindor_submit.
char* plindor_line_buffer(std::size_t length) {
  typed_line().resize(length);
  return typed_line().data();
}

// Submits the line in the buffer; returns the number of segments to show.
int plindor_submit() {
  const auto count = drill().submit(typed_line()).size();
  typed_line() = {};
  return static_cast<int>(count);
}

int plindor_segment_kind(int index) { return static_cast<int>(segment(index).kind); }

int plindor_segment_colour(int index) { return segment(index).colour; }

const char* plindor_segment_text(int index) { return segment(index).text.data(); }

std::size_t plindor_segment_length(int index) { return segment(index).text.size(); }
}
