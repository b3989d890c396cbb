/*
 * Turns one ENDF material's discrete spectra into emission lines sorted by kind from STYP, with
 * energies in keV, intensities in percent and matching uncertainties kept in parallel arrays.
 * Gamma lines take the code of their decay mode. X-ray lines are first collected with their
 * emitting element, then labelled one element at a time through the XrayTable. Unusual lines are
 * noted in the Report instead of failing the material.
 */
#include "EmissionLines.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "DecayModes.h"
#include "Report.h"
#include "XrayLabels.h"

namespace mkdata {

namespace {
constexpr const char* kLineUnknownMode = "Gamma line with an unknown mode, label left empty";
constexpr const char* kPositronBelowPair = "Positron line below 1022 keV, skipped";
constexpr const char* kXrayNoGroup = "X-ray line outside the K, L and M lines of its element, label left empty";
constexpr const char* kXrayTableless = "X-ray line of an element without a transition table, group label only";

// Used only in report notes: 511 becomes "511.000 keV".
std::string KeV(double keV) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f keV", keV);
  return text;
}
}  // namespace

NuclideLines EmissionLinesOf(const EndfMaterial& m, const std::string& name, double share, const XrayTable& xrays,
                             Report& report, NuclideLineUncertainties* uncertainties) {
  using halvora::kAlpha, halvora::kBeta, halvora::kGamma, halvora::kXray;
  NuclideLines lines;
  NuclideLineUncertainties sizes;
  std::vector<XrayLine> xrayLines;
  std::vector<int> xrayEmitter;
  for (const auto& s : m.spectra) {
    for (const auto& l : s.lines) {
      const double keV = l.er / 1000;
      // FD 0.5 and RI 0.8 give an intensity of 40 percent.
      const double intensity = s.fd * l.ri * 100;
      // A DER of zero or less leaves the energy without an uncertainty.
      const halvora::Uncertainty energyU = l.der > 0 ? halvora::Uncertainty::Of(l.der / 1000) : halvora::Uncertainty{};
      // Example: FD 1, DRI 0.01, DFD 0 gives 1 percent; when the result is zero the intensity
      // uncertainty stays empty.
      const double di = 100 * std::hypot(s.fd * l.dri, s.dfd * l.ri);
      const halvora::LineUncertainty u{energyU, di > 0 ? halvora::Uncertainty::Of(di) : halvora::Uncertainty{}};
      switch (s.styp) {
        case 4:
          lines[kAlpha].push_back({keV, intensity, {}});
          sizes[kAlpha].push_back(u);
          break;
        case 1:
          lines[kBeta].push_back({keV, intensity, "b-"});
          sizes[kBeta].push_back(u);
          break;
        case 2:
          // Only lines with a positive positron intensity RIS give a positron line, and its
          // intensity comes from RIS, not RI.
          if (l.ris > 0) {
            // A 1500 keV EC/beta+ line gives a positron endpoint of 478 keV.
            if (keV > kElectronPairKeV) {
              lines[kBeta].push_back({keV - kElectronPairKeV, s.fd * l.ris * 100, "b+"});
              sizes[kBeta].push_back({u.energy, {}});
            } else {
              report.Note(kPositronBelowPair, name + " " + KeV(keV));
            }
          }
          break;
        case 0: {
          // After EC/beta+ a line takes the code of the larger part of those decays.
          const bool positron = std::fabs(l.rtyp - 2) < 1e-6 && share >= 0.5;
          const auto mode = ModeOfRtyp(l.rtyp, positron);
          std::string label = mode ? mode->code : std::string();
          if (!mode) report.Note(kLineUnknownMode, name + " " + KeV(keV));
          // A label too long for the record is dropped whole; the line itself is kept.
          if (label.size() > std::size_t(halvora::kLabelMaxLen)) {
            report.Note(kShortenedReason, name + " gamma label " + label + " left out");
            label.clear();
          }
          lines[kGamma].push_back({keV, intensity, label});
          sizes[kGamma].push_back(u);
          break;
        }
        case 9: {
          // Annihilation radiation is a photon line of the decay, not of the
          // atom: it stands among the gamma lines (once, so the count of
          // photon lines stays that of the file).
          if (std::fabs(l.er - kAnnihilationEv) <= kAnnihilationWindowEv) {
            lines[kGamma].push_back({keV, intensity, kAnnihilationLabel});
            sizes[kGamma].push_back(u);
            break;
          }
          // The emitting atom: the parent's Z changed by the line's mode.
          const auto mode = ModeOfRtyp(l.rtyp);
          // A line with an unknown mode is credited to the parent's own Z.
          xrayEmitter.push_back(m.z() + (mode ? mode->dZ : 0));
          // Kept in eV and pushed in step with lines[kXray], so an index into xrayLines is also
          // the index of the same line there.
          xrayLines.push_back({l.er, intensity});
          lines[kXray].push_back({keV, intensity, {}});
          sizes[kXray].push_back(u);
          break;
        }
        default:
          break;
      }
    }
  }
  // X-ray labels per emitting element; the lines keep their file order.
  std::map<int, std::vector<std::size_t>> byEmitter;
  // The map visits emitters in rising Z; within an emitter the indices keep file order.
  for (std::size_t i = 0; i < xrayLines.size(); ++i) byEmitter[xrayEmitter[i]].push_back(i);
  for (const auto& [emitter, indices] : byEmitter) {
    std::vector<XrayLine> group;
    for (std::size_t i : indices) group.push_back(xrayLines[i]);
    bool tableless = false;
    // Each label k belongs to indices[k], the line's place in lines[kXray].
    const auto labels = xrays.Label(emitter, group, &tableless);
    for (std::size_t k = 0; k < indices.size(); ++k) {
      auto& line = lines[kXray][indices[k]];
      line.Label = labels[k];
      if (line.Label.empty())
        report.Note(kXrayNoGroup, name + " " + KeV(line.Energy));
      else if (tableless && line.Label != kAnnihilationLabel)
        report.Note(kXrayTableless, name + " " + KeV(line.Energy) + " " + line.Label);
    }
  }
  // The uncertainties stay line for line with the returned lines in every kind.
  if (uncertainties) *uncertainties = std::move(sizes);
  return lines;
}

}  // namespace mkdata
