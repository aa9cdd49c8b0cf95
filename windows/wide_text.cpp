/*
 * Converts text in two passes: a call without a buffer measures, and a second fills a string of
 * exactly that length. Lengths are passed explicitly, so the views need no terminator. Empty input
 * returns early, because the Windows calls fail on a length of zero.
 */
#include "windows/wide_text.hpp"

#include <windows.h>

#include <limits>
#include <stdexcept>

namespace plindor {
namespace {

// The conversion calls count in int; the dialogue's texts are far shorter.
int length_of(std::size_t size) {
  // A larger size could turn negative in the cast, and the calls take -1 as null-terminated text.
  if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::length_error("text too long to convert");
  }
  return static_cast<int>(size);
}

}  // namespace

std::wstring to_wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = length_of(utf8.size());
  const int wide_length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wide_length);
  return wide;
}

std::string to_utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = length_of(wide.size());
  // For CP_UTF8 the last two arguments must be null, or the call fails.
  const int utf8_length =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(utf8_length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8_length, nullptr,
                        nullptr);
  return utf8;
}

std::optional<std::wstring> from_code_page(std::string_view bytes, unsigned code_page) {
  if (bytes.empty()) return std::wstring();
  const int length = length_of(bytes.size());
  const int wide_length =
      ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
  // The input is not empty, so zero means failure. In code page 932, 82 A0 gives one character but
  // 82 alone fails, and input_text then retries a cut line with fewer bytes.
  if (wide_length == 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), length, wide.data(),
                        wide_length);
  return wide;
}

}  // namespace plindor
