#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "dialogue/messages.hpp"
#include "dialogue/screen.hpp"
#include "drill/drill.hpp"
#include "practice/problem.hpp"

namespace plindor {

// Why a teacher's file, or a line of it, cannot be set.
struct Refusal {
  std::size_t line = 0;  // counted from 1; 0 for the file as a whole
  std::string reason;    // after the file and line: "xx+y does not read ..."
};

// The problem of one expression, or the reason (in the language) it is no usable problem.
// Usable: it reads as the drill reads it, its coefficients are whole numbers, and either the
// drill's steps (with the switches) answer it, or it has no factorisation over the integers at
// all, so that the steps shown and the judgement always agree.
std::variant<Problem, std::string> check_problem(std::string_view text,
                                                 const DrillOptions& options,
                                                 Language language = Language::english);

// The most problems a teacher's file may set: far more than any lesson takes, and few enough
// that checking them all (each pass a few microseconds to a millisecond) takes under a second.
inline constexpr std::size_t kMostFileProblems = 1000;

// The next line of a file, cut as TypedLine says, or nothing at its end.
using NextLine = std::function<std::optional<TypedLine>()>;

// The problems of a teacher's file, read a line at a time, in its order, or every line that
// cannot be set, in its order. One expression a line; blank lines and lines whose first
// non-blank character is "#" are skipped; a byte-order mark at the start of a line (the
// file's, or a file's joined on) is skipped. Reading stops at a line longer than 4 MiB (no file
// of problems has one, and where it ends is not read) and at the expression past
// kMostFileProblems, so that the checks stay bounded whatever the file. The lines are UTF-8: a
// room that reads files in another encoding converts them first.
std::variant<std::vector<Problem>, std::vector<Refusal>> read_problem_lines(
    const NextLine& next_line, const DrillOptions& options,
    Language language = Language::english);

// The same over a file's whole text, CR LF line ends taken.
std::variant<std::vector<Problem>, std::vector<Refusal>> read_problem_text(
    std::string_view contents, const DrillOptions& options, Language language = Language::english);

// The line standard error shows for a refusal: "plindor: FILE:LINE: reason".
std::string refusal_message(std::string_view file_name, const Refusal& refusal);

}  // namespace plindor
