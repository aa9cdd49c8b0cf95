#pragma once

#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dialogue/number_text.hpp"
#include "dialogue/working_state.hpp"

namespace plindor {

// Terms written into a block on the stack, which is appended to the text when full and at the
// end: a term is a few single bytes and a short number, and each of those appended to the string
// alone would read and write the string's size again.
class TermWriter {
 public:
  explicit TermWriter(std::string& text) : text_(text) {}
  TermWriter(const TermWriter&) = delete;
  TermWriter& operator=(const TermWriter&) = delete;
  ~TermWriter() { flush(); }

  // Before each term: room for its sign, a plainly whole number and the letters.
  void start_term() {
    if (static_cast<std::size_t>(held_.end() - out_) < kTermRoom) flush();
  }
  void put(char c) { *out_++ = c; }
  // number_to_text(value): the sign position and the digits.
  void put_number(double value) {
    if (is_plain_whole(value)) {
      out_ = write_whole_number(out_, value);
    } else {
      flush();
      text_ += number_to_text(value);
    }
  }
  // The digits of number_to_text(value), without its sign position.
  void put_digits(double value) {
    if (is_plain_whole(value)) {
      const auto whole = static_cast<std::int64_t>(value);
      const auto magnitude =
          whole < 0 ? 0 - static_cast<std::uint64_t>(whole) : static_cast<std::uint64_t>(whole);
      out_ = std::to_chars(out_, out_ + kWholeNumberRoom, magnitude).ptr;
    } else {
      flush();
      text_.append(number_to_text(value), 1);
    }
  }
  // The letters as monomial_text writes them.
  void put_letters(const Monomial& letters, std::string_view letter_order) {
    // kTermRoom holds each letter once.
    assert(letter_order.size() <= letters.powers.size());
    for (const char letter : letter_order) put_power(letter, letters.power(letter));
  }
  // The number times the second letter to `power` as coefficient_text writes it.
  void put_coefficient(double number, int power, char second) {
    if (power == 0 || number == 0) {
      put_number(number);
      return;
    }
    if (number == 1 || number == -1) {
      put(number < 0 ? '-' : ' ');
    } else {
      put_number(number);
    }
    put_power(second, power);
  }

 private:
  // A letter to `power`, at most 255: nothing for 0, "x", "xx", "x^3".
  void put_power(char letter, int power) {
    if (power == 0) return;
    *out_++ = letter;
    if (power == 2) *out_++ = letter;
    if (power >= 3) {
      *out_++ = '^';
      out_ = std::to_chars(out_, out_ + 3, power).ptr;
    }
  }
  void flush() {
    text_.append(held_.data(), static_cast<std::size_t>(out_ - held_.data()));
    out_ = held_.data();
  }

  // A sign, a whole number's sign position and digits, and each of the 26 letters as "x^255".
  static constexpr std::size_t kTermRoom = 1 + kWholeNumberRoom + 26 * 5;
  std::string& text_;
  std::array<char, 2 * kTermRoom> held_;
  char* out_ = held_.data();
};

}  // namespace plindor
