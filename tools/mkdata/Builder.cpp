/*
 * Builds all record tables from the source evaluations: element records, NUBASE2020 states,
 * AME2020 separation energies and masses, X-ray labels and the ENDF decay files. BuildData checks
 * every source path first. It then reads the ENDF materials, drops unusable and duplicate ones,
 * and sorts them by (Z, A, isomer). Next it matches each nuclide's states against NUBASE2020 in
 * one call per (Z, A). It fills one NuclideRecord per kept material, preferring NUBASE2020 values
 * and falling back to ENDF. Branches and emission lines are appended to shared arrays, and each
 * record stores its part as a [begin, end) range. Fallbacks and doubtful matches go to the report,
 * which closes with tallies and element-level checks.
 */
#include "Builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "AmeReader.h"
#include "AtomicMasses.h"
#include "DecayBranches.h"
#include "ElementTables.h"
#include "EmissionLines.h"
#include "EndfReader.h"
#include "HalfLifeText.h"
#include "NubaseReader.h"
#include "NumberText.h"
#include "Report.h"
#include "SourceError.h"
#include "SpinParityText.h"
#include "TextUtil.h"
#include "XrayLabels.h"

namespace mkdata {

using halvora::BranchRecord;
using halvora::ElementRecord;
using halvora::EmissionLine;
using halvora::NuclideRecord;

namespace {

constexpr int kMaxZ = halvora::kElementCount;  // 111

// Report reasons, one place for their wording.
constexpr const char* kSkippedMaterial = "ENDF material skipped";
constexpr const char* kUnreadableMaterial = "ENDF file that cannot be read, skipped";
constexpr const char* kHalfLifeFromEndf = "Half-life from ENDF (state not found in NUBASE2020)";
constexpr const char* kHalfLifeFromEndfNoValue = "Half-life from ENDF (NUBASE2020 gives none)";
constexpr const char* kStateByHalfLife =
    "Ground state matched to another NUBASE2020 state by its half-life (the evaluations order the states "
    "differently)";
constexpr const char* kIsomerWeaker =
    "Isomer matched to NUBASE2020 by a weaker rule than energy and spin (energy and half-life, half-life and spin, "
    "half-life alone)";
constexpr const char* kIsomerHalfLivesDiffer =
    "Isomer matched by energy and spin although the half-lives disagree, NUBASE2020 half-life shown";
constexpr const char* kIsomerUnmatched =
    "Isomer without a NUBASE2020 state whose energy, spin or half-life supports the match, ENDF values kept";
constexpr const char* kGroundStateDisagrees =
    "Ground state whose ENDF half-life disagrees with NUBASE2020's, NUBASE2020 shown";
constexpr const char* kWeightOfLongestLived =
    "Atomic weight written as the mass number of the longest-lived isotope in NUBASE2020 (the element table gives "
    "an isotope's mass)";
constexpr const char* kSpinFromEndf = "Spin-parity from ENDF (NUBASE2020 gives none)";
constexpr const char* kNoSeparation = "Ground state without S(n), S(p) in AME2020";
constexpr const char* kAbundancesOffHundred =
    "Natural abundances of an element that do not add up to 100 % (a damaged or missing NUBASE2020 row?)";
// Rounding of the evaluated abundances leaves sums within a few hundredths.
constexpr double kAbundanceSumTolerance = 0.5;

// Isomer 1 gets "m" and higher isomers get "m" plus the number, e.g. "Co-60", "Tc-99m",
// "Am-242m2".
std::string NuclideName(const std::string& symbol, int a, int liso) {
  std::string name = symbol + "-" + std::to_string(a);
  if (liso == 1)
    name += "m";
  else if (liso > 1)
    name.append("m").append(std::to_string(liso));
  return name;
}

std::vector<EndfMaterial> ReadMaterials(const std::filesystem::path& dir, Report& report, bool keepGoing) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // Only files named dec-*.endf are taken. An iterator error ends the loop and is thrown just
  // below.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("dec-", 0) == 0 && it->path().extension() == ".endf") files.push_back(it->path());
  }
  if (ec) throw SourceError(dir.string() + ": the directory cannot be read.");
  if (files.empty()) throw SourceError(dir.string() + ": the directory holds no decay files (dec-*.endf).");
  // Sorting the paths makes the read order, and with it the report, independent of the directory
  // listing.
  std::sort(files.begin(), files.end());
  std::vector<EndfMaterial> materials;
  materials.reserve(files.size());
  for (const auto& file : files) {
    try {
      materials.push_back(ReadEndfDecayFile(file));
    } catch (const SourceError& e) {
      // A damaged evaluation fails the build: a nuclide left out quietly is a
      // wrong answer in every page that would have shown it.
      if (!keepGoing) throw;
      report.Note(kUnreadableMaterial, e.what());
    }
  }
  return materials;
}

