#pragma once
// The decay-branch records of one ENDF material: one per decay mode, the
// strongest first (equal ones in the file's order), an EC/beta+ mode split
// into "b+" and "e" by the positron share.
#include <functional>
#include <string>
#include <vector>

#include "EndfReader.h"
#include "data/Records.h"
#include "data/Uncertainty.h"

namespace mkdata {

class Report;

// The share of positrons in the EC/beta+ spectrum: the positron intensities
// over the EC+beta+ intensities of the RTYP 2 lines of STYP 2 (0 when none).
double PositronShare(const EndfMaterial& m);

// Looks up a state (Z, A, isomer number): its nuclide index or -1, and its name.
struct StateLookup {
  std::function<int(int z, int a, int isomer)> index;
  std::function<std::string(int z, int a, int isomer)> name;
};

// The branches of material m (ParentName `parent`), with DaughterIndex from
// `states` (-1 for fission and for daughters not in the table, which are noted).
// When `uncertainties` is given, it gets the uncertainty of each record's
// fraction in percent, in the records' order (the parts of a split EC/beta+
// branch take the share of the branch's uncertainty).
std::vector<halvora::BranchRecord> DecayBranches(const EndfMaterial& m, const std::string& parent, double positronShare,
                                                 const StateLookup& states, Report& report,
                                                 std::vector<halvora::Uncertainty>* uncertainties = nullptr);

}  // namespace mkdata
