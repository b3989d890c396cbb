/*
 * Keeps one fixed table of the decay-mode codes, each with its legend text, its change in mass
 * number A and atomic number Z, and two flags. A code is looked up by exact comparison after
 * trimming.
 */
#include "data/DecayModes.h"

#include "data/TextField.h"

namespace halvora {

const std::vector<DecayModeInfo>& DecayModes() {
  // Built once on the first call. Pointers handed out by FindDecayMode stay valid for the rest of
  // the run. Example: "a" on Z = 92, A = 238 gives 238 − 4 = 234 and 92 − 2 = 90.
  static const std::vector<DecayModeInfo> modes = {
      {"12C", "Carbon 12 Emission", -12, -6, true, true},
      {"14C", "Carbon 14 Emission", -14, -6, true, true},
      {"a", "Alpha Emission", -4, -2, true, true},
      {"b-", "Beta Emission", 0, +1, true, true},
      {"b+", "Positron Emission", 0, -1, true, true},
      {"b-b-", "Two Betas Emission", 0, +2, true, true},
      {"e", "Electron Capture (EC)", 0, -1, true, true},
      {"e e", "Double Electron Capture (ECEC)", 0, -2, true, true},
      {"IT", "Isomeric Transition", 0, 0, true, true},
      {"n", "Neutron Emission", -1, 0, true, true},
      {"p", "Proton Emission", -1, -1, true, true},
      {"SF", "Spontaneous Fission", 0, 0, false, true},
      // Multi-step modes of the evaluated data, each step in turn.
      {"2n", "Two Neutron Emission", -2, 0, true, true},
      {"2p", "Two Proton Emission", -2, -2, true, true},
      {"b-n", "Beta, then Neutron", -1, +1, true, true},
      {"b-2n", "Beta, then Two Neutrons", -2, +1, true, true},
      {"b-3n", "Beta, then Three Neutrons", -3, +1, true, true},
      {"b-4n", "Beta, then Four Neutrons", -4, +1, true, true},
      {"b-a", "Beta, then Alpha", -4, -1, true, true},
      {"e a", "Electron Cap, then Alpha", -4, -3, true, true},
      {"e p", "Electron Cap, then Proton", -1, -2, true, true},
      {"e 2p", "Electron Cap, then Two Protons", -2, -3, true, true},
      {"e SF", "Electron Cap, then Fission", 0, 0, false, true},
      // Electron capture and positron emission written as one branch.
      {"e+b+", "Electron Capture and Positron", 0, -1, true, false},
  };
  return modes;
}

// A linear scan that returns the first exact match. Letter case counts, so "B-" finds nothing, and
// an unknown code gives nullptr.
const DecayModeInfo* FindDecayMode(std::string_view code) {
  const std::string trimmed = Trimmed(code);
  for (const DecayModeInfo& m : DecayModes())
    if (trimmed == m.code) return &m;
  return nullptr;
}

}  // namespace halvora
