#pragma once
// The companion record file of per-nuclide values, NuclideValues.rec: one
// record per record of Nuclide.rec, in the same order, each holding the
// nuclide's name (to check the order) and a list of numbers.
//
// Layout (little-endian):
//   header, 16 bytes: "HNVR", uint16 version (2), uint16 number of values per
//   record, uint32 record size in bytes, uint32 number of records;
//   records: a 9-byte text field (the name, at most 8 characters), from
//   version 2 five kind bytes of the uncertainties (UncertaintyKind in bits
//   0-6, bit 7 set for a value from systematics; version 1 has zeros), zeros
//   to byte 16, then the values as 8-byte IEEE doubles (NaN: not known).
// Values, by position: 0 the atomic mass of the ground state of the
// nuclide's (Z, A) in u (AME2020); 1 the excitation energy of the state in
// keV (0 for ground states); 2 to 11 the upper and lower uncertainty of the
// half-life (in the unit of its text), the abundance (percent), S(n) and S(p)
// (keV) and the atomic mass (u), in the order of NuclideUncertainty. Later
// values follow these, and a reader takes the ones it knows: a file with
// fewer values gives NaN for the rest (and no uncertainties), a file with more
// keeps its extra values unread.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/NuclearData.h"
#include "data/Uncertainty.h"

namespace halvora {

inline constexpr const char* kNuclideValuesFile = "NuclideValues.rec";
constexpr int kNuclideValuesHeaderSize = 16;
constexpr int kNuclideValuesNameSize = 16;  // the name field and its padding
constexpr int kNuclideValueCount = 12;      // the values this program knows

// Atomic mass unit in keV (CODATA 2018).
constexpr double kKeVPerAtomicMassUnit = 931494.10242;

struct NuclideValueRecord {
  std::string Name;
  double GroundStateMass = 0;            // u; NaN: not known
  double Excitation = 0;                 // keV; NaN: not known
  NuclideUncertainties Uncertainties{};  // by NuclideUncertainty
};

class NuclideValues {
 public:
  bool IsLoaded() const { return !records_.empty(); }
  // Whether the file held the uncertainties (version 2 and 12 values or more).
  bool HasUncertainties() const { return hasUncertainties_; }
  // Why the values are missing, when they are ("NuclideValues.rec: the file is missing.").
  const std::string& Unavailable() const { return unavailable_; }
  // The atomic mass of nuclide i in u (ground-state mass plus the excitation
  // energy); NaN when not known or not loaded.
  double AtomicMass(int i) const;
  const std::vector<NuclideValueRecord>& Records() const { return records_; }

  void Assign(std::vector<NuclideValueRecord> records, bool withUncertainties = false) {
    records_ = std::move(records);
    hasUncertainties_ = withUncertainties;
    unavailable_.clear();
  }
  void SetUnavailable(std::string why) {
    records_.clear();
    hasUncertainties_ = false;
    unavailable_ = std::move(why);
  }

 private:
  std::vector<NuclideValueRecord> records_;
  bool hasUncertainties_ = false;
  std::string unavailable_ = "the per-nuclide values are not loaded.";
};

// The bytes of the whole file for the given records.
std::vector<std::uint8_t> EncodeNuclideValues(const std::vector<NuclideValueRecord>& records);

// Reads NuclideValues.rec from dir and checks it against the loaded nuclide
// table: the header, the file size, the record count, every name in order,
// every text length, every mass (NaN or between 0 and 400 u) and energy
// (NaN or not negative), and every uncertainty (a known kind, sizes not
// negative). On failure `values` is marked unavailable with the
// message, which names the file and, where it applies, the record.
LoadResult LoadNuclideValues(const std::filesystem::path& dir, const NuclearData& data, NuclideValues& values);

}  // namespace halvora
