#include "dialogue/utf16_input.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace plindor {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

enum class Order { unknown, none, little, big };

// The state behind one decoded input: the raw bytes read and not yet decoded, and the UTF-8
// made and not yet handed on.
class Decoder {
 public:
  Decoder(LineReader::ReadBlock raw, bool* found) : raw_(std::move(raw)), found_(found) {}

  std::size_t read(std::span<char> out) {
    if (order_ == Order::unknown) find_order();
    if (order_ == Order::none) return pass_on(out);
    // Whatever is decoded goes on at once: the sender may wait for the answer to this line.
    while (made_.size() == handed_ && !ended_) decode_more();
    const std::size_t size = std::min(out.size(), made_.size() - handed_);
    std::copy_n(made_.data() + handed_, size, out.data());
    handed_ += size;
    if (handed_ == made_.size()) {
      made_.clear();
      handed_ = 0;
    }
    return size;
  }

 private:
  // Reads the first bytes and looks for the mark in them; waits for a second byte only after a
  // first that may begin one.
  void find_order() {
    raw_bytes_.resize(kBlock);
    raw_bytes_.resize(raw_(raw_bytes_));
    if (raw_bytes_.size() == 1 && (static_cast<unsigned char>(raw_bytes_[0]) | 1) == 0xFF) {
      char second = 0;
      if (raw_(std::span<char>(&second, 1)) == 1) raw_bytes_.push_back(second);
    }
    order_ = Order::none;
    if (raw_bytes_.size() >= 2) {
      const auto first = static_cast<unsigned char>(raw_bytes_[0]);
      const auto second = static_cast<unsigned char>(raw_bytes_[1]);
      if (first == 0xFF && second == 0xFE) order_ = Order::little;
      if (first == 0xFE && second == 0xFF) order_ = Order::big;
    }
    if (order_ == Order::none) return;
    raw_bytes_.erase(raw_bytes_.begin(), raw_bytes_.begin() + 2);
    if (found_ != nullptr) *found_ = true;
  }

  // Hands on the bytes read to find the mark, then the input itself.
  std::size_t pass_on(std::span<char> out) {
    if (raw_bytes_.empty()) return raw_(out);
    const std::size_t size = std::min(out.size(), raw_bytes_.size());
    std::copy_n(raw_bytes_.begin(), size, out.data());
    raw_bytes_.erase(raw_bytes_.begin(), raw_bytes_.begin() + static_cast<std::ptrdiff_t>(size));
    return size;
  }

  // Decodes what is held, and reads more only when that made nothing.
  void decode_more() {
    decode_held();
    if (made_.size() > handed_) return;
    const std::size_t held = raw_bytes_.size();
    raw_bytes_.resize(held + kBlock);
    const std::size_t got = raw_(std::span<char>(raw_bytes_.data() + held, kBlock));
    raw_bytes_.resize(held + got);
    if (got == 0) ended_ = true;
    decode_held();
  }

  void decode_held() {
    std::size_t at = 0;
    while (raw_bytes_.size() - at >= 2) {
      const char16_t unit = unit_at(at);
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        if (raw_bytes_.size() - at < 4) {
          if (!ended_) break;  // its partner is still to come
          put(kReplacement);
          at += 2;
          continue;
        }
        const char16_t low = unit_at(at + 2);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          put(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
          at += 4;
        } else {
          put(kReplacement);
          at += 2;
        }
        continue;
      }
      put(unit >= 0xDC00 && unit <= 0xDFFF ? kReplacement : unit);
      at += 2;
    }
    raw_bytes_.erase(raw_bytes_.begin(), raw_bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    if (ended_ && !raw_bytes_.empty()) {
      put(kReplacement);
      raw_bytes_.clear();
    }
  }

  char16_t unit_at(std::size_t at) const {
    const auto first = static_cast<unsigned char>(raw_bytes_[at]);
    const auto second = static_cast<unsigned char>(raw_bytes_[at + 1]);
    return static_cast<char16_t>(order_ == Order::little ? first | second << 8
                                                         : first << 8 | second);
  }

  void put(char32_t c) {
    const auto byte = [&](std::uint32_t value) { made_.push_back(static_cast<char>(value)); };
    if (c < 0x80) {
      byte(c);
    } else if (c < 0x800) {
      byte(0xC0 | c >> 6);
      byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      byte(0xE0 | c >> 12);
      byte(0x80 | (c >> 6 & 0x3F));
      byte(0x80 | (c & 0x3F));
    } else {
      byte(0xF0 | c >> 18);
      byte(0x80 | (c >> 12 & 0x3F));
      byte(0x80 | (c >> 6 & 0x3F));
      byte(0x80 | (c & 0x3F));
    }
  }

  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  LineReader::ReadBlock raw_;
  bool* found_;
  Order order_ = Order::unknown;
  std::vector<char> raw_bytes_;
  std::vector<char> made_;
  std::size_t handed_ = 0;
  bool ended_ = false;
};

}  // namespace

LineReader::ReadBlock utf16_decoded(LineReader::ReadBlock raw, bool* found) {
  // A ReadBlock is copied as a std::function is: the decoder's state is shared.
  auto decoder = std::make_shared<Decoder>(std::move(raw), found);
  return [decoder](std::span<char> out) { return decoder->read(out); };
}

}  // namespace plindor
