#pragma once

#include <string>

#include "drill/drill.hpp"
#include "practice/answer_reader.hpp"
#include "practice/polynomial.hpp"
#include "practice/problem.hpp"

namespace plindor {

// What is wrong with an answer that multiplies out to another polynomial than the problem, in
// the drill's own terms: the first of the known mistakes that applies (the sign of the whole,
// a lost or added common factor, a square mistaken for a difference of squares or the other
// way round, the sum or the product of the numbers in (x+r)(x+s), a step of the cross method),
// as the line to print after the expansion's; empty when none applies.
std::string diagnosis_line(const Polynomial& problem, const Answer& answer,
                           const Polynomial& expansion, const DrillOptions& options);

// The same for a problem in letters, with the numbers of a two-letter quadratic carrying the
// second letter as the drill carries them (「2y と 3y の積は 6yy で…」): the sign of the whole, a
// lost or added number, a square for a difference of squares or the other way round, and the
// sum and the product, a step of the cross method (named by the main letter: 「a の係数の積は…」).
std::string diagnosis_line(const LetterProblem& problem, const LetterAnswer& answer,
                           const PolynomialInLetters& expansion, const DrillOptions& options);

}  // namespace plindor
