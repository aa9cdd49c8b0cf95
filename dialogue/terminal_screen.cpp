#include "dialogue/terminal_screen.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#if defined(PLINDOR_HAVE_READLINE)
#include <readline/history.h>
#include <readline/readline.h>
#endif

#include "dialogue/echo.hpp"

namespace plindor {
namespace {

constexpr char kClear[] = "\x1b[H\x1b[2J";
constexpr char kSeparatorColour[] = "\x1b[36m";
constexpr char kTextColour[] = "\x1b[39m";
constexpr char kReset[] = "\x1b[0m";
constexpr char kPromptMark[] = "? ";

// A lone ESC is a key of its own when nothing follows it within this time.
constexpr int kEscapeWaitMs = 50;
// The rest of a key's bytes come in the same burst; the wait only stops a cut key from
// swallowing the next one.
constexpr int kKeyRestWaitMs = 200;
// No real key is longer; a runaway sequence must not keep the pause reading.
constexpr std::size_t kLongestKey = 32;

// How the terminal's bytes are read and written: UTF-8 needs no conversion.
enum class Encoding { utf8, shift_jis, euc_jp };

// Shared with the signal handlers, so plain data set up before they are installed.
termios g_saved_mode;
termios g_pause_mode;
volatile sig_atomic_t g_have_saved_mode = 0;
volatile sig_atomic_t g_in_pause = 0;
volatile sig_atomic_t g_escapes = 0;
struct sigaction g_stop_action;

void write_raw(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

void put_back_terminal() {
  if (g_have_saved_mode) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
}

extern "C" void on_ending_signal(int signal_number) {
  put_back_terminal();
  // A reader that has gone must not turn this into a death by SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  if (g_escapes) write_raw(kReset, sizeof kReset - 1);
  write_raw("\n", 1);
  // Still blocked here: it is delivered with the default action as the handler returns.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// Readline writes while the terminal is in its own mode; dying there must not leave it so.
// Nothing is written: the output is what has broken.
extern "C" void on_broken_pipe(int) {
  put_back_terminal();
  ::signal(SIGPIPE, SIG_DFL);
  ::raise(SIGPIPE);
}

extern "C" void on_stop_signal(int) {
  const int saved_errno = errno;
  put_back_terminal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  ::sigaction(SIGTSTP, &g_stop_action, nullptr);
  if (g_in_pause) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_pause_mode);
  errno = saved_errno;
}

// Ends the program at once, leaving the terminal as it was found. The output buffer is
// dropped: whatever made us end has usually made it unwritable.
[[noreturn]] void end_now(int status) {
  put_back_terminal();
  if (g_escapes) write_raw(kReset, sizeof kReset - 1);
  ::_exit(status);
}

// True when nobody can read our output any more (a closed pipe, a hung-up terminal), which a
// wait for a key would otherwise only notice at the next write.
bool output_gone() {
  pollfd out{STDOUT_FILENO, 0, 0};
  return ::poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0;
}

void install(int signal_number, void (*handler)(int), int flags, struct sigaction* used = nullptr) {
  struct sigaction old {};
  ::sigaction(signal_number, nullptr, &old);
  // An ignored signal stays ignored (nohup, a background job of a plain shell).
  if (old.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signal_number, &action, nullptr);
  if (used != nullptr) *used = action;
}

bool same_name(const char* a, const char* b) { return ::strcasecmp(a, b) == 0; }

// How many bytes follow `lead` in one character of the encoding.
std::size_t trail_count(Encoding encoding, unsigned char lead) {
  switch (encoding) {
    case Encoding::shift_jis:
      return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 1 : 0;
    case Encoding::euc_jp:
      if (lead == 0x8F) return 2;
      return lead == 0x8E || (lead >= 0xA1 && lead <= 0xFE) ? 1 : 0;
    case Encoding::utf8:
      if (lead >= 0xC2 && lead <= 0xDF) return 1;
      if (lead >= 0xE0 && lead <= 0xEF) return 2;
      if (lead >= 0xF0 && lead <= 0xF4) return 3;
      return 0;
  }
  return 0;
}

bool is_trail(Encoding encoding, unsigned char byte) {
  switch (encoding) {
    case Encoding::shift_jis:
      return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
    case Encoding::euc_jp:
      return byte >= 0xA1 && byte <= 0xFE;
    case Encoding::utf8:
      return byte >= 0x80 && byte <= 0xBF;
  }
  return false;
}

// The length of the character at the start of `text`, so that a character iconv refuses
// is skipped whole and becomes one "?".
std::size_t character_length(Encoding encoding, const char* text, std::size_t size) {
  const std::size_t wanted = 1 + trail_count(encoding, static_cast<unsigned char>(text[0]));
  if (wanted > size) return 1;
  for (std::size_t i = 1; i < wanted; ++i) {
    if (!is_trail(encoding, static_cast<unsigned char>(text[i]))) return 1;
  }
  return wanted;
}

// One direction of the conversion between UTF-8 and the terminal's legacy encoding.
class Converter {
 public:
  Converter() = default;
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { close(); }

  bool open(const char* to, const char* from, Encoding source) {
    close();
    descriptor_ = ::iconv_open(to, from);
    source_ = source;
    return is_open();
  }

  bool is_open() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  std::string operator()(std::string_view text) const {
    std::string out(text.size() * 2 + 16, '\0');
    ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t in_left = text.size();
    std::size_t used = 0;
    while (in_left > 0) {
      char* at = out.data() + used;
      std::size_t out_left = out.size() - used;
      const std::size_t result = ::iconv(descriptor_, &in, &in_left, &at, &out_left);
      used = out.size() - out_left;
      if (result != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() * 2);
        continue;
      }
      // EILSEQ or a cut character at the end: either way it stops being one character.
      const std::size_t skip = character_length(source_, in, in_left);
      in += skip;
      in_left -= skip;
      if (used == out.size()) out.resize(out.size() * 2);
      out[used++] = '?';
    }
    out.resize(used);
    return out;
  }

 private:
  void close() {
    if (is_open()) ::iconv_close(descriptor_);
    descriptor_ = reinterpret_cast<iconv_t>(-1);
  }

  iconv_t descriptor_ = reinterpret_cast<iconv_t>(-1);
  Encoding source_ = Encoding::utf8;
};

#if defined(PLINDOR_HAVE_READLINE)
int check_output() {
  if (output_gone()) end_now(1);
  return 0;
}

char* no_completion(const char*, int) { return nullptr; }

char** no_completions(const char*, int, int) {
  rl_attempted_completion_over = 1;
  return nullptr;
}
#endif

// stdio keeps using the buffer until the process ends, after the screen is gone.
char g_output_buffer[1 << 18];

}  // namespace

struct TerminalScreen::Impl {
  bool in_terminal = false;  // stdin is a terminal: keys are read and the mode is changed
  bool escapes = false;
  Encoding encoding = Encoding::utf8;
  Converter to_terminal;
  Converter from_terminal;
  char* line_buffer = nullptr;
  std::size_t line_capacity = 0;

