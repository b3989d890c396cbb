/*
 * Turns the decay modes of one ENDF material into branch records. PositronShare measures the
 * positron part of the EC/beta+ spectrum, and DecayBranches uses that share to split each pure
 * capture mode into a positron part and a capture part. Each mode is mapped through ModeOfRtyp,
 * its daughter is looked up through the StateLookup callbacks, and its fraction is written as
 * text. Unknown modes, missing daughters and shortened fractions are noted in the report. The
 * branches are then ordered strongest first, and the optional uncertainty list is filled in the
 * same order as the records.
 */
#include "DecayBranches.h"

#include <algorithm>
#include <cmath>

#include "DecayModes.h"
#include "FractionText.h"
#include "Report.h"

namespace mkdata {

namespace {
constexpr const char* kUnknownMode = "Decay mode that cannot be mapped, skipped";
constexpr const char* kDaughterMissing = "Daughter not in the table (DaughterIndex -1)";
// Parts of a split EC/beta+ branch carry the share's own precision.
constexpr int kSplitDigits = 3;
}  // namespace

// Only the RTYP 2 lines of STYP 2 spectra count: the total sums RI and the positrons sum RIS. For
// example, RI 0.8 with RIS 0.6 gives 0.75. A ratio above 1 is capped at 1, and no intensity or no
// positrons gives 0, which leaves captures unsplit.
double PositronShare(const EndfMaterial& m) {
  double total = 0, positrons = 0;
  for (const auto& s : m.spectra) {
    if (s.styp != 2) continue;
    for (const auto& l : s.lines) {
      // RTYP is a double, so mode 2 is matched within 1e-6 rather than with ==.
      if (std::fabs(l.rtyp - 2) > 1e-6) continue;
      total += l.ri;
      positrons += l.ris;
    }
  }
  if (total <= 0 || positrons <= 0) return 0;
  return std::min(1.0, positrons / total);
}

std::vector<halvora::BranchRecord> DecayBranches(const EndfMaterial& m, const std::string& parent, double share,
                                                 const StateLookup& states, Report& report,
                                                 std::vector<halvora::Uncertainty>* uncertainties) {
  // The unrounded percent is held beside the record and its uncertainty, so the sort moves all
  // three together.
  struct Branch {
    double percent;
    halvora::BranchRecord record;
    halvora::Uncertainty uncertainty;
  };
  std::vector<Branch> branches;
  // The daughter's Z and A are the parent's plus the mode's dZ and dA, with the isomer number
  // rounded from RFS. A mode with a fission step keeps DaughterIndex -1 and is not looked up. An
  // uncertainty of zero or less stays a default Uncertainty.
  auto add = [&](double percent, const FractionResult& fraction, const DecayMode& mode, double rfs,
                 double uncertainty) {
    halvora::BranchRecord b;
    b.ParentName = parent;
    b.Fraction = fraction.text;
    b.DecayMode = mode.code;
    b.DaughterIndex = -1;
    if (fraction.shortened) report.Note(kShortenedReason, parent + " " + mode.code + " fraction " + fraction.text);
    if (mode.hasDaughter) {
      const int z = m.z() + mode.dZ, a = m.a() + mode.dA, isomer = int(std::lround(rfs));
      b.DaughterIndex = states.index(z, a, isomer);
      if (b.DaughterIndex < 0)
        report.Note(kDaughterMissing, parent + " " + mode.code + " -> " + states.name(z, a, isomer));
    }
    branches.push_back({percent, b, uncertainty > 0 ? halvora::Uncertainty::Of(uncertainty) : halvora::Uncertainty{}});
  };
  for (const auto& dm : m.modes) {
    const auto mode = ModeOfRtyp(dm.rtyp);
    if (!mode) {
      report.Note(kUnknownMode, parent + " RTYP " + std::to_string(dm.rtyp));
      continue;
    }
    // Only a mode made of a single capture step is split; "e p" or a double capture keeps its own
    // code.
    const bool capture = mode->steps.size() == 1 && mode->steps[0] == DecayStep::CaptureOrBetaPlus;
    if (capture && share > 0) {
      // For example, BR 0.6, DBR 0.02 and share 0.25 give b+ 15 % with uncertainty 0.5 and e 45 %
      // with uncertainty 1.5. A share of exactly 1 makes only the b+ part.
      const double percent = 100 * dm.br, uncertainty = 100 * dm.dbr;
      add(percent * share, FractionTextWithDigits(percent * share, kSplitDigits), *ModeOfRtyp(dm.rtyp, true), dm.rfs,
          uncertainty * share);
      if (share < 1)
        add(percent * (1 - share), FractionTextWithDigits(percent * (1 - share), kSplitDigits), *mode, dm.rfs,
            uncertainty * (1 - share));
    } else {
      // An unsplit fraction takes its text from BR and DBR, not from the fixed three digits used
      // for split parts.
      add(100 * dm.br, FractionText(dm.br, dm.dbr), *mode, dm.rfs, 100 * dm.dbr);
    }
  }
  // The strongest branch first (equal ones in the file's order): the series
  // drawing keeps a nuclide's first branch on its own row, so the main decay
  // runs along one row, and the pages list the main daughter first.
  std::stable_sort(branches.begin(), branches.end(),
                   [](const Branch& x, const Branch& y) { return x.percent > y.percent; });
  std::vector<halvora::BranchRecord> records;
  records.reserve(branches.size());
  // Records and uncertainties are pushed in one loop, so entry i of each belongs to the same
  // branch.
  for (Branch& b : branches) {
    records.push_back(std::move(b.record));
    if (uncertainties) uncertainties->push_back(b.uncertainty);
  }
  return records;
}

}  // namespace mkdata
