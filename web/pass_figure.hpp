#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogue/working_state.hpp"

namespace plindor {

// What the page draws after a pass: the typed quadratic and how the pass ended, as numbers,
// so that the page never reads them back from the screen's text.
struct PassFigure {
  // False when the line was refused before its coefficients were read, or when it is no
  // quadratic in one letter with number coefficients (two letters, a letter common factor):
  // nothing to draw.
  bool drawn = false;
  // The letter the quadratic is in, which names the graph's axis.
  char letter = 'x';
  // The coefficients of x squared, of x and the constant, as typed.
  std::array<double, 3> typed{};
  // The answer kind (1 to 4, as the working state's T), or 0 for the verdict.
  int kind = 0;
  // The answer's numbers: the factor taken out and the brackets' coefficients and constants.
  double M1 = 0, M2 = 0, M3 = 0, M4 = 0, M5 = 0;
  // A verdict that the cross method turns into an answer: the expression, its common factor
  // taken out, has a rational root.
  bool cross_method_factorises = false;
  // A line refused for its other letters that factorises once they are switched on.
  bool letters_factorise = false;

  // An answer in one letter that is no quadratic of the pass's own rules (a cube, a
  // substitution, x times a quadratic), of degree 2 to 4: the product multiplied out, the
  // coefficients lowest power first; empty for any other pass.
  std::vector<double> polynomial;
  // Its rational roots, one for each distinct factor a·x+b of the answer (x alone among them):
  // -b/a as numerator and denominator, and how many times the factor comes.
  struct Root {
    double numerator = 0;
    double denominator = 1;
    int times = 1;
  };
  std::vector<Root> roots;
  // The answer as the caption writes it: (xx+1)(x+1)(x-1), x(x+1)^2.
  std::string factors;
  // The answer's factors of higher degree that are zero somewhere, where the curve meets the
  // axis at no rational root: xx-2 of (x+1)(x-1)(xx-2).
  std::vector<std::string> other_zeros;
};

// The figure of a pass from the state after its line was read alone (`read`) and the state
// after the whole pass (`worked`).
PassFigure figure_of_pass(const WorkingState& read, const WorkingState& worked);

// The figure as the page reads it, a JSON object of named fields with every number exact:
// {"drawn":true,"letter":"x","a":1,"b":-5,"c":-6,"kind":2,"M1":1,…,"crossMethodFactorises":false,
// "lettersFactorise":false}; with nothing drawn, the numbers are left out. A figure with a
// polynomial adds "polynomial":[4,0,-5,0,1],"roots":[{"p":-2,"q":1,"times":1},…],
// "factors":"(x+1)(x-1)(x+2)(x-2)","otherZeros":[].
std::string figure_json(const PassFigure& figure);

}  // namespace plindor
