#pragma once
// The branching fraction text of a decay-branch record: percent with the
// significant digits the evaluation gives ("94.7", "5.3", "100", "5.44E-5"),
// at most 9 characters.
#include <string>

namespace mkdata {

constexpr int kFractionWidth = 9;

struct FractionResult {
  std::string text;
  int digits = 1;          // significant digits written
  bool shortened = false;  // digits dropped to fit the field
};

// From an ENDF branching ratio BR and its uncertainty: BR x 100, rounded at
// the leading digit of the uncertainty, never with more digits than BR is
// written with. Below 0.001 % in exponent form.
FractionResult FractionText(double br, double dbr);

// A share of a branch (the positron and capture parts of one EC/beta+ mode),
// in percent, with `digits` significant digits.
FractionResult FractionTextWithDigits(double percent, int digits);

}  // namespace mkdata
