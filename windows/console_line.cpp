#include "windows/console_line.hpp"

#include "dialogue/screen.hpp"
#include "windows/wide_text.hpp"

namespace plindor {
namespace {

// One byte past the longest line tells the reader that the line was too long.
constexpr std::size_t kKeptBytes = kLongestLine + 1;

bool is_high_surrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

void ConsoleLine::keep(std::wstring_view part) {
  if (part.empty() || text_.size() >= kKeptBytes) return;
  std::wstring whole;
  if (high_surrogate_ != 0) whole += high_surrogate_;
  high_surrogate_ = 0;
  whole += part;
  // A pair split between two pieces is converted whole with the next one.
  if (is_high_surrogate(whole.back())) {
    high_surrogate_ = whole.back();
    whole.pop_back();
  }
  text_ += to_utf8(whole);
  if (text_.size() > kKeptBytes) text_.resize(kKeptBytes);
}

bool ConsoleLine::take(std::wstring_view piece) {
  if (cr_pending_) {
    cr_pending_ = false;
    if (!piece.empty() && piece.front() == L'\n') return true;
    keep(L"\r");
  }
  const std::size_t newline = piece.find(L'\n');
  if (newline != std::wstring_view::npos) {
    std::wstring_view line = piece.substr(0, newline);
    if (line.ends_with(L'\r')) line.remove_suffix(1);
    keep(line);
    return true;
  }
  if (piece.ends_with(L'\r')) {
    cr_pending_ = true;
    piece.remove_suffix(1);
  }
  keep(piece);
  return false;
}

std::string ConsoleLine::text() const {
  if (high_surrogate_ == 0 || text_.size() >= kKeptBytes) return text_;
  std::string text = text_ + to_utf8(std::wstring_view(&high_surrogate_, 1));
  if (text.size() > kKeptBytes) text.resize(kKeptBytes);
  return text;
}

}  // namespace plindor
