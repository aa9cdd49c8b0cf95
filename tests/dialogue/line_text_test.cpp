/*
 * Builds the same line in two ways, by gathering the items in a LineText and by printing them one
 * at a time on a MemoryScreen with the line left open, and expects equal texts. The screen's
 * output is the reference, so the table holds no expected strings. The cases cover different kinds
 * of numbers and lines that end just before, at or beyond kRoom.
 */
#include "dialogue/line_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "dialogue/memory_screen.hpp"

namespace plindor {
namespace {

using Item = std::variant<std::string, double>;

// The line a screen shows for the items printed one at a time.
std::string printed_one_by_one(const std::vector<Item>& items) {
  MemoryScreen screen;
  for (const Item& item : items) {
    if (const auto* text = std::get_if<std::string>(&item)) {
      screen.print(*text, LineEnd::open);
    } else {
      screen.print_number(std::get<double>(item), LineEnd::open);
    }
  }
  return screen.transcript();
}

std::string gathered(const std::vector<Item>& items) {
  LineText line;
  for (const Item& item : items) {
    if (const auto* text = std::get_if<std::string>(&item)) {
      line.add(*text);
    } else {
      line.add_number(std::get<double>(item));
    }
  }
  // The text is copied into a string of its own before line goes out of scope.
  return std::string(line.text());
}

TEST(LineText, GathersWhatTheItemsPrintOneByOne) {
  // The filler text is one byte too long for a number's full allowance: it leaves kNumberItemRoom
  // - 1 bytes free.
  constexpr std::size_t room = LineText::kRoom;
  // With less room left than the longest number's text, numbers go in by another way.
  const std::string short_of_room(room - kNumberItemRoom + 1, 'a');
  // From 2^53 on, doubles no longer hold every whole number; -2^63 is the lowest signed 64-bit
  // integer and 2^64 is past the unsigned range. In full decimal form 2^-140 has 140 places, more
  // than the 100 bytes its case leaves free.
  const struct {
    const char* name;
    std::vector<Item> items;
  } cases[] = {
      {"nothing", {}},
      {"empty texts", {std::string(), std::string()}},
      {"a pair line", {"   ", 12.0, -3.0, "の積で，  和は  ", 9.0, "  ○"}},
      {"zero and negative zero", {0.0, -0.0}},
      {"the largest plain whole numbers", {0x1p53 - 1, -(0x1p53 - 1)}},
      {"whole numbers past 2^53", {0x1p53, -0x1p63, 0x1p64}},
      {"fractions", {0.5, -4194303.25, std::ldexp(1.0, -149)}},
      {"a fraction among whole numbers", {"   ", 3.0, 0.125, "と", -7.0}},
      {"a text that fills the room", {std::string(room, 'b')}},
      {"a text one byte past it", {std::string(room + 1, 'b')}},
      {"numbers short of room", {short_of_room, 16777216.0, -0.75, std::ldexp(1.0, -140)}},
      {"a number past the room", {std::string(room - 5, 'c'), 16777216.0, "x", 2.0}},
      {"a fraction's digits past the room", {std::string(room - 100, 'd'), std::ldexp(1.0, -140)}},
      {"a long text first", {std::string(room * 2, 'e'), 1.0, "z"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gathered(c.items), printed_one_by_one(c.items));
  }
}

}  // namespace
}  // namespace plindor
