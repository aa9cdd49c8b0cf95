#include "terminal/key_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>

#include "terminal/terminal_mode.hpp"

namespace plindor {
namespace {

// A lone ESC is a key of its own when nothing follows it within this time.
constexpr int kEscapeWaitMs = 50;
// The rest of a key's bytes come in the same burst; the wait only stops a cut key from
// swallowing the next one.
constexpr int kKeyRestWaitMs = 200;
// No real key is longer; a runaway sequence must not keep the pause reading.
constexpr std::size_t kLongestKey = 32;

// The next byte of the key, or nothing when none comes within the timeout (-1: wait).
// A terminal that has gone ends the program: there is nobody left to answer.
std::optional<unsigned char> read_byte(int timeout_ms) {
  for (;;) {
    pollfd ready[2] = {{STDIN_FILENO, POLLIN, 0}, {STDOUT_FILENO, 0, 0}};
    const int count = ::poll(ready, 2, timeout_ms);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) end_now(1);
    if ((ready[1].revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) end_now(1);
    if (count == 0) return std::nullopt;
    if (ready[0].revents == 0) continue;
    unsigned char byte = 0;
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    end_now(1);
  }
}

}  // namespace

std::string read_key(Encoding encoding) {
  std::string key;
  const auto take = [&](int timeout_ms) {
    const auto byte = read_byte(timeout_ms);
    if (byte) key += static_cast<char>(*byte);
    return byte;
  };
  const auto take_character_rest = [&](unsigned char lead) {
    for (std::size_t i = trail_count(encoding, lead); i > 0; --i) {
      if (!take(kKeyRestWaitMs)) return;
    }
  };
  const unsigned char lead = *take(-1);
  if (lead != 0x1B) {
    take_character_rest(lead);
    return key;
  }
  const auto second = take(kEscapeWaitMs);
  if (!second) return key;
  if (*second == '[') {
    // Parameters and intermediates up to the final byte.
    while (key.size() < kLongestKey) {
      const auto next = take(kKeyRestWaitMs);
      if (!next || *next < 0x20 || *next > 0x3F) break;
    }
  } else if (*second == 'O') {
    take(kKeyRestWaitMs);
  } else {
    take_character_rest(*second);  // Alt with a key
  }
  return key;
}

}  // namespace plindor
