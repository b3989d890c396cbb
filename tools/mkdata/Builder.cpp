#include "Builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "AmeReader.h"
#include "DecayModes.h"
#include "ElementTables.h"
#include "EndfReader.h"
#include "FractionText.h"
#include "HalfLifeText.h"
#include "NubaseReader.h"
#include "NumberText.h"
#include "Report.h"
#include "SourceError.h"
#include "SpinParityText.h"
#include "XrayLabels.h"

namespace mkdata {

using halvora::EmissionLine;
using halvora::TDaughterRec;
using halvora::TElementRec;
using halvora::TNuclideRec;

namespace {

constexpr int kMaxZ = halvora::kElementCount;  // 111
constexpr double kElectronPairKeV = 1022;       // 2 m(e) c^2, taken off the EC energy of a positron

// Report reasons, one place for their wording.
constexpr const char* kSkippedMaterial = "ENDF material skipped";
constexpr const char* kUnreadableMaterial = "ENDF file that cannot be read, skipped";
constexpr const char* kHalfLifeFromEndf = "Half-life from ENDF (state not found in NUBASE2020)";
constexpr const char* kHalfLifeFromEndfNoValue = "Half-life from ENDF (NUBASE2020 gives none)";
constexpr const char* kIsomerByNumber = "Isomer matched to NUBASE2020 by its number, excitation energies differ";
constexpr const char* kShortened = "Value written in a shorter form to fit its field";
constexpr const char* kUnknownMode = "Decay mode that cannot be mapped, skipped";
constexpr const char* kDaughterMissing = "Daughter not in the table (DaughterIndex -1)";
constexpr const char* kLineUnknownMode = "Gamma line with an unknown mode, label left empty";
constexpr const char* kPositronBelowPair = "Positron line below 1022 keV, skipped";
constexpr const char* kXrayNoGroup = "X-ray line outside the K, L and M lines of its element, label left empty";
constexpr const char* kXrayTableless = "X-ray line of an element without a transition table, group label only";
constexpr const char* kSpinFromEndf = "Spin-parity from ENDF (NUBASE2020 gives none)";
constexpr const char* kNoSeparation = "Ground state without S(n), S(p) in AME2020";

std::string NuclideName(const std::string& symbol, int a, int liso) {
  std::string name = symbol + "-" + std::to_string(a);
  if (liso == 1) name += "m";
  else if (liso > 1) name += "m" + std::to_string(liso);
  return name;
}

// The share of positrons in the EC/beta+ spectrum (RTYP 2 lines of STYP 2).
double PositronShare(const EndfMaterial& m) {
  double total = 0, positrons = 0;
  for (const auto& s : m.spectra) {
    if (s.styp != 2) continue;
    for (const auto& l : s.lines) {
      if (std::fabs(l.rtyp - 2) > 1e-6) continue;
      total += l.ri;
      positrons += l.ris;
    }
  }
  if (total <= 0 || positrons <= 0) return 0;
  return std::min(1.0, positrons / total);
}

std::vector<EndfMaterial> ReadMaterials(const std::filesystem::path& dir, Report& report) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("dec-", 0) == 0 && it->path().extension() == ".endf") files.push_back(it->path());
  }
  if (ec) throw SourceError(dir.string() + ": the directory cannot be read.");
  if (files.empty()) throw SourceError(dir.string() + ": the directory holds no decay files (dec-*.endf).");
  std::sort(files.begin(), files.end());
  std::vector<EndfMaterial> materials;
  materials.reserve(files.size());
  for (const auto& file : files) {
    try {
      materials.push_back(ReadEndfDecayFile(file));
    } catch (const SourceError& e) {
      report.Note(kUnreadableMaterial, e.what());
    }
  }
  return materials;
}

struct StateKey {
  int z, a, liso;
  bool operator<(const StateKey& o) const { return std::tie(z, a, liso) < std::tie(o.z, o.a, o.liso); }
};

}  // namespace

SourcePaths SourcePathsUnder(const std::filesystem::path& source) {
  return {source / "endf-b-viii.1-decay", source / "nubase2020" / "nubase_4.mas20.txt",
          source / "ame2020" / "rct2.mas20.txt", source / "elements", source / "xray" / "xraydb-transitions.csv"};
}

