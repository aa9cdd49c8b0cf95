#pragma once

#include <string_view>

namespace plindor {

// The largest magnitude up to which a 32-bit number holds every whole number.
inline constexpr float kLargestCoefficient = 16777216.0F;

// What a reader of typed text says of a number over kLargestCoefficient, or too large to hold.
inline constexpr std::string_view kNumberTooBig = "error 数が大きすぎる。";

// What a reader of typed text says of a fraction that a 32-bit number cannot hold exactly.
inline constexpr std::string_view kNumberInexact = "error 正確に扱えない小数がある。";

enum class LiteralKind {
  exact,    // the value is held exactly
  too_big,  // the typed magnitude is over kLargestCoefficient
  inexact,  // a 32-bit number cannot hold the typed fraction exactly
};

struct NumberLiteral {
  LiteralKind kind;
  float value;  // the value when `kind` is exact, else 0
};

// The value of a number typed as ASCII digits with at most one decimal point and at least
// one digit ("5", "2.5", ".5", "5."), judged on the exact typed value before any rounding.
NumberLiteral read_number_literal(std::string_view digits);

}  // namespace plindor
