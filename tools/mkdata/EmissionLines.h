#pragma once
// The emission lines of one ENDF material, from its own discrete spectra:
// alpha (STYP 4), beta- endpoints (1), positrons of the EC/beta+ lines (2),
// gamma (0) labelled with their decay mode, X-ray (9) labelled with their
// assignment. Energies in keV, intensities in percent per decay (FD x RI x 100).
#include <array>
#include <string>
#include <vector>

#include "EndfReader.h"
#include "data/EmissionRecords.h"
#include "data/Records.h"
#include "data/UncertaintyFiles.h"

namespace mkdata {

class Report;
class XrayTable;

constexpr double kElectronPairKeV = 1022;  // 2 m(e) c^2: a positron's endpoint is the EC energy less this

using NuclideLines = std::array<std::vector<halvora::EmissionLine>, halvora::kEmissionKindCount>;
using NuclideLineUncertainties = std::array<std::vector<halvora::LineUncertainty>, halvora::kEmissionKindCount>;

// `name` names the nuclide in the report; `positronShare` (PositronShare)
// decides whether gamma lines after EC/beta+ are labelled "b+" or "e". When
// `uncertainties` is given it gets, line for line, the uncertainty of each
// energy (keV) and intensity (percent: FD x RI x 100 with the uncertainties
// of FD and RI combined in quadrature; none for positrons, whose intensity
// the files give without one).
NuclideLines EmissionLinesOf(const EndfMaterial& m, const std::string& name, double positronShare,
                             const XrayTable& xrays, Report& report, NuclideLineUncertainties* uncertainties = nullptr);

}  // namespace mkdata
