#pragma once
// Reader of the AME2020 mass table mass_1.mas20.txt (atomic masses of ground
// states), and the per-nuclide values of NuclideValues.rec made from it.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/NuclideValues.h"

namespace mkdata {

class Report;

// One data row: format a1,i3,i5,i5,i5,1x,a3,a4,1x,f14.6,f12.6,f13.5,1x,
// f10.5,1x,a2,f13.5,f11.5,1x,i3,1x,f13.6,f12.6; the atomic mass is the i3
// (whole u) and f13.6 (micro-u) pair, with "#" in place of the decimal point
// for estimated values. Empty for header and other lines.
struct AtomicMassRow {
  int z = 0, a = 0;
  double mass = 0;  // u
  bool estimated = false;
  double uncertainty = 0;  // u; 0 when none is given
};
std::optional<AtomicMassRow> ParseAtomicMassRow(std::string_view line);

class AtomicMassTable {
 public:
  // Reads the file; throws SourceError naming it when it holds no rows.
  static AtomicMassTable Read(const std::filesystem::path& path);
  // mass_1.mas20.txt beside the AME2020 file `sibling`. When it is missing,
  // an empty table, noted in the report: the masses are then unknown.
  static AtomicMassTable ReadBeside(const std::filesystem::path& sibling, Report& report);
  void Add(const AtomicMassRow& row) { rows_[{row.z, row.a}] = row; }
  std::optional<double> Find(int z, int a) const;
  // The mass's uncertainty in u (with "#" for an estimated mass); None when the row is missing.
  halvora::Uncertainty UncertaintyOf(int z, int a) const;
  std::size_t RowCount() const { return rows_.size(); }

 private:
  std::map<std::pair<int, int>, AtomicMassRow> rows_;
};

// The per-nuclide values of one state: the ground-state mass of (Z, A), and
// the excitation energy (0 for a ground state; for an isomer NUBASE2020's
// value when the state was matched to a row with one, else ENDF's level
// energy, else unknown). Missing masses are noted in the report.
halvora::NuclideValueRecord NuclideValueOf(const std::string& name, int z, int a, int isomer,
                                           std::optional<double> nubaseExcitationKeV, double endfLevelEnergyEv,
                                           const AtomicMassTable& masses, Report& report);

// Writes NuclideValues.rec into dir (beside its final name, then renamed) and
// checks it with the program's loader against the written Nuclide.rec.
// Throws WriteError naming the file or the fault.
void WriteNuclideValuesFile(const std::vector<halvora::NuclideValueRecord>& values, const std::filesystem::path& dir);

}  // namespace mkdata