  Impl();
  ~Impl();

  void put(std::string_view bytes) {
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) end_now(1);
  }

  void put_text(std::string_view text) {
    if (encoding == Encoding::utf8) {
      put(text);
    } else {
      put(to_terminal(text));
    }
  }

  void flush() {
    if (std::fflush(stdout) != 0) end_now(1);
  }

  std::string typed_text(std::string_view typed) const {
    return encoding == Encoding::utf8 ? std::string(typed) : from_terminal(typed);
  }

  std::string read_piped_line();
  std::string read_terminal_line(std::string_view prompt);
  std::optional<unsigned char> read_byte(int timeout_ms);
  std::string read_key();
  void choose_encoding();
  void set_up_readline();
};

TerminalScreen::Impl::Impl() {
  std::setlocale(LC_ALL, "");
  // Numbers are written the same way whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
  // A parent may have ignored it; a closed reader must end us quietly.
  ::signal(SIGPIPE, SIG_DFL);
  std::setvbuf(stdout, g_output_buffer, _IOFBF, sizeof g_output_buffer);

  in_terminal = ::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &g_saved_mode) == 0;
  g_have_saved_mode = in_terminal ? 1 : 0;
  const char* no_colour = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  escapes = ::isatty(STDOUT_FILENO) == 1 && (no_colour == nullptr || *no_colour == '\0') &&
            !(term != nullptr && std::strcmp(term, "dumb") == 0);
  g_escapes = escapes ? 1 : 0;
  choose_encoding();

  for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    install(signal_number, on_ending_signal, 0);
  }
  if (in_terminal) {
    install(SIGPIPE, on_broken_pipe, 0);
    install(SIGTSTP, on_stop_signal, SA_RESTART, &g_stop_action);
  }
#if defined(PLINDOR_HAVE_READLINE)
  if (in_terminal) set_up_readline();
#endif
}

TerminalScreen::Impl::~Impl() {
  std::free(line_buffer);
#if defined(PLINDOR_HAVE_READLINE)
  if (in_terminal) clear_history();
#endif
}

void TerminalScreen::Impl::choose_encoding() {
  const char* codeset = ::nl_langinfo(CODESET);
  if (codeset == nullptr) return;
  Encoding legacy = Encoding::utf8;
  // The Microsoft tables are supersets that also map the full-width minus and tilde, which
  // Japanese terminals send for 0x817C and 0x8160.
  const char* table = nullptr;
  for (const char* name : {"SHIFT_JIS", "SJIS", "CP932", "WINDOWS-31J"}) {
    if (same_name(codeset, name)) legacy = Encoding::shift_jis, table = "CP932";
  }
  for (const char* name : {"EUC-JP", "EUCJP"}) {
    if (same_name(codeset, name)) legacy = Encoding::euc_jp, table = "EUC-JP-MS";
  }
  if (legacy == Encoding::utf8) return;
  for (const char* name : {table, codeset}) {
    if (to_terminal.open(name, "UTF-8", Encoding::utf8) &&
        from_terminal.open("UTF-8", name, legacy)) {
      encoding = legacy;
      return;
    }
  }
}

