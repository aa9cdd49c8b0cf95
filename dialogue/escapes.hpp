#pragma once

#include <string_view>

namespace plindor {

// The control sequences with which a text terminal, or a console that takes them, shows the
// dialogue's clear and colours.
inline constexpr std::string_view kClearSequence = "\x1b[H\x1b[2J";
inline constexpr std::string_view kSeparatorColourSequence = "\x1b[36m";
inline constexpr std::string_view kTextColourSequence = "\x1b[39m";
inline constexpr std::string_view kResetSequence = "\x1b[0m";

// True when TERM=dumb: the terminal takes no control sequences at all.
bool dumb_terminal();

// False when the environment asks for no colour: NO_COLOR set and not empty, or TERM=dumb.
bool colour_allowed();

}  // namespace plindor
