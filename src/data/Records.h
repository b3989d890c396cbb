#pragma once
// Element, nuclide and decay-branch records, as they stand in memory after
// decoding. Text fields hold the stored Windows-1252 bytes in place (no
// allocation), so that the tables take no more room than the record bytes.
#include <array>
#include <cstdint>
#include <string>

#include "data/StoredReal.h"
#include "data/StoredText.h"

namespace halvora {

constexpr int kElementCount = 111;  // Table.rec holds at least this many records
constexpr int kElementRecSize = 164;
constexpr int kNuclideRecSize = 100;
constexpr int kDaughterRecSize = 36;

struct ElementRecord {
  StoredText<3> Symbol;
  StoredText<16> Name;
  StoredText<12> AtomicWeight;
  StoredText<10> Density;
  StoredText<10> MeltingPoint;
  StoredText<10> BoilingPoint;
  StoredText<10> CriticalPoint;
  StoredText<10> IonisingPotential;
  StoredText<10> SpecificHeat;
  StoredText<10> HeatOfVaporisation;
  StoredText<10> HeatOfFusion;
  StoredText<10> SolarAbundance;
  StoredText<10> SurfaceAbundance;
  StoredText<10> OceanAbundance;
  char State = ' ';                // 'S', 'L', 'G', 'C'; anything else: none
  std::uint8_t TableColumn = 0;    // periodic-table column, from 0
  std::uint8_t TableRow = 0;       // periodic-table row, from 1
  std::int32_t FirstNuclide = -1;  // index of the element's first nuclide
};

// The four emission kinds; also the index of a nuclide's emission ranges.
enum EmissionKind : int { kAlpha = 0, kBeta = 1, kGamma = 2, kXray = 3 };
constexpr int kEmissionKindCount = 4;
constexpr std::array<EmissionKind, kEmissionKindCount> kEmissionKinds = {kAlpha, kBeta, kGamma, kXray};

// A half-open range of record numbers; (-1, -1) when there are none. The
// loader admits only that or 0 <= First <= End <= the records of the file.
struct IndexRange {
  std::int32_t First = -1;
  std::int32_t End = -1;
  bool IsEmpty() const { return First < 0 || End <= First; }
  // The count a page shows: End - First as stored (0 for none).
  std::int64_t StoredCount() const { return First < 0 ? 0 : std::int64_t(End) - First; }
};

struct NuclideRecord {
  StoredText<8> Name;  // such as "U-238" or "Am-242m"
  std::uint8_t AtomicNumber = 0;
  StoredText<12> HalfLife;    // "stable", "?" or "value unit"
  StoredText<16> SpinParity;  // (before the numbers, so that no padding is needed)
  StoredReal Abundance;       // percent; <= 0: not naturally occurring
  StoredReal Sn;              // keV; <= 0: unknown
  StoredReal Sp;              // keV; <= 0: unknown
  // Alpha, beta, gamma and X-ray ranges in the emission files, by EmissionKind.
  std::array<IndexRange, kEmissionKindCount> Emission{};
  IndexRange Branches;  // range in the decay-branch table

  const IndexRange& EmissionRange(EmissionKind kind) const { return Emission[std::size_t(kind)]; }
  std::int32_t AlphaFirst() const { return Emission[kAlpha].First; }
  std::int32_t AlphaEnd() const { return Emission[kAlpha].End; }
  std::int32_t BetaFirst() const { return Emission[kBeta].First; }
  std::int32_t BetaEnd() const { return Emission[kBeta].End; }
  std::int32_t GammaFirst() const { return Emission[kGamma].First; }
  std::int32_t GammaEnd() const { return Emission[kGamma].End; }
  std::int32_t XrayFirst() const { return Emission[kXray].First; }
  std::int32_t XrayEnd() const { return Emission[kXray].End; }
  std::int32_t BranchFirst() const { return Branches.First; }
  std::int32_t BranchEnd() const { return Branches.End; }
};

struct BranchRecord {
  StoredText<8> ParentName;
  StoredText<9> Fraction;  // percent as text
  StoredText<12> DecayMode;
  std::int32_t DaughterIndex = -1;  // negative: daughter not in the table
};

// The records take no more room than their bytes in the files.
static_assert(sizeof(ElementRecord) <= kElementRecSize);
static_assert(sizeof(NuclideRecord) <= kNuclideRecSize);
static_assert(sizeof(BranchRecord) <= kDaughterRecSize);

}  // namespace halvora
