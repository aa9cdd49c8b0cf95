// Runs the drill's pass on one typed line many times over, for counting its instructions under
// callgrind: the count of `counted_passes` with 1,010 passes less that with 10, divided by 1,000,
// is one pass without the program's start (bench/pass_instructions.sh).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "bench/counting_screen.hpp"
#include "dialogue/working_state.hpp"
#include "drill/drill.hpp"

extern "C" [[gnu::noinline]] std::size_t counted_passes(const char* typed, int passes,
                                                        bool letters) {
  plindor::bench::CountingScreen screen;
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
