#include "terminal/terminal_screen.hpp"

#include <unistd.h>

#include <cstdio>
#include <optional>
#include <utility>

#include "dialogue/echo.hpp"
#include "dialogue/escapes.hpp"
#include "dialogue/number_text.hpp"
#include "dialogue/output_buffer.hpp"
#include "terminal/encoding.hpp"
#include "terminal/key_reader.hpp"
#include "terminal/line_input.hpp"
#include "terminal/terminal_mode.hpp"

namespace plindor {
namespace {

bool colour_wanted() { return ::isatty(STDOUT_FILENO) == 1 && colour_allowed(); }

// Line editing's own sequences (cursor moves, bracketed paste) are no colour: NO_COLOR leaves
// them on, so that a paste is taken whole rather than a key at a time.
bool editing_escapes_wanted() { return ::isatty(STDOUT_FILENO) == 1 && !dumb_terminal(); }

}  // namespace

struct TerminalScreen::Impl {
  bool in_terminal = save_terminal_mode();  // keys are read and the mode is changed
  bool escapes = colour_wanted();
  LocaleEncoding encoding;
  InputLines lines;
  // Everything the screen prints, written at each flush; stdio's stdout is left to readline.
  OutputBuffer output{[](std::string_view bytes) {
    if (!write_raw(bytes.data(), bytes.size())) end_now(1);
  }};

  Impl() {
    install_signal_handlers(in_terminal, escapes);
    if (in_terminal && have_line_editing()) set_up_line_editing(editing_escapes_wanted());
  }

  ~Impl() {
    if (in_terminal) forget_edited_lines();
  }

  void put(std::string_view bytes) { output.append(bytes); }

  void put_text(std::string_view text) {
    if (encoding.encoding() == Encoding::utf8) {
      put(text);
    } else {
      put_converted(text);
    }
  }

  // Out of line, so that printing UTF-8, the usual case, needs no stack frame for the
  // converted text.
  [[gnu::noinline]] void put_converted(std::string_view text) { put(encoding.shown(text)); }

  void flush() { output.flush(); }

  // Readline writes through stdio: each side's bytes must be out before the other's come.
  TypedLine read_edited(std::string_view prompt) {
    flush();
    auto typed = read_edited_line(encoding.shown(prompt));
    if (std::fflush(stdout) != 0) end_now(1);
    return typed;
  }
};

TerminalScreen::TerminalScreen() {
  // The encoding is the locale's, so the locale comes first.
  use_user_locale();
  impl_ = std::make_unique<Impl>();
  if (impl_->encoding.encoding() == Encoding::utf8) gathered_ = &impl_->output;
}

TerminalScreen::~TerminalScreen() {
  if (impl_->escapes) impl_->put(kResetSequence);
  impl_->flush();
  release_terminal();
}

void TerminalScreen::clear() {
  if (impl_->escapes) impl_->put(kClearSequence);
}

void TerminalScreen::set_colour(Colour colour) {
  if (impl_->escapes)
    impl_->put(colour == Colour::separator ? kSeparatorColourSequence : kTextColourSequence);
}

void TerminalScreen::print(std::string_view text, LineEnd end) {
  if (gathered_ != nullptr) return gathered_->append_item(text, end == LineEnd::ended);
  impl_->put_text(text);
  if (end == LineEnd::ended) impl_->put("\n");
}

void TerminalScreen::print_number(double value, LineEnd end) {
  if (!is_plain_whole(value)) return print(number_item(value), end);
  // Straight into the output: a whole number's bytes are ASCII, the same in every encoding.
  impl_->output.append_written(kWholeItemRoom + 1, [&](char* out) {
    char* item_end = write_whole_item(out, value);
    if (end == LineEnd::ended) *item_end++ = '\n';
    return item_end;
  });
}

TypedLine TerminalScreen::input_line(std::string_view prompt) {
  if (impl_->in_terminal && have_line_editing()) {
    TypedLine typed = impl_->read_edited(std::string(prompt).append(kPromptMark));
    typed.text = impl_->encoding.typed(std::move(typed.text));
    return typed;
  }
  impl_->put_text(prompt);
  impl_->put_text(kPromptMark);
  // Whoever sends the lines may wait for this prompt before sending the next one; a line
  // already read needs no flush, so a batch is written a block at a time.
  if (!impl_->lines.line_ready()) impl_->flush();
  // At the end of input the cursor still goes to a new line, as Enter would have moved it.
  auto typed = impl_->lines.next();
  if (!typed) {
    impl_->put("\n");
    return input_end();
  }
  if (!impl_->lines.utf16()) typed->text = impl_->encoding.typed(std::move(typed->text));
  // A terminal has echoed the line already.
  if (!impl_->in_terminal) {
    impl_->put_text(echo_line(*typed));
    impl_->put("\n");
  }
  return std::move(*typed);
}

std::string TerminalScreen::pause(std::string_view message, LineEnd end) {
  print(message, end);
  // Piped input has nobody to wait for.
  if (!impl_->in_terminal) return {};
  impl_->flush();
  const KeyMode key_mode;
  return read_key(impl_->encoding.encoding());
}

}  // namespace plindor