void CheckSources(const SourcePaths& paths) {
  std::error_code ec;
  const std::filesystem::path dirs[] = {paths.endfDir, paths.elementsDir};
  for (const auto& d : dirs)
    if (!std::filesystem::is_directory(d, ec)) throw SourceError(d.string() + ": the directory is missing.");
  const std::filesystem::path files[] = {
      paths.nubase,
      paths.ameRct2,
      paths.elementsDir / "mendeleev-elements.csv",
      paths.elementsDir / "mendeleev-phasetransitions.csv",
      paths.elementsDir / "mendeleev-ionization-first.csv",
      paths.elementsDir / "asplund2009-solar.tsv",
      paths.xray,
  };
  for (const auto& f : files)
    if (!std::filesystem::is_regular_file(f, ec)) throw SourceError(f.string() + ": the file is missing.");
}

BuiltData BuildData(const SourcePaths& paths, Report& report) {
  CheckSources(paths);
  BuiltData out;
  out.elements = ReadElementRecords(paths.elementsDir, kMaxZ, report);
  std::map<std::string, int> zOfSymbol;
  for (int z = 1; z <= kMaxZ; ++z) zOfSymbol[out.elements[std::size_t(z - 1)].Symbol] = z;
  const NubaseTable nubase = NubaseTable::Read(paths.nubase);
  const AmeTable ame = AmeTable::Read(paths.ameRct2);
  const XrayTable xrays = XrayTable::Read(paths.xray, zOfSymbol);

  // The materials in table order: by Z, A and isomer number.
  std::vector<EndfMaterial> all = ReadMaterials(paths.endfDir, report);
  std::vector<EndfMaterial> materials;
  for (auto& m : all) {
    const std::string file = m.file.filename().string();
    if (m.z() == 0) report.Note(kSkippedMaterial, file + " (the free neutron)");
    else if (m.z() > kMaxZ) report.Note(kSkippedMaterial, file + " (Z above " + std::to_string(kMaxZ) + ")");
    else if (m.liso < 0) report.Note(kSkippedMaterial, file + " (isomer number below 0)");
    else materials.push_back(std::move(m));
  }
  std::stable_sort(materials.begin(), materials.end(), [](const EndfMaterial& x, const EndfMaterial& y) {
    return StateKey{x.z(), x.a(), x.liso} < StateKey{y.z(), y.a(), y.liso};
  });
  std::map<StateKey, int> indexOf;
  {
    std::vector<EndfMaterial> unique;
    for (auto& m : materials) {
      const StateKey key{m.z(), m.a(), m.liso};
      if (indexOf.count(key)) {
        report.Note(kSkippedMaterial, m.file.filename().string() + " (a second file of the same state)");
        continue;
      }
      indexOf[key] = int(unique.size());
      unique.push_back(std::move(m));
    }
    materials = std::move(unique);
  }

  auto nameOf = [&](int z, int a, int liso) {
    const std::string symbol = z >= 1 && z <= kMaxZ ? out.elements[std::size_t(z - 1)].Symbol
                               : z == 0             ? std::string("n")
                                                    : "Z" + std::to_string(z);
    return NuclideName(symbol, a, liso);
  };

  for (const EndfMaterial& m : materials) {
    const int z = m.z(), a = m.a();
    TNuclideRec rec;
    rec.Name = nameOf(z, a, m.liso);
    rec.AtomicNumber = std::uint8_t(z);
    const std::string file = m.file.filename().string();

    // NUBASE2020 state: half-life, abundance, spin-parity.
    bool byNumber = false;
    const NubaseRow* row = m.liso == 0 ? nubase.GroundState(z, a) : nubase.Isomer(z, a, m.liso, m.elis / 1000, &byNumber);
    if (row && byNumber && row->excitation && m.elis > 0) {
      // ENDF often gives isomer energies roughly; report the clear differences.
      const double endf = m.elis / 1000, table = *row->excitation;
      if (std::fabs(endf - table) > std::max(10.0, 0.2 * table)) {
        char item[96];
        std::snprintf(item, sizeof item, "%s (ENDF %.6g keV, NUBASE2020 %.6g keV)", rec.Name.c_str(), endf, table);
        report.Note(kIsomerByNumber, item);
      }
    }
    std::optional<HalfLifeResult> halfLife;
    if (row) halfLife = NubaseHalfLifeText(row->halfLife, row->unit);
    if (!halfLife) {
      halfLife = EndfHalfLifeText(m.halfLife, m.dHalfLife, m.nst == 1);
      report.Note(row ? kHalfLifeFromEndfNoValue : kHalfLifeFromEndf, rec.Name + " " + halfLife->text);
    }
    rec.HalfLife = halfLife->text;
    if (halfLife->shortened) report.Note(kShortened, rec.Name + " half-life " + rec.HalfLife);
    if (row && row->abundance) rec.Abundance = *row->abundance;
    if (row) rec.SpinParity = NubaseSpinParity(row->spinParity);
    if (rec.SpinParity.empty()) {
      rec.SpinParity = EndfSpinParity(m.spi, m.par);
      if (!rec.SpinParity.empty()) report.Note(kSpinFromEndf, rec.Name + " " + rec.SpinParity);
    }
    if (rec.SpinParity.size() > 16) {
      report.Note(kShortened, rec.Name + " spin-parity " + rec.SpinParity + " left out");
      rec.SpinParity.clear();
    }

    // AME2020 separation energies of ground states.
    if (m.liso == 0) {
      const SeparationEnergies* s = ame.Find(z, a);
      if (s && s->sn) rec.Sn = *s->sn;
      if (s && s->sp) rec.Sp = *s->sp;
      if (!s) report.Note(kNoSeparation, rec.Name);
    }

    // Decay branches, in the order of the file.
    const double share = PositronShare(m);
    rec.Branches = {-1, -1};
    auto addBranch = [&](const std::string& fraction, const DecayMode& mode, double rfs) {
      TDaughterRec b;
      b.ParentName = rec.Name;
      b.Fraction = fraction;
      b.DecayMode = mode.code;
      b.DaughterIndex = -1;
      if (mode.hasDaughter) {
        const StateKey key{z + mode.dZ, a + mode.dA, int(std::lround(rfs))};
        const auto it = indexOf.find(key);
        if (it != indexOf.end()) b.DaughterIndex = it->second;
        else report.Note(kDaughterMissing, rec.Name + " " + mode.code + " -> " + nameOf(key.z, key.a, key.liso));
      }
      if (rec.Branches.First < 0) rec.Branches.First = int(out.branches.size());
      out.branches.push_back(b);
      rec.Branches.End = int(out.branches.size());
    };
    for (const auto& dm : m.modes) {
      const auto mode = ModeOfRtyp(dm.rtyp);
      if (!mode) {
        report.Note(kUnknownMode, rec.Name + " RTYP " + std::to_string(dm.rtyp));
        continue;
      }
      const FractionResult whole = FractionText(dm.br, dm.dbr);
      const bool capture = mode->steps.size() == 1 && mode->steps[0] == DecayStep::CaptureOrBetaPlus;
      if (capture && share > 0) {
        // EC and beta+ together: split by the positron share of the spectrum,
        // each part to three significant digits (the share's own precision).
        const int digits = 3;
        const double percent = 100 * dm.br;
        const FractionResult plus = FractionTextWithDigits(percent * share, digits);
        addBranch(plus.text, *ModeOfRtyp(dm.rtyp, true), dm.rfs);
        if (plus.shortened) report.Note(kShortened, rec.Name + " b+ fraction " + plus.text);
        if (share < 1) {
          const FractionResult ec = FractionTextWithDigits(percent * (1 - share), digits);
          addBranch(ec.text, *mode, dm.rfs);
          if (ec.shortened) report.Note(kShortened, rec.Name + " e fraction " + ec.text);
        }
      } else {
        addBranch(whole.text, *mode, dm.rfs);
        if (whole.shortened) report.Note(kShortened, rec.Name + " fraction " + whole.text);
      }
    }

    // Emission lines of the nuclide's own spectra.
    std::array<std::vector<EmissionLine>, halvora::kEmissionKindCount> lines;
    std::vector<XrayLine> xrayLines;
    std::vector<int> xrayEmitter;
    for (const auto& s : m.spectra) {
      for (const auto& l : s.lines) {
        const double intensity = s.fd * l.ri * 100;
        switch (s.styp) {
          case 4:
            lines[halvora::kAlpha].push_back({l.er / 1000, intensity, {}});
            break;
          case 1:
            lines[halvora::kBeta].push_back({l.er / 1000, intensity, "b-"});
            break;
          case 2:
            if (l.ris > 0) {
              const double endpoint = l.er / 1000 - kElectronPairKeV;
              if (endpoint > 0) lines[halvora::kBeta].push_back({endpoint, s.fd * l.ris * 100, "b+"});
              else report.Note(kPositronBelowPair, rec.Name + " " + std::to_string(l.er / 1000) + " keV");
            }
            break;
          case 0: {
            const auto mode = ModeOfRtyp(l.rtyp, std::fabs(l.rtyp - 2) < 1e-6 && share >= 0.5);
            if (!mode) report.Note(kLineUnknownMode, rec.Name + " " + std::to_string(l.er / 1000) + " keV");
            std::string label = mode ? mode->code : std::string();
            if (label.size() > std::size_t(halvora::kLabelMaxLen)) {
              report.Note(kShortened, rec.Name + " gamma label " + label + " left out");
              label.clear();
            }
            lines[halvora::kGamma].push_back({l.er / 1000, intensity, label});
            break;
          }
          case 9: {
            const auto mode = ModeOfRtyp(l.rtyp);
            xrayEmitter.push_back(z + (mode ? mode->dZ : 0));
            xrayLines.push_back({l.er, intensity});
            lines[halvora::kXray].push_back({l.er / 1000, intensity, {}});
            break;
          }
          default:
            break;
        }
      }
    }
    // X-ray labels: per emitting element, lines in their file order.
    std::map<int, std::vector<std::size_t>> byEmitter;
    for (std::size_t i = 0; i < xrayLines.size(); ++i) byEmitter[xrayEmitter[i]].push_back(i);
    for (const auto& [emitter, indices] : byEmitter) {
      std::vector<XrayLine> group;
      for (std::size_t i : indices) group.push_back(xrayLines[i]);
      bool tableless = false;
      const auto labels = xrays.Label(emitter, group, &tableless);
      for (std::size_t k = 0; k < indices.size(); ++k) {
        auto& line = lines[halvora::kXray][indices[k]];
        line.Label = labels[k];
        char energy[32];
        std::snprintf(energy, sizeof energy, "%.3f keV", line.Energy);
        if (line.Label.empty()) report.Note(kXrayNoGroup, rec.Name + " " + energy);
        else if (tableless && line.Label != kAnnihilationLabel)
          report.Note(kXrayTableless, rec.Name + " " + energy + " " + line.Label);
      }
    }
    for (int k = 0; k < halvora::kEmissionKindCount; ++k) {
      auto& file = out.lines[std::size_t(k)];
      auto& own = lines[std::size_t(k)];
      if (own.empty()) {
        rec.Emission[std::size_t(k)] = {-1, -1};
        continue;
      }
      rec.Emission[std::size_t(k)] = {int(file.size()), int(file.size() + own.size())};
      file.insert(file.end(), own.begin(), own.end());
    }
    out.nuclides.push_back(std::move(rec));
  }

  // Each element's first nuclide.
  for (int i = int(out.nuclides.size()) - 1; i >= 0; --i)
    out.elements[out.nuclides[std::size_t(i)].AtomicNumber - 1u].FirstNuclide = i;
  for (int z = 1; z <= kMaxZ; ++z)
    if (out.elements[std::size_t(z - 1)].FirstNuclide < 0)
      report.Note("Element without nuclides (FirstNuclide -1)", out.elements[std::size_t(z - 1)].Symbol);
  return out;
}

}  // namespace mkdata
