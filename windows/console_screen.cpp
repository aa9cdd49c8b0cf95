#include "windows/console_screen.hpp"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "dialogue/echo.hpp"
#include "dialogue/escapes.hpp"
#include "dialogue/line_reader.hpp"
#include "dialogue/output_buffer.hpp"
#include "dialogue/utf16_input.hpp"
#include "dialogue/utf8.hpp"
#include "windows/console_line.hpp"
#include "windows/console_mode.hpp"
#include "windows/input_text.hpp"
#include "windows/key_press.hpp"
#include "windows/wide_text.hpp"

namespace plindor {
namespace {

// The console's line editing hands a line over in pieces of at most this many characters.
constexpr DWORD kPieceLength = 4096;

// Ctrl-Z alone on a line is how a Windows console ends its input.
constexpr std::string_view kEndOfInput = "\x1a";

DWORD chunk_of(std::size_t size) {
  return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max() / 4));
}

}  // namespace

struct ConsoleScreen::Impl {
  ConsoleHandles handles = take_console();
  ColourWay colours = colour_way(handles, colour_allowed());
  // Everything the screen prints, handed on at each flush. Items go into a block whole, so a
  // block never ends inside a character and each converts to UTF-16 on its own.
  OutputBuffer output{[this](std::string_view bytes) { write_out(bytes); }};
  // Redirected input in UTF-16 with its mark (PowerShell 5.1's ">") is read as UTF-8.
  LineReader lines{utf16_decoded([this](std::span<char> block) -> std::size_t {
    DWORD got = 0;
    if (!::ReadFile(handles.in, block.data(), chunk_of(block.size()), &got, nullptr)) return 0;
    return got;
  })};

  // What redirected input that is not UTF-8 is read in, and whether its first line is next.
  unsigned code_page = legacy_code_page();
  bool at_start = true;

  Impl() { install_ctrl_handler(colours); }

  void put(std::string_view bytes) { output.append(bytes); }

  void flush() { output.flush(); }

  void write_out(std::string_view bytes) {
    if (handles.out_console) {
      const std::wstring wide = to_wide(bytes);
      write_all(std::wstring_view(wide), [&](const wchar_t* text, DWORD size, DWORD* written) {
        return ::WriteConsoleW(handles.out, text, size, written, nullptr);
      });
    } else {
      write_all(bytes, [&](const char* text, DWORD size, DWORD* written) {
        return ::WriteFile(handles.out, text, size, written, nullptr);
      });
    }
  }

  // Hands all of `rest` to `write`, which may take part of it at a time; a failed write ends
  // the program, as nobody can read the output any more.
  template <typename Text, typename Write>
  static void write_all(Text rest, Write write) {
    while (!rest.empty()) {
      DWORD written = 0;
      if (!write(rest.data(), chunk_of(rest.size()), &written) || written == 0) end_now(1);
      rest.remove_prefix(written);
    }
  }

  void set_attributes(WORD attributes) {
    flush();
    ::SetConsoleTextAttribute(handles.out, attributes);
  }

  void clear_by_calls() {
    flush();
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(handles.out, &info)) return;
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD top_left{0, 0};
    DWORD done = 0;
    ::FillConsoleOutputCharacterW(handles.out, L' ', cells, top_left, &done);
    ::FillConsoleOutputAttribute(handles.out, info.wAttributes, cells, top_left, &done);
    ::SetConsoleCursorPosition(handles.out, top_left);
  }

  // The next line of redirected input as UTF-8, without the byte-order mark a UTF-8 file may
  // begin with.
  std::optional<TypedLine> next_redirected_line() {
    auto typed = lines.next();
    if (typed && at_start) typed->text.erase(0, byte_order_mark_length(typed->text));
    at_start = false;
    if (!typed) return typed;
    return input_text(std::move(*typed), code_page);
  }

  // One key press at the console, as UTF-8.
  std::string read_key() {
    flush();
    KeyPress key;
    for (;;) {
      INPUT_RECORD record{};
      DWORD got = 0;
      if (!::ReadConsoleInputW(handles.in, &record, 1, &got)) end_now(1);
      if (got == 1 && key.take(record)) return key.text();
    }
  }

  // One line from the console's own editing; nothing at the end of input.
  std::optional<std::string> read_console_line() {
    ConsoleLine line;
    wchar_t piece[kPieceLength];
    set_line_open(true);
    for (;;) {
      DWORD got = 0;
      const bool read = ::ReadConsoleW(handles.in, piece, kPieceLength, &got, nullptr) != 0;
      // Ctrl-C breaks the read off, with nothing read or as an aborted call, while the handler
      // ends the program: that is no end of input.
      if (!read && ::GetLastError() != ERROR_OPERATION_ABORTED) {
        set_line_open(false);
        return std::nullopt;
      }
      if (got == 0) continue;
      if (line.take(std::wstring_view(piece, got))) break;
    }
    set_line_open(false);
    std::string text = line.text();
    if (text == kEndOfInput) return std::nullopt;
    return text;
  }
};

ConsoleScreen::ConsoleScreen() : impl_(std::make_unique<Impl>()) {}

ConsoleScreen::~ConsoleScreen() {
  impl_->flush();
  release_console();
}

void ConsoleScreen::clear() {
  if (impl_->colours == ColourWay::sequences) {
    impl_->put(kClearSequence);
  } else if (impl_->handles.out_console) {
    impl_->clear_by_calls();
  }
}

void ConsoleScreen::set_colour(Colour colour) {
  const bool separator = colour == Colour::separator;
  switch (impl_->colours) {
    case ColourWay::none:
      break;
    case ColourWay::sequences:
      impl_->put(separator ? kSeparatorColourSequence : kTextColourSequence);
      break;
    case ColourWay::attributes: {
      const WORD found = impl_->handles.text_attributes;
      const WORD cyan = (found & 0xF0) | FOREGROUND_GREEN | FOREGROUND_BLUE;
      impl_->set_attributes(separator ? cyan : found);
      break;
    }
  }
}

void ConsoleScreen::print(std::string_view text, LineEnd end) {
  impl_->put(text);
  if (end == LineEnd::ended) impl_->put("\n");
}

TypedLine ConsoleScreen::input_line(std::string_view prompt) {
  impl_->put(prompt);
  impl_->put(kPromptMark);
  // Whoever sends redirected lines may wait for this prompt before sending the next one; a
  // line already read needs no flush, so a batch is written a block at a time.
  if (impl_->handles.in_console || !impl_->lines.line_ready()) impl_->flush();
  if (impl_->handles.in_console) {
    // The console has echoed the line and its Enter already.
    const auto typed = impl_->read_console_line();
    if (!typed) return input_end();
    return capped_line(*typed);
  }
  // At the end of input the cursor still goes to a new line, as Enter would have moved it.
  auto typed = impl_->next_redirected_line();
  if (!typed) {
    impl_->put("\n");
    return input_end();
  }
  impl_->put(echo_line(*typed));
  impl_->put("\n");
  return *typed;
}

std::string ConsoleScreen::pause(std::string_view message, LineEnd end) {
  print(message, end);
  // Redirected input has nobody to wait for.
  if (!impl_->handles.in_console) return {};
  return impl_->read_key();
}

}  // namespace plindor
