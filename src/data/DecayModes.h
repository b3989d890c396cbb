#pragma once
// The decay-mode codes of the branch and emission records: what each means
// and how it changes the mass number A and the atomic number Z.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halvora {

struct DecayModeInfo {
  const char* code;     // as stored in the records, such as "b-" or "IT"
  const char* meaning;  // the legend text of the reference page
  int deltaA;
  int deltaZ;
  bool predictsDaughter;  // false for spontaneous fission: no single daughter
  bool inLegend;          // listed on the reference page (the codes the data use)
};

// Every code the records use, base codes first, in legend order.
const std::vector<DecayModeInfo>& DecayModes();

// The entry of a code (compared exactly, after trimming), if it is known.
const DecayModeInfo* FindDecayMode(std::string_view code);

}  // namespace halvora
