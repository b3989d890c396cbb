#pragma once
// Decay modes: the ENDF mode number (RTYP, one digit per step) to the
// program's short mode code and the change of mass and atomic number.
#include <optional>
#include <string>
#include <vector>

namespace mkdata {

// One step of a decay: the digits of RTYP.
enum class DecayStep : int {
  BetaMinus = 1,           // "b-"
  CaptureOrBetaPlus = 2,   // "e" (electron capture; with positrons also "b+")
  IsomericTransition = 3,  // "IT"
  Alpha = 4,               // "a"
  Neutron = 5,             // "n"
  Fission = 6,             // "SF"
  Proton = 7,              // "p"
};

struct DecayMode {
  std::vector<DecayStep> steps;
  std::string code;         // "b-", "b-2n", "e p", "b-b-", ...
  int dA = 0, dZ = 0;       // change from parent to daughter
  bool hasDaughter = true;  // false when a step is fission
};

// The steps of an ENDF RTYP: 1 -> [b-], 1.55 -> [b-, n, n], 2.7 -> [e, p].
// Empty when a digit is not a known step or the number has more than five
// digits.
std::optional<std::vector<DecayStep>> DecayStepsOf(double rtyp);

// The mode of a list of steps. `positron` writes a leading capture step as
// "b+" instead of "e". Steps that repeat are counted: "b-2n", "2p"; a double
// beta is "b-b-" and a double capture "e e".
DecayMode ModeOf(const std::vector<DecayStep>& steps, bool positron = false);

// The mode of an RTYP (empty for an unknown one).
std::optional<DecayMode> ModeOfRtyp(double rtyp, bool positron = false);

// A meaning of a mode code in words, for the report and the README table.
std::string MeaningOf(const DecayMode& mode);

}  // namespace mkdata
