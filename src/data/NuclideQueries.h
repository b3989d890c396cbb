#pragma once
// Lookups over the tables: an element's run of nuclides, parents, daughters,
// and the mass number of a nuclide name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/NuclearData.h"

namespace halvora {

// The consecutive nuclide indices [first, end) of element Z: from its
// FirstNuclide while the names start with the trimmed symbol and "-".
// Empty (first == end) when the first record does not match.
IndexRange NuclidesOfElement(const NuclearData& data, int z);

// Indices of every branch record whose DaughterIndex is i, in file order.
std::vector<int> ParentBranchesOf(const NuclearData& data, int i);

// The branch records of nuclide i (empty when it has none).
IndexRange DaughterBranchesOf(const NuclearData& data, int i);

// The name of the daughter of branch record b: the Name of nuclide
// DaughterIndex as stored, or "????" when the index is negative.
std::string DaughterName(const NuclearData& data, int b);

// Mass number of a nuclide name: the text after the first "-", trimmed; a
// trailing "m" is dropped, then "m" plus one character (242m, 242m1 and
// 192m2 give 242, 242 and 192). Empty when the rest is not a decimal integer.
std::optional<int> MassNumberOf(std::string_view name);

// The element symbol of a nuclide name: the text before the first "-".
std::string SymbolOf(std::string_view name);

// True for a metastable name: the text after the "-" ends in "m" or in "m"
// followed by one character.
bool IsMetastableName(std::string_view name);

// The first nuclide whose trimmed Name equals name exactly, or -1.
int FindNuclide(const NuclearData& data, std::string_view name);

}  // namespace halvora
