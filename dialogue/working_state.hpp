#pragma once

#include <array>
#include <string>

namespace plindor {

// The variables that the steps of one pass hand to each other. Numbers are 32-bit: a step
// computes in double and rounds to float when it stores.
struct WorkingState {
  // The typed line with "+" appended, as the drill loop gives it to the reader; afterwards
  // the text the reader left unread, or the reason a two-term or perfect-square rule failed.
  std::string A_str;
  // The expression exactly as typed, for the reports and the answer line (drill loop).
  std::string AA_str;
  // The length of A_str in bytes (drill loop, reader).
  float K = 0;
  // True when the screen cut the typed line at kLongestLine (drill loop, reader).
  bool line_too_long = false;
  // 1 when the expression cannot be factorised and the step that found it said why, else 0
  // (cleared by the drill loop; set by the reader, the term count and the rules).
  float ER = 0;
  // Coefficients of x squared, of x, and the constant; 0 means no such term (reader; the
  // common factor makes the first positive and divides all three).
  std::array<float, 3> A_arr{};
  // The number of terms: how many coefficients are not 0 (term count).
  float V = 0;
  // The numeric factor taken out, with the sign of the x-squared coefficient (common factor).
  float M1 = 0;
  // The answer kind, 1: x(M2x+M3), 2: (M2x+M3)(M2x+M4), 3: (M2x+M3)^2,
  // 4: (M2x+M3)(M5x+M4) (rules).
  float T = 0;
  // The coefficient of x inside the bracket, or inside the first of two (rules).
  float M2 = 0;
  // The constant of the only or the first bracket (rules).
  float M3 = 0;
  // The constant of the second bracket, answer kinds 2 and 4 (rules).
  float M4 = 0;
  // The coefficient of x in the second bracket, answer kind 4 (cross method).
  float M5 = 0;
  // True when the learner has switched on the cross method (drill loop, from its options).
  bool cross_method = false;
  // The key read by the latest pause; never read (drill loop, rules).
  std::string Q_str;
};

}  // namespace plindor