#if defined(PLINDOR_HAVE_READLINE)
void TerminalScreen::Impl::set_up_readline() {
  rl_readline_name = "plindor";
  rl_instream = stdin;
  rl_outstream = stdout;
  // Without escapes readline must not send any either (bracketed paste, meta key mode).
  static char dumb[] = "dumb";
  if (!escapes) rl_terminal_name = dumb;
  using_history();
  rl_initialize();
  // Bytes of any encoding are text, never meta keys.
  rl_variable_bind("input-meta", "on");
  rl_variable_bind("output-meta", "on");
  rl_variable_bind("convert-meta", "off");
  if (!escapes) rl_variable_bind("enable-bracketed-paste", "off");
  // Nothing here to complete, and a listing of the user's files has no place in a drill.
  rl_bind_key('\t', rl_insert);
  rl_completion_entry_function = no_completion;
  rl_attempted_completion_function = no_completions;
  // Called while readline waits, so a reader that has gone ends us without a key press.
  rl_event_hook = check_output;
}
#endif

std::string TerminalScreen::Impl::read_piped_line() {
  const ssize_t length = ::getline(&line_buffer, &line_capacity, stdin);
  if (length < 0) {
    put("\n");
    return {};
  }
  std::string_view typed(line_buffer, static_cast<std::size_t>(length));
  if (typed.ends_with('\n')) typed.remove_suffix(1);
  if (typed.ends_with('\r')) typed.remove_suffix(1);
  std::string line = typed_text(typed);
  put_text(echo_text(line));
  put("\n");
  return line;
}

std::string TerminalScreen::Impl::read_terminal_line(std::string_view prompt) {
#if defined(PLINDOR_HAVE_READLINE)
  const std::string shown = encoding == Encoding::utf8 ? std::string(prompt) : to_terminal(prompt);
  char* typed = ::readline(shown.c_str());
  if (typed == nullptr) {
    put("\n");
    return {};
  }
  if (*typed != '\0') add_history(typed);
  std::string line = typed_text(typed);
  std::free(typed);
  return line;
#else
  put_text(prompt);
  flush();
  const ssize_t length = ::getline(&line_buffer, &line_capacity, stdin);
  if (length < 0) {
    std::clearerr(stdin);
    put("\n");
    return {};
  }
  std::string_view typed(line_buffer, static_cast<std::size_t>(length));
  if (typed.ends_with('\n')) typed.remove_suffix(1);
  return typed_text(typed);
#endif
}

// The next byte of the key, or nothing when none comes within the timeout (-1: wait).
// A terminal that has gone ends the program: there is nobody left to answer.
std::optional<unsigned char> TerminalScreen::Impl::read_byte(int timeout_ms) {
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

std::string TerminalScreen::Impl::read_key() {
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

TerminalScreen::TerminalScreen() : impl_(std::make_unique<Impl>()) {}

TerminalScreen::~TerminalScreen() {
  if (impl_->escapes) impl_->put(kReset);
  impl_->flush();
  put_back_terminal();
  g_have_saved_mode = 0;
  g_escapes = 0;
}

void TerminalScreen::clear() {
  if (impl_->escapes) impl_->put(kClear);
}

void TerminalScreen::set_colour(Colour colour) {
  if (impl_->escapes) impl_->put(colour == Colour::separator ? kSeparatorColour : kTextColour);
}

void TerminalScreen::print(std::string_view text, LineEnd end) {
  impl_->put_text(text);
  if (end == LineEnd::ended) impl_->put("\n");
}

std::string TerminalScreen::input_line(std::string_view prompt) {
  std::string full_prompt(prompt);
  full_prompt += kPromptMark;
  if (impl_->in_terminal) {
    impl_->flush();
    std::string line = impl_->read_terminal_line(full_prompt);
    impl_->flush();
    return line;
  }
  impl_->put_text(full_prompt);
  impl_->flush();
  return impl_->read_piped_line();
}

std::string TerminalScreen::pause(std::string_view message, LineEnd end) {
  print(message, end);
  // Piped input has nobody to wait for.
  if (!impl_->in_terminal) return {};
  impl_->flush();
  termios normal{};
  if (::tcgetattr(STDIN_FILENO, &normal) != 0) end_now(1);
  termios waiting = normal;
  waiting.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  waiting.c_cc[VMIN] = 1;
  waiting.c_cc[VTIME] = 0;
  g_pause_mode = waiting;
  g_in_pause = 1;
  // TCSANOW and no flush: a key typed ahead is an answer too.
  ::tcsetattr(STDIN_FILENO, TCSANOW, &waiting);
  std::string key = impl_->read_key();
  // Cleared first, so a stop that comes now is not followed by a return to the pause mode.
  g_in_pause = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &normal);
  return key;
}

}  // namespace plindor
