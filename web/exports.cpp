// The page's entry points: plain C functions over one drill, so that the module needs no
// generated glue code (the page's Content-Security-Policy forbids eval).
#include <array>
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

int plindor_segment_look(int index) { return static_cast<int>(segment(index).look); }

// The figure of the last submitted line as 11 numbers: drawn (0 or 1), the typed coefficients
// of x squared, of x and the constant, the answer kind (0 for the verdict), M1 to M5, and
// whether the cross method would factorise a verdict (0 or 1).
const double* plindor_figure() {
  static std::array<double, 11> numbers;
  const plindor::PassFigure& figure = drill().figure();
  numbers = {figure.drawn ? 1.0 : 0.0,
             figure.typed[0],
             figure.typed[1],
             figure.typed[2],
             static_cast<double>(figure.kind),
             figure.M1,
             figure.M2,
             figure.M3,
             figure.M4,
             figure.M5,
             figure.cross_method_factorises ? 1.0 : 0.0};
  return numbers.data();
}
}