// "2700 keV, 39/2, 390 s": an ENDF state as the report lists it.
std::string EndfStateText(const EndfMaterial& m) {
  char energy[32] = "";
  // ENDF level energies are in eV and are divided by 1000 for keV; a state at energy 0 shows no
  // energy part.
  if (m.elis > 0) std::snprintf(energy, sizeof energy, "%.6g keV, ", m.elis / 1000);
  const std::string spin = EndfSpinParity(m.spi, m.par);
  return std::string(energy) + (spin.empty() ? "J ?" : spin) + ", " +
         EndfHalfLifeText(m.halfLife, m.dHalfLife, m.nst == 1).text;
}

// "177Lun (569.6721 keV, 1/2+, 155 us)": a NUBASE2020 row as the report lists it.
std::string NubaseStateText(const NubaseRow& row) {
  char energy[32] = "";
  if (row.excitation) std::snprintf(energy, sizeof energy, " %.8g keV", *row.excitation);
  const std::string spin = NubaseSpinParity(row.spinParity);
  const std::string halfLife = Trim(row.halfLife);
  // energy + 1 drops the space that the format puts before the number.
  return row.label + " (" + (energy[0] ? std::string(energy + 1) + ", " : std::string()) +
         (spin.empty() ? "J ?" : spin) + ", " +
         (halfLife.empty() ? std::string("no half-life") : halfLife + (row.unit.empty() ? "" : " " + row.unit)) + ")";
}

const char* RuleText(MatchRule rule) {
  switch (rule) {
    case MatchRule::EnergyAndHalfLife:
      return "energy and half-life";
    case MatchRule::HalfLifeAndSpin:
      return "half-life and spin";
    case MatchRule::HalfLife:
      return "half-life";
    default:
      return "energy and spin";
  }
}

struct StateKey {
  int z, a, liso;
  // Compares Z, then A, then the isomer number; this order drives the material sort and keys the
  // state index.
  bool operator<(const StateKey& o) const { return std::tie(z, a, liso) < std::tie(o.z, o.a, o.liso); }
};

}  // namespace

SourcePaths SourcePathsUnder(const std::filesystem::path& source) {
  return {source / "endf-b-viii.1-decay", source / "nubase2020" / "nubase_4.mas20.txt",
          source / "ame2020" / "rct2.mas20.txt", source / "elements", source / "xray" / "xraydb-transitions.csv"};
}

