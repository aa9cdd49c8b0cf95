// One whole pass of the steps on arbitrary bytes. Besides crashes, it stops on a pass that ends
// with neither an answer nor the verdict, and on an answer that does not multiply out to the
// coefficients that were read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "analysis/reader.hpp"
#include "drill/drill.hpp"
#include "dialogue/memory_screen.hpp"
#include "tests/support/run_typed.hpp"

namespace {

[[noreturn]] void finding(const char* what, const std::string& screen) {
  std::fprintf(stderr, "%s\n%s\n", what, screen.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // An empty line ends the dialogue before any step runs.
  if (size == 0) return 0;
  const std::string typed(reinterpret_cast<const char*>(data), size);

  plindor::WorkingState read_only;
  read_only.A_str = typed + "+";
  plindor::MemoryScreen discarded;
  plindor::read_expression(read_only, discarded);

  const plindor::testing::Pass pass = plindor::testing::run_pass_on(typed);
  const auto answer = plindor::testing::answer_of(pass.screen);
  if (!answer) {
    if (!pass.screen.ends_with("因数分解はできません。\n"))
      finding("no answer and no verdict", pass.screen);
    return 0;
  }
  if (read_only.ER != 0) finding("an answer for an expression the reader refused", pass.screen);
  const auto product = plindor::testing::multiply_out(*answer);
  if (!product) finding("an answer the writer cannot have written", pass.screen);
  const std::array<double, 3> read{read_only.A_arr[0], read_only.A_arr[1], read_only.A_arr[2]};
  if (*product != read)
    finding("an answer that does not multiply out to the expression", pass.screen);
  return 0;
}
