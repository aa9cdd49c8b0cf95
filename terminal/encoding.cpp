#include "terminal/encoding.hpp"

#include <clocale>

#include <langinfo.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>

namespace plindor {
namespace {

// The most input one call of iconv is handed. A call that stops at a character it cannot
// convert may cost as much as all the input it was given (glibc's conversion from UTF-8
// converts all of it first, the address sanitizer checks all of it), and a line may hold
// millions of such characters.
constexpr std::size_t kPiece = 256;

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

bool same_name(const char* a, const char* b) { return ::strcasecmp(a, b) == 0; }

}  // namespace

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

bool Converter::open(const char* to, const char* from, Encoding source) {
  close();
  descriptor_ = ::iconv_open(to, from);
  source_ = source;
  return is_open();
}

void Converter::close() {
  if (is_open()) ::iconv_close(descriptor_);
  descriptor_ = reinterpret_cast<iconv_t>(-1);
}

std::string Converter::operator()(std::string_view text) const {
  std::string out(text.size() * 2 + 16, '\0');
  ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(text.data());
  const char* const end = text.data() + text.size();
  std::size_t used = 0;
  while (in != end) {
    const std::size_t piece = std::min(static_cast<std::size_t>(end - in), kPiece);
    std::size_t piece_left = piece;
    char* at = out.data() + used;
    std::size_t out_left = out.size() - used;
    const std::size_t result = ::iconv(descriptor_, &in, &piece_left, &at, &out_left);
    used = out.size() - out_left;
    if (result != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      out.resize(out.size() * 2);
      continue;
    }
    // A character cut by the end of a piece is converted whole at the start of the next (a
    // piece holds more than one character, so something was converted and this moves on).
    if (errno == EINVAL && in + piece_left != end && piece_left < piece) continue;
    // EILSEQ or a cut character at the end: either way it stops being one character.
    const std::size_t skip = character_length(source_, in, end - in);
    in += skip;
    if (used == out.size()) out.resize(out.size() * 2);
    out[used++] = '?';
  }
  out.resize(used);
  return out;
}

LocaleEncoding::LocaleEncoding() {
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
    if (to_terminal_.open(name, "UTF-8", Encoding::utf8) &&
        from_terminal_.open("UTF-8", name, legacy)) {
      encoding_ = legacy;
      return;
    }
  }
}

std::string LocaleEncoding::shown(std::string_view text) const {
  return encoding_ == Encoding::utf8 ? std::string(text) : to_terminal_(text);
}

std::string LocaleEncoding::typed(std::string bytes) const {
  if (encoding_ == Encoding::utf8) return bytes;
  return from_terminal_(bytes);
}

void use_user_locale() {
  std::setlocale(LC_ALL, "");
  // Numbers are written the same way whatever the user's locale says.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace plindor
