#pragma once

#include <string>

namespace plindor {

// A sign position ("-" or a blank) followed by the digits: every digit of a whole value, and
// a fraction exactly, with as many places as it needs.
std::string number_to_text(double value);

// The text of a printed number item: number_to_text followed by one blank.
std::string number_item(double value);

// True when the value equals its whole part.
bool is_whole(double value);

}  // namespace plindor
