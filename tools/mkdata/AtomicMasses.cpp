/*
 * Reads the AME2020 atomic-mass table into a map keyed by (Z, A) and builds from it the
 * per-nuclide values of NuclideValues.rec. ParseAtomicMassRow cuts one fixed-column line. Read and
 * ReadBeside fill the table; ReadBeside returns an empty table with a report note when the file is
 * absent. NuclideValueOf joins a ground-state mass with an excitation energy from NUBASE2020 or
 * ENDF. WriteNuclideValuesFile encodes and writes the records, then loads them back with the
 * program's loader, so a file the program cannot read stops the build.
 */
#include "AtomicMasses.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "NumberText.h"
#include "RecordWriter.h"
#include "Report.h"
#include "SourceError.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

std::string_view Columns(std::string_view line, std::size_t from0, std::size_t width) {
  if (line.size() <= from0) return {};
  return line.substr(from0, width);
}

constexpr const char* kNoMass = "Nuclide without an AME2020 atomic mass (mass unknown)";
constexpr const char* kNoExcitation = "Isomer without an excitation energy (mass unknown)";

}  // namespace

std::optional<AtomicMassRow> ParseAtomicMassRow(std::string_view line) {
  // Zero-based fields: Z at 9–13, A at 14–18, symbol at 20–22, whole u at 106–108 and micro-u at
  // 110–122.
  const auto z = Integer(Columns(line, 9, 5));
  const auto a = Integer(Columns(line, 14, 5));
  const std::string element = Trim(Columns(line, 20, 3));
  const auto whole = Integer(Columns(line, 106, 3));
  std::string micro = Trim(Columns(line, 110, 13));
  if (!z || !a || !whole || element.empty() || micro.empty()) return std::nullopt;
  if (!((element[0] >= 'A' && element[0] <= 'Z') || element[0] == 'n')) return std::nullopt;
  AtomicMassRow row;
  row.z = *z;
  row.a = *a;
  for (char& c : micro)
    if (c == '#') {
      c = '.';
      row.estimated = true;
    }
  const auto value = ParseDecimal(micro);
  if (!value) return std::nullopt;
  // Whole u plus micro-u scaled by 1e-6. For example, whole 59 and micro "933815.7" give
  // 59.9338157 u.
  row.mass = *whole + value->ToDouble() * 1e-6;
  // The negated comparison also rejects NaN, so only a positive mass is kept.
  if (!(row.mass > 0)) return std::nullopt;
  std::string micro2 = Trim(Columns(line, 123, 12));
  for (char& c : micro2)
    if (c == '#') c = '.';
  // The uncertainty is optional: an unparsable field leaves it 0, which UncertaintyOf turns into
  // kind None.
  if (const auto u = ParseDecimal(micro2)) row.uncertainty = u->ToDouble() * 1e-6;
  return row;
}

AtomicMassTable AtomicMassTable::Read(const std::filesystem::path& path) {
  AtomicMassTable table;
  for (const std::string& line : ReadLines(path))
    if (auto row = ParseAtomicMassRow(line)) table.Add(*row);
  if (table.rows_.empty()) throw SourceError(path.string() + ": the file holds no atomic mass rows.");
  return table;
}

AtomicMassTable AtomicMassTable::ReadBeside(const std::filesystem::path& sibling, Report& report) {
  const std::filesystem::path path = sibling.parent_path() / "mass_1.mas20.txt";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    report.Note("Source file missing: atomic masses unknown", path.string());
    // With an empty table every Find misses, so each nuclide's mass becomes NaN and is noted.
    return {};
  }
  return Read(path);
}

std::optional<double> AtomicMassTable::Find(int z, int a) const {
  const auto it = rows_.find({z, a});
  if (it == rows_.end()) return std::nullopt;
  return it->second.mass;
}

halvora::Uncertainty AtomicMassTable::UncertaintyOf(int z, int a) const {
  const auto it = rows_.find({z, a});
  if (it == rows_.end()) return {};
  const AtomicMassRow& row = it->second;
  if (row.uncertainty > 0) return halvora::Uncertainty::Of(row.uncertainty, row.estimated);
  return {halvora::UncertaintyKind::None, row.estimated, 0, 0};
}

halvora::NuclideValueRecord NuclideValueOf(const std::string& name, int z, int a, int isomer,
                                           std::optional<double> nubaseExcitationKeV, double endfLevelEnergyEv,
                                           const AtomicMassTable& masses, Report& report) {
  halvora::NuclideValueRecord v;
  v.Name = name;
  const auto mass = masses.Find(z, a);
  // NaN marks an unknown mass in the record; the uncertainty lookup then gives its default value.
  v.GroundStateMass = mass ? *mass : NAN;
  v.Uncertainties[halvora::kMassUncertainty] = masses.UncertaintyOf(z, a);
  if (!mass) report.Note(kNoMass, name);
  if (isomer == 0) {
    v.Excitation = 0;
  } else if (nubaseExcitationKeV && *nubaseExcitationKeV >= 0) {
    v.Excitation = *nubaseExcitationKeV;
  } else if (endfLevelEnergyEv > 0) {
    v.Excitation = endfLevelEnergyEv / 1000;
  } else {
    v.Excitation = NAN;
    report.Note(kNoExcitation, name);
  }
  return v;
}

void WriteNuclideValuesFile(const std::vector<halvora::NuclideValueRecord>& values, const std::filesystem::path& dir) {
  // The values are checked only by loading them together with the other record tables already in
  // dir. A load or check failure throws WriteError carrying the loader's message.
  const std::vector<std::uint8_t> bytes = halvora::EncodeNuclideValues(values);
  WriteFile(dir / halvora::kNuclideValuesFile, bytes);
  halvora::NuclearData data;
  const halvora::LoadResult tables = halvora::LoadRecordFiles(dir, data);
  if (!tables.ok()) throw WriteError("the written files do not load: " + tables.message);
  halvora::NuclideValues loaded;
  const halvora::LoadResult check = halvora::LoadNuclideValues(dir, data, loaded);
  if (!check.ok()) throw WriteError("the written files do not check: " + check.message);
}

}  // namespace mkdata