void CheckSources(const SourcePaths& paths) {
  std::error_code ec;
  // All paths are checked before anything is read, so a missing source fails at once; the single
  // ENDF files are checked later in ReadMaterials.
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

BuiltData BuildData(const SourcePaths& paths, Report& report, bool keepGoing) {
  CheckSources(paths);
  BuiltData out;
  out.elements = ReadElementRecords(paths.elementsDir, kMaxZ, report);
  std::map<std::string, int> zOfSymbol;
  // Elements are indexed by Z − 1, and the symbol map lets the X-ray table give its rows a Z.
  for (int z = 1; z <= kMaxZ; ++z) zOfSymbol[out.elements[std::size_t(z - 1)].Symbol] = z;
  const NubaseTable nubase = NubaseTable::Read(paths.nubase);
  // An element without stable isotopes shows the mass number of its
  // longest-lived isotope in brackets; where the element table gives an
  // isotope's mass instead (Tc 97.90721, Pm 144.91276), NUBASE2020 decides.
  for (auto& e : out.elements) {
    const int z = int(&e - out.elements.data()) + 1;
    // Skipped are an empty weight, a weight already in brackets, and any element with a natural
    // abundance in NUBASE2020. Otherwise a weight like "97.90721" becomes "[" plus the mass number
    // plus "]".
    if (e.AtomicWeight.empty() || e.AtomicWeight[0] == '[' || nubase.HasAbundance(z)) continue;
    const auto a = nubase.LongestLivedMassNumber(z);
    if (!a) continue;
    const std::string source = e.AtomicWeight;
    e.AtomicWeight = std::string(1, '[').append(std::to_string(*a)).append(1, ']');
    report.Note(kWeightOfLongestLived, e.Symbol + " " + source + " -> " + e.AtomicWeight);
  }
  const AmeTable ame = AmeTable::Read(paths.ameRct2);
  // The mass table is looked for in the same folder as the reaction-energy file.
  const AtomicMassTable masses = AtomicMassTable::ReadBeside(paths.ameRct2, report);
  const XrayTable xrays = XrayTable::Read(paths.xray, zOfSymbol);

  // The materials in table order: by Z, A and isomer number.
  std::vector<EndfMaterial> all = ReadMaterials(paths.endfDir, report, keepGoing);
  std::vector<EndfMaterial> materials;
  for (auto& m : all) {
    const std::string file = m.file.filename().string();
    // Z 0, Z above the element table and negative isomer numbers cannot be named or placed, so
    // such materials are only noted.
    if (m.z() == 0)
      report.Note(kSkippedMaterial, file + " (the free neutron)");
    else if (m.z() > kMaxZ)
      report.Note(kSkippedMaterial, file + " (Z above " + std::to_string(kMaxZ) + ")");
    else if (m.liso < 0)
      report.Note(kSkippedMaterial, file + " (isomer number below 0)");
    else
      materials.push_back(std::move(m));
  }
  // stable_sort keeps the files of one state in path order, so the first of two files for the same
  // state is the one kept below.
  std::stable_sort(materials.begin(), materials.end(), [](const EndfMaterial& x, const EndfMaterial& y) {
    return StateKey{x.z(), x.a(), x.liso} < StateKey{y.z(), y.a(), y.liso};
  });
  std::map<StateKey, int> indexOf;
  {
    std::vector<EndfMaterial> unique;
    for (auto& m : materials) {
      const StateKey key{m.z(), m.a(), m.liso};
      // A later file for the same (Z, A, isomer) is reported and dropped. indexOf maps each kept
      // state to its position in the new vector.
      if (indexOf.count(key)) {
        report.Note(kSkippedMaterial, m.file.filename().string() + " (a second file of the same state)");
        continue;
      }
      indexOf[key] = int(unique.size());
      unique.push_back(std::move(m));
    }
    materials = std::move(unique);
  }

  // Names any (Z, A, isomer), including daughters outside the element range: "n" for Z 0, and "Z"
  // plus the number above the table.
  auto nameOf = [&](int z, int a, int liso) {
    const std::string symbol = z >= 1 && z <= kMaxZ ? std::string(out.elements[std::size_t(z - 1)].Symbol)
                               : z == 0             ? std::string("n")
                                                    : std::string("Z").append(std::to_string(z));
    return NuclideName(symbol, a, liso);
  };

  // Gives the decay-branch code the index of a daughter state, or -1 when no material of that
  // state was kept.
  const StateLookup states{[&](int z, int a, int isomer) {
                             const auto it = indexOf.find({z, a, isomer});
                             return it == indexOf.end() ? -1 : it->second;
                           },
                           nameOf};

  // The NUBASE2020 row of every state, found per nuclide (Z, A).
  std::vector<StateMatch> nubaseOf(materials.size());
  std::vector<StateToMatch> toMatch;
  for (const EndfMaterial& m : materials)
    toMatch.push_back({m.liso, m.elis / 1000, m.halfLife, m.dHalfLife, m.nst == 1, m.spi >= 0 ? m.spi : -1});
  for (std::size_t first = 0; first < materials.size();) {
    std::size_t end = first;
    while (end < materials.size() && materials[end].za == materials[first].za) ++end;
    const std::vector<StateToMatch> nuclideStates(toMatch.begin() + std::ptrdiff_t(first),
                                                  toMatch.begin() + std::ptrdiff_t(end));
    const auto found = nubase.Match(materials[first].z(), materials[first].a(), nuclideStates);
    // The results for the run are copied into nubaseOf at the run's own positions, so nubaseOf[mi]
    // belongs to materials[mi].
    std::copy(found.begin(), found.end(), nubaseOf.begin() + std::ptrdiff_t(first));
    first = end;
  }

  for (std::size_t mi = 0; mi < materials.size(); ++mi) {
    const EndfMaterial& m = materials[mi];
    const int z = m.z(), a = m.a();
    NuclideRecord rec;
    rec.Name = nameOf(z, a, m.liso);
    rec.AtomicNumber = std::uint8_t(z);

    // NUBASE2020 state: half-life, abundance, spin-parity.
    const NubaseRow* row = nubaseOf[mi].row;
    const MatchRule rule = nubaseOf[mi].rule;
    // The matches short of the plain ones, with both evaluations' values.
    const std::string endfState = "(ENDF " + EndfStateText(m) + ")";
    const std::string nubaseState = row ? "= " + NubaseStateText(*row) : std::string();
    // The notes below cover the cases short of a plain match. These are: a ground state matched by
    // half-life; a ground state matched alone whose half-lives disagree; an isomer matched by a
    // weaker rule; an isomer matched by energy and spin whose half-lives differ; and an isomer
    // with no match at all.
    if (m.liso == 0 && (rule == MatchRule::HalfLifeAndSpin || rule == MatchRule::HalfLife))
      report.Note(kStateByHalfLife, rec.Name + " " + endfState + " " + nubaseState);
    if (m.liso == 0 && rule == MatchRule::GroundStateAlone && row->HalfLifeSeconds() &&
        !HalfLivesAgree(*row, toMatch[mi]))
      report.Note(kGroundStateDisagrees, rec.Name + " " + endfState + " " + nubaseState);
    if (m.liso > 0 && rule != MatchRule::None && rule != MatchRule::EnergyAndSpin)
      report.Note(kIsomerWeaker, rec.Name + " by " + RuleText(rule) + " " + endfState + " " + nubaseState);
    if (m.liso > 0 && rule == MatchRule::EnergyAndSpin && !HalfLivesAgree(*row, toMatch[mi]))
      report.Note(kIsomerHalfLivesDiffer, rec.Name + " " + endfState + " " + nubaseState);
    if (m.liso > 0 && rule == MatchRule::None) report.Note(kIsomerUnmatched, rec.Name + " " + endfState);
    std::optional<HalfLifeResult> halfLife;
    halvora::NuclideUncertainties uncertainties{};
    // NUBASE2020's half-life text and uncertainty come first. When there is no row, or the row
    // gives no half-life, ENDF's values are used and the note says which case applied.
    if (row) halfLife = NubaseHalfLifeText(row->halfLife, row->unit);
    if (halfLife)
      uncertainties[halvora::kHalfLifeUncertainty] =
          NubaseHalfLifeUncertainty(row->halfLife, row->unit, row->halfLifeUncertainty);
    if (!halfLife) {
      halfLife = EndfHalfLifeText(m.halfLife, m.dHalfLife, m.nst == 1);
      uncertainties[halvora::kHalfLifeUncertainty] = EndfHalfLifeUncertainty(m.halfLife, m.dHalfLife, m.nst == 1);
      report.Note(row ? kHalfLifeFromEndfNoValue : kHalfLifeFromEndf, rec.Name + " " + halfLife->text);
    }
    rec.HalfLife = halfLife->text;
    // A half-life text cut to fit the record is noted.
    if (halfLife->shortened) report.Note(kShortenedReason, rec.Name + " half-life " + rec.HalfLife);
    if (row && row->abundance) rec.Abundance = *row->abundance;
    if (row && row->abundance && row->abundanceUncertainty > 0)
      uncertainties[halvora::kAbundanceUncertainty] = halvora::Uncertainty::Of(row->abundanceUncertainty);
    // NUBASE2020's spin-parity first, ENDF's when it gives none.
    std::string spinParity = row ? NubaseSpinParity(row->spinParity) : std::string();
    if (spinParity.empty()) {
      spinParity = EndfSpinParity(m.spi, m.par);
      if (!spinParity.empty()) report.Note(kSpinFromEndf, rec.Name + " " + spinParity);
    }
    // A spin-parity longer than the record field is left out entirely rather than cut.
    if (spinParity.size() > rec.SpinParity.capacity()) {
      report.Note(kShortenedReason, rec.Name + " spin-parity " + spinParity + " left out");
      spinParity.clear();
    }
    rec.SpinParity = spinParity;

    // AME2020 separation energies of ground states.
    if (m.liso == 0) {
      const SeparationEnergies* s = ame.Find(z, a);
      if (s && s->sn) rec.Sn = *s->sn;
      if (s && s->sp) rec.Sp = *s->sp;
      if (s && s->sn) uncertainties[halvora::kSnUncertainty] = s->snUncertainty;
      if (s && s->sp) uncertainties[halvora::kSpUncertainty] = s->spUncertainty;
      if (!s) report.Note(kNoSeparation, rec.Name);
    }

    // Decay branches, in the order of the file, and the emission lines.
    const double share = PositronShare(m);
    const auto branches = DecayBranches(m, rec.Name, share, states, report, &out.branchUncertainties);
    // {-1, -1} marks a nuclide without branches. Otherwise the range is [begin, end) into
    // out.branches: 3 branches appended when 120 exist give {120, 123}.
    rec.Branches = {-1, -1};
    if (!branches.empty()) {
      rec.Branches = {int(out.branches.size()), int(out.branches.size() + branches.size())};
      out.branches.insert(out.branches.end(), branches.begin(), branches.end());
    }
    NuclideLineUncertainties lineSizes;
    NuclideLines lines = EmissionLinesOf(m, rec.Name, share, xrays, report, &lineSizes);
    // Each emission kind uses the same range scheme, and its uncertainties are appended in step so
    // they stay parallel to out.lines.
    for (int k = 0; k < halvora::kEmissionKindCount; ++k) {
      auto& file = out.lines[std::size_t(k)];
      auto& own = lines[std::size_t(k)];
      if (own.empty()) {
        rec.Emission[std::size_t(k)] = {-1, -1};
        continue;
      }
      rec.Emission[std::size_t(k)] = {int(file.size()), int(file.size() + own.size())};
      file.insert(file.end(), own.begin(), own.end());
      auto& sizes = out.lineUncertainties[std::size_t(k)];
      sizes.insert(sizes.end(), lineSizes[std::size_t(k)].begin(), lineSizes[std::size_t(k)].end());
    }
    // Values are pushed in the same order as nuclides, so both share one index.
    out.values.push_back(
        NuclideValueOf(rec.Name, z, a, m.liso, row ? row->excitation : std::nullopt, m.elis, masses, report));
    // The uncertainty slots before kMassUncertainty come from this loop. The mass slot keeps what
    // NuclideValueOf set.
    for (int k = 0; k < halvora::kMassUncertainty; ++k)
      out.values.back().Uncertainties[std::size_t(k)] = uncertainties[std::size_t(k)];
    out.nuclides.push_back(std::move(rec));
  }

  // X-ray lines by the kind of label they got.
  long assigned = 0, doublets = 0, groupOnly = 0, unlabelled = 0, annihilation = 0;
  // An empty label is unlabelled, and a single character is a group only. A comma means a doublet,
  // except labels starting "Lb2,15", which count as assigned. All others are assigned.
  for (const auto& l : out.lines[halvora::kXray]) {
    if (l.Label.empty())
      ++unlabelled;
    else if (l.Label.size() == 1)
      ++groupOnly;
    else if (l.Label.find(',') != std::string::npos && l.Label.rfind("Lb2,15", 0) != 0)
      ++doublets;
    else
      ++assigned;
  }
  for (const auto& l : out.lines[halvora::kGamma])
    if (l.Label == kAnnihilationLabel) ++annihilation;
  report.Tally("X-ray lines with a transition label", assigned);
  report.Tally("X-ray lines with a doublet label (Kb1,3 ...)", doublets);
  report.Tally("X-ray lines with a group label only (K, L, M: no single transition matches)", groupOnly);
  report.Tally("X-ray lines without a label", unlabelled);
  report.Tally("Gamma lines of annihilation radiation (511 keV, from the X-ray spectra)", annihilation);

  // Each element's first nuclide.
  for (int i = int(out.nuclides.size()) - 1; i >= 0; --i)
    out.elements[out.nuclides[std::size_t(i)].AtomicNumber - 1u].FirstNuclide = i;
  for (int z = 1; z <= kMaxZ; ++z)
    if (out.elements[std::size_t(z - 1)].FirstNuclide < 0)
      report.Note("Element without nuclides (FirstNuclide -1)", out.elements[std::size_t(z - 1)].Symbol);
  // The natural abundances of an element's nuclides add up to 100 %: a sum
  // far from it means a row of NUBASE2020 was damaged or left out.
  std::array<double, kMaxZ + 1> abundance{};
  // Slot 0 is unused and elements without any abundance are not checked; a sum of 99.7 passes,
  // while 99.4 is noted.
  for (const halvora::NuclideRecord& n : out.nuclides)
    if (n.Abundance > 0) abundance[n.AtomicNumber] += n.Abundance;
  for (int z = 1; z <= kMaxZ; ++z)
    if (abundance[std::size_t(z)] > 0 && std::fabs(abundance[std::size_t(z)] - 100) > kAbundanceSumTolerance) {
      char sum[32];
      std::snprintf(sum, sizeof sum, "%.6g %%", abundance[std::size_t(z)]);
      report.Note(kAbundancesOffHundred, out.elements[std::size_t(z - 1)].Symbol + ": " + sum);
    }
  return out;
}

}  // namespace mkdata
