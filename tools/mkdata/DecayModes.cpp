/*
 * Reads an ENDF RTYP number as a string of decay steps, one per digit, and builds from them a mode
 * code, the change in A and Z, and a wording. DecayStepsOf gives the steps, and ModeOf groups runs
 * of equal steps into code pieces while summing their changes. ModeOfRtyp chains the two.
 * MeaningOf words a mode from its steps and recovers the positron reading from whether its code
 * begins with "b+".
 */
#include "DecayModes.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace mkdata {

std::optional<std::vector<DecayStep>> DecayStepsOf(double rtyp) {
  // The negated test also rejects NaN, so the leading digit must be 1 to 7.
  if (!(rtyp >= 1 && rtyp < 8)) return std::nullopt;
  // RTYP carries at most five digits (1.5555): read them from the rounded text.
  char buffer[32];
  // Printing with five decimals rounds away binary error: 1.55 prints as 1.55000, then losing the
  // trailing zeros gives 1.55, and skipping the point yields the steps 1, 5, 5.
  std::snprintf(buffer, sizeof buffer, "%.5f", rtyp);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  std::vector<DecayStep> steps;
  for (char c : text) {
    if (c == '.') continue;
    // The digits 0, 8 and 9 name no step, so one of them anywhere refuses the whole number, as in
    // 1.05.
    if (c < '1' || c > '7') return std::nullopt;
    steps.push_back(static_cast<DecayStep>(c - '0'));
  }
  if (steps.empty()) return std::nullopt;
  return steps;
}

namespace {

const char* StepCode(DecayStep s, bool positron) {
  switch (s) {
    case DecayStep::BetaMinus:
      return "b-";
    case DecayStep::CaptureOrBetaPlus:
      return positron ? "b+" : "e";
    case DecayStep::IsomericTransition:
      return "IT";
    case DecayStep::Alpha:
      return "a";
    case DecayStep::Neutron:
      return "n";
    case DecayStep::Fission:
      return "SF";
    case DecayStep::Proton:
      return "p";
  }
  return "?";
}

const char* StepWords(DecayStep s, bool positron) {
  switch (s) {
    case DecayStep::BetaMinus:
      return "beta";
    case DecayStep::CaptureOrBetaPlus:
      return positron ? "positron" : "electron capture";
    case DecayStep::IsomericTransition:
      return "isomeric transition";
    case DecayStep::Alpha:
      return "alpha";
    case DecayStep::Neutron:
      return "neutron";
    case DecayStep::Fission:
      return "spontaneous fission";
    case DecayStep::Proton:
      return "proton";
  }
  return "?";
}

// The changes add to dA and dZ, so the steps of one mode accumulate: b- then two n give dZ +1 and
// dA -2.
void Change(DecayStep s, int& dA, int& dZ) {
  switch (s) {
    case DecayStep::BetaMinus:
      dZ += 1;
      break;
    case DecayStep::CaptureOrBetaPlus:
      dZ -= 1;
      break;
    case DecayStep::IsomericTransition:
      break;
    case DecayStep::Alpha:
      dA -= 4, dZ -= 2;
      break;
    case DecayStep::Neutron:
      dA -= 1;
      break;
    case DecayStep::Fission:
      break;
    case DecayStep::Proton:
      dA -= 1, dZ -= 1;
      break;
  }
}

}  // namespace

// Walks runs of equal steps. For example, [1, 5, 5] makes the piece "b-" and then "2n", joined as
// "b-2n" because a code ending in '-' or '+' takes no space; [2, 7] gives "e p".
DecayMode ModeOf(const std::vector<DecayStep>& steps, bool positron) {
  DecayMode mode;
  mode.steps = steps;
  std::size_t i = 0;
  bool first = true;
  while (i < steps.size()) {
    std::size_t j = i;
    while (j < steps.size() && steps[j] == steps[i]) ++j;
    const int count = int(j - i);
    // Only the first run can be written as a positron.
    const bool pos = positron && first;
    const std::string code = StepCode(steps[i], pos);
    std::string piece;
    if (count == 1) {
      piece = code;
    } else if (first && (steps[i] == DecayStep::BetaMinus || steps[i] == DecayStep::CaptureOrBetaPlus)) {
      // Double beta "b-b-", double capture "e e".
      for (int k = 0; k < count; ++k) piece += (k > 0 && code == "e" ? " " : "") + code;
    } else {
      // A repeated later step is counted, as "2n" or "2p"; a repeated first step other than beta
      // or capture, such as two alphas, takes the counted form too.
      piece = std::to_string(count) + code;
    }
    if (!first) {
      const char last = mode.code.back();
      mode.code += (last == '-' || last == '+') ? "" : " ";
    }
    mode.code += piece;
    for (std::size_t k = i; k < j; ++k) {
      Change(steps[k], mode.dA, mode.dZ);
      // A fission step anywhere clears hasDaughter, while the changes of the other steps are still
      // summed.
      if (steps[k] == DecayStep::Fission) mode.hasDaughter = false;
    }
    first = false;
    i = j;
  }
  return mode;
}

std::optional<DecayMode> ModeOfRtyp(double rtyp, bool positron) {
  const auto steps = DecayStepsOf(rtyp);
  if (!steps) return std::nullopt;
  return ModeOf(*steps, positron);
}

std::string MeaningOf(const DecayMode& mode) {
  // Only ModeOf with positron set gives a code starting "b+", so this recovers that flag from the
  // code.
  const bool positron = mode.code.rfind("b+", 0) == 0;
  std::string words;
  const auto& steps = mode.steps;
  std::size_t i = 0;
  while (i < steps.size()) {
    std::size_t j = i;
    while (j < steps.size() && steps[j] == steps[i]) ++j;
    const int count = int(j - i);
    const DecayStep s = steps[i];
    std::string part;
    if (count == 1) {
      part = StepWords(s, positron && i == 0);
      // "emission" follows each single step except a plain capture, an isomeric transition and
      // fission, giving "beta emission", "positron emission" and "electron capture".
      if (s != DecayStep::CaptureOrBetaPlus || (positron && i == 0)) {
        if (s != DecayStep::IsomericTransition && s != DecayStep::Fission) part += " emission";
      }
    } else if (i == 0 && s == DecayStep::BetaMinus) {
      part = "double beta emission";
    } else if (i == 0 && s == DecayStep::CaptureOrBetaPlus) {
      part = "double electron capture";
    } else {
      // A later repeated step reads, for example, "emission of 2 neutrons".
      part = "emission of " + std::to_string(count) + " " + StepWords(s, false) + "s";
    }
    if (!words.empty()) words += ", then ";
    words += part;
    i = j;
  }
  // Only the first letter is raised, as in "Beta emission, then neutron emission".
  if (!words.empty()) words[0] = char(std::toupper(static_cast<unsigned char>(words[0])));
  return words;
}

}  // namespace mkdata
