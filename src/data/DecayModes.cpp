#include "data/DecayModes.h"

#include "data/TextField.h"

namespace halvora {

const std::vector<DecayModeInfo>& DecayModes() {
  static const std::vector<DecayModeInfo> modes = {
      {"12C", "Carbon 12 Emission", -12, -6, true, true},
      {"14C", "Carbon 14 Emission", -14, -6, true, true},
      {"a", "Alpha Emission", -4, -2, true, true},
      {"b-", "Beta Emission", 0, +1, true, true},
      {"b+", "Positron Emission", 0, -1, true, true},
      {"b-b-", "Two Betas Emission", 0, +2, true, true},
      {"e", "Electron Cap (EC)", 0, -1, true, true},
      {"e e", "Double Electron Capture (ECEC)", 0, -2, true, true},
      {"IT", "Isomeric Transition", 0, 0, true, true},
      {"n", "Neutron Emission", -1, 0, true, true},
      {"p", "Proton Emission", -1, -1, true, true},
      {"SF", "Spontaneous Fission", 0, 0, false, true},
      {"e+b+", "Electron Capture and Positron", 0, -1, true, false},
  };
  return modes;
}

const DecayModeInfo* FindDecayMode(std::string_view code) {
  const std::string trimmed = Trimmed(code);
  for (const DecayModeInfo& m : DecayModes())
    if (trimmed == m.code) return &m;
  return nullptr;
}

}  // namespace halvora
