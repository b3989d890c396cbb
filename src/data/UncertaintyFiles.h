#pragma once
// The evaluations' uncertainties beside the record files: the per-nuclide
// ones in NuclideValues.rec, and companion files parallel to Daughter.rec and
// to each emission file, whose record i belongs to record i of that file.
//
// Companion layout (little-endian):
//   header, 16 bytes: "HUNC", uint16 version (1), uint16 number of
//   uncertainties per record, uint32 record size in bytes, uint32 number of
//   records;
//   records: the uncertainties, 17 bytes each: a kind byte (UncertaintyKind
//   in bits 0-6, bit 7 set for a value from systematics), then the upper and
//   the lower uncertainty as 8-byte IEEE doubles (0 when the kind has none).
// DaughterUncertainties.rec holds one per branch (the fraction, in percent);
// AlphasUncertainties.rec, BetasUncertainties.rec, GammasUncertainties.rec and
// XraysUncertainties.rec two per line (the energy in keV, the intensity in
// percent per decay).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/NuclearData.h"
#include "data/Uncertainty.h"

namespace halvora {

inline constexpr const char* kDaughterUncertaintyFile = "DaughterUncertainties.rec";
constexpr int kUncertaintyFileHeaderSize = 16;
constexpr int kUncertaintyBytes = 17;
constexpr int kLineUncertaintyCount = 2;  // energy, intensity

// "AlphasUncertainties.rec" ... "XraysUncertainties.rec".
const char* EmissionUncertaintyFileName(EmissionKind kind);

void EncodeUncertainty(const Uncertainty& u, std::uint8_t* bytes);
// Decodes 17 bytes into u; returns an empty text, or what is wrong with them
// ("the kind 9 is not known", "the uncertainty -1 is negative").
std::string DecodeUncertainty(const std::uint8_t* bytes, Uncertainty& u);

// The bytes of a companion file of `perRecord` uncertainties per record;
// `flat` holds them record after record.
std::vector<std::uint8_t> EncodeUncertaintyFile(int perRecord, const std::vector<Uncertainty>& flat);

// dT/T of a half-life text ("30.04 y", "~11 ms") and its uncertainty in the
// text's unit: the larger side over the text's number; 0 without numbers or
// without a number above 0.
double RelativeHalfLifeUncertainty(const std::string& halfLifeText, const Uncertainty& u);

struct LineUncertainty {
  Uncertainty energy;
  Uncertainty intensity;
};

struct LineUncertaintyRead {
  std::vector<LineUncertainty> lines;  // the records of the range, in file order
  std::string error;                   // empty on success; names the file and the record
  bool ok() const { return error.empty(); }
};

// The uncertainties a load found. Each part may be absent (its file missing,
// or a NuclideValues.rec without them); an absent part gives kind None.
class EvaluatedUncertainties {
 public:
  bool HasNuclides() const { return !nuclides_.empty(); }
  bool HasBranches() const { return !branches_.empty(); }
  bool HasLines(EmissionKind kind) const { return !lineFiles_[std::size_t(kind)].empty(); }
  bool IsEmpty() const;

  Uncertainty Nuclide(int i, NuclideUncertainty which) const;
  // dT/T of nuclide i: the half-life's uncertainty (the larger side) over the
  // number of its text ("30.04 y" with 0.04 gives 0.0013316); 0 when there is
  // none with numbers or the text holds no number above 0.
  double RelativeHalfLife(int i, const NuclearData& data) const;
  Uncertainty Branch(int r) const;
  // The uncertainties of the lines of range, read from the companion file (an
  // absent companion gives no lines and no error).
  LineUncertaintyRead ReadLines(EmissionKind kind, const IndexRange& range) const;

  void Assign(std::vector<NuclideUncertainties> nuclides, std::vector<Uncertainty> branches,
              std::array<std::filesystem::path, kEmissionKindCount> lineFiles);
  void Clear() { *this = {}; }

 private:
  std::vector<NuclideUncertainties> nuclides_;
  std::vector<Uncertainty> branches_;
  std::array<std::filesystem::path, kEmissionKindCount> lineFiles_;
};

// Reads the uncertainties of the record files in dir, checked against the
// loaded tables: NuclideValues.rec (when it holds them), the branch companion
// (whole) and the headers and sizes of the line companions (their records are
// checked when read). A missing file leaves its part absent; a damaged one (a
// wrong header, a size that is not its records, a record count unlike its
// record file's, a bad uncertainty) fails with a message naming the file and
// leaves `out` empty.
LoadResult LoadUncertainties(const std::filesystem::path& dir, const NuclearData& data, EvaluatedUncertainties& out);

}  // namespace halvora
