#pragma once
// Reader of the AME2020 reaction-energy file rct2.mas20.txt: the neutron and
// proton separation energies S(n), S(p) of each nuclide.
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>

#include "data/Uncertainty.h"

namespace mkdata {

struct SeparationEnergies {
  std::optional<double> sn, sp;                       // keV; empty where the file has "*" (not calculable)
  halvora::Uncertainty snUncertainty, spUncertainty;  // keV; "#" marks estimated values
};

// One data line (format a1,i3,1x,a3,i3,1x,6(f12.4,f10.4); "#" in place of the
// decimal point marks an estimated value). Empty for header and other lines.
struct AmeRow {
  int a = 0, z = 0;
  SeparationEnergies energies;
};
std::optional<AmeRow> ParseAmeRct2Row(std::string_view line);

class AmeTable {
 public:
  // Throws SourceError naming the file when it is missing or holds no rows.
  static AmeTable Read(const std::filesystem::path& path);
  void Add(const AmeRow& row) { rows_[{row.z, row.a}] = row.energies; }
  const SeparationEnergies* Find(int z, int a) const;
  std::size_t RowCount() const { return rows_.size(); }

 private:
  std::map<std::pair<int, int>, SeparationEnergies> rows_;
};

}  // namespace mkdata
