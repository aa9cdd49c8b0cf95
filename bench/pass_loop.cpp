// Runs the drill's pass on one typed line many times over, for counting its instructions under
// callgrind: the count of `counted_passes` with 1,010 passes less that with 10, divided by 1,000,
// is one pass without the program's start (bench/pass_instructions.sh).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue/screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"

namespace {

// Takes everything and keeps only how many bytes it got, so that no pass is left out.
class CountingScreen final : public plindor::Screen {
 public:
  void clear() override {}
  void set_colour(plindor::Colour) override {}
  void print(std::string_view text, plindor::LineEnd) override { bytes += text.size(); }
  plindor::TypedLine input_line(std::string_view) override { return {}; }
  std::string pause(std::string_view message, plindor::LineEnd end) override {
    print(message, end);
    return {};
  }
  std::size_t bytes = 0;
};

}  // namespace

extern "C" [[gnu::noinline]] std::size_t counted_passes(const char* typed, int passes,
                                                        bool letters) {
  CountingScreen screen;
  plindor::WorkingState state;
  const plindor::DrillOptions options{.cross_method = false, .letters = letters};
  for (int i = 0; i < passes; ++i) {
    state.typed = typed;
    plindor::run_pass(state, screen, options);
  }
  return screen.bytes;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: plindor_pass_loop LINE PASSES [--letters]\n");
    return 2;
  }
  const bool letters = argc > 3 && std::string_view(argv[3]) == "--letters";
  std::printf("%zu\n", counted_passes(argv[1], std::atoi(argv[2]), letters));
}
