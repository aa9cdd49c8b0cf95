#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace plindor {

// How the terminal's bytes are read and written: UTF-8 needs no conversion.
enum class Encoding { utf8, shift_jis, euc_jp };

// How many bytes follow `lead` in one character of the encoding.
std::size_t trail_count(Encoding encoding, unsigned char lead);

// One direction of the conversion between UTF-8 and a legacy encoding. A character that
// the target cannot hold, or that is not valid in the source, becomes one "?".
class Converter {
 public:
  Converter() = default;
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { close(); }

  bool open(const char* to, const char* from, Encoding source);
  bool is_open() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }
  std::string operator()(std::string_view text) const;

 private:
  void close();

  iconv_t descriptor_ = reinterpret_cast<iconv_t>(-1);
  Encoding source_ = Encoding::utf8;
};

// Takes the user's locale (LC_ALL from the environment), with numbers written as in "C".
void use_user_locale();

// The encoding of the user's locale (LC_CTYPE, already set), with both conversions.
class LocaleEncoding {
 public:
  LocaleEncoding();

  Encoding encoding() const { return encoding_; }
  // UTF-8 text as the terminal shows it.
  std::string shown(std::string_view text) const;
  // Bytes the terminal sent, as UTF-8; in a UTF-8 locale the same string, not a copy.
  std::string typed(std::string bytes) const;

 private:
  Encoding encoding_ = Encoding::utf8;
  Converter to_terminal_;
  Converter from_terminal_;
};

}  // namespace plindor
