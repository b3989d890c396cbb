/*
 * Converts single fixed-size records of the element, nuclide, daughter and emission files between
 * bytes and their record structs. A text field is a length byte followed by its characters, an
 * integer is 32-bit little-endian, and a real uses the 6-byte format of Real6. Decoders never
 * fail: an overlong length byte is clamped, so a loader checks the raw bytes first with the
 * Overlong...Field functions. Encoders zero the whole record and write its fields in file order.
 * They stop at the first field that does not fit and return its name; an empty string means
 * success.
 */
#include "data/RecordCodec.h"

#include <algorithm>
#include <cstring>

#include "data/Real6.h"
#include "data/TextField.h"

namespace halvora {

namespace {

// The bytes come least significant first, and the result is reinterpreted as signed, so FF FF FF
// FF reads as -1.
std::int32_t GetInt32(const std::uint8_t* p) {
  const std::uint32_t u =
      std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
  return static_cast<std::int32_t>(u);
}

// Reads a text field straight into the record (a length byte larger than
// the field is clamped to it, as DecodeText does).
template <std::size_t N>
void AssignText(StoredText<N>& target, const std::uint8_t* field) {
  // field[0] is the length byte, and the characters start at field + 1.
  target.AssignField(reinterpret_cast<const char*>(field + 1), field[0]);
}

// Writes a text field; false when the text does not fit.
template <std::size_t N>
bool PutText(const StoredText<N>& text, std::uint8_t* field) {
  // Either an Overlong text or a failing EncodeText refuses the field, and the caller then reports
  // it by name.
  return !text.Overlong() && EncodeText(text.view(), field, int(N));
}

void PutInt32(std::int32_t v, std::uint8_t* p) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// Calls f(name, offset, field) for each text field of an element record, in
// file order.
template <typename Rec, typename F>
void ForEachElementText(Rec& rec, F&& f) {
  // The offsets are the fields' byte positions in a Table.rec record; decoding, encoding and the
  // overlong check all use this one list, so changing an offset moves the field in all three.
  f("Symbol", 0, rec.Symbol);
  f("Name", 4, rec.Name);
  f("AtomicWeight", 21, rec.AtomicWeight);
  f("Density", 34, rec.Density);
  f("MeltingPoint", 45, rec.MeltingPoint);
  f("BoilingPoint", 56, rec.BoilingPoint);
  f("CriticalPoint", 67, rec.CriticalPoint);
  f("IonisingPotential", 78, rec.IonisingPotential);
  f("SpecificHeat", 89, rec.SpecificHeat);
  f("HeatOfVaporisation", 100, rec.HeatOfVaporisation);
  f("HeatOfFusion", 111, rec.HeatOfFusion);
  f("SolarAbundance", 122, rec.SolarAbundance);
  f("SurfaceAbundance", 133, rec.SurfaceAbundance);
  f("OceanAbundance", 144, rec.OceanAbundance);
}

constexpr int kElementState = 155;
constexpr int kElementColumn = 156;
constexpr int kElementRow = 157;
// Bytes 158 and 159 are never read, and encoding leaves them zero.
constexpr int kElementFirstNuclide = 160;

constexpr int kNucName = 0, kNucNameLen = 8;
constexpr int kNucZ = 9;
constexpr int kNucHalfLife = 10, kNucHalfLifeLen = 12;
constexpr int kNucAbundance = 24;
constexpr int kNucSpin = 30, kNucSpinLen = 16;
constexpr int kNucSn = 48;
constexpr int kNucSp = 54;
// The range pair of kind k sits 8k and 8k + 4 bytes past this offset and the branch pair sits at
// 32 and 36, so a kind numbered 4 or higher would overlap the branch range.
constexpr int kNucRanges = 60;  // ten 4-byte integers

constexpr int kDauParent = 0, kDauParentLen = 8;
constexpr int kDauFraction = 9, kDauFractionLen = 9;
constexpr int kDauMode = 19, kDauModeLen = 12;
constexpr int kDauIndex = 32;

// These tie the record capacities to the field lengths, so a change in the record types fails to
// compile and cannot quietly shift the layout.
static_assert(decltype(NuclideRecord::Name)::capacity() == kNucNameLen);
static_assert(decltype(NuclideRecord::HalfLife)::capacity() == kNucHalfLifeLen);
static_assert(decltype(NuclideRecord::SpinParity)::capacity() == kNucSpinLen);
static_assert(decltype(BranchRecord::ParentName)::capacity() == kDauParentLen);
static_assert(decltype(BranchRecord::Fraction)::capacity() == kDauFractionLen);
static_assert(decltype(BranchRecord::DecayMode)::capacity() == kDauModeLen);

}  // namespace

ElementRecord DecodeElement(const std::uint8_t* b) {
  ElementRecord rec;
  ForEachElementText(rec, [&](const char*, int offset, auto& field) { AssignText(field, b + offset); });
  rec.State = static_cast<char>(b[kElementState]);
  rec.TableColumn = b[kElementColumn];
  rec.TableRow = b[kElementRow];
  rec.FirstNuclide = GetInt32(b + kElementFirstNuclide);
  return rec;
}

std::string EncodeElement(const ElementRecord& rec, std::uint8_t* b) {
  std::memset(b, 0, kElementRecSize);
  const char* misfit = nullptr;
  ForEachElementText(rec, [&](const char* name, int offset, const auto& field) {
    // Only the first misfit is kept; the fields after it are still visited but are not written.
    if (!misfit && !PutText(field, b + offset)) misfit = name;
  });
  // On a misfit the numeric fields of the buffer stay zero.
  if (misfit) return misfit;
  b[kElementState] = static_cast<std::uint8_t>(rec.State);
  b[kElementColumn] = rec.TableColumn;
  b[kElementRow] = rec.TableRow;
  PutInt32(rec.FirstNuclide, b + kElementFirstNuclide);
  return {};
}

const char* OverlongElementField(const std::uint8_t* b) {
  const char* overlong = nullptr;
  const ElementRecord layout;  // only the field capacities are read
  // Fields are tested in file order and the first overlong one is named; nullptr means every
  // length fits.
  ForEachElementText(layout, [&](const char* name, int offset, const auto& field) {
    if (!overlong && TextLengthOverflows(b + offset, int(field.capacity()))) overlong = name;
  });
  return overlong;
}

NuclideRecord DecodeNuclide(const std::uint8_t* b) {
  NuclideRecord rec;
  DecodeNuclide(b, rec);
  return rec;
}

// Overwrites every field of rec, so an existing record can be reused.
void DecodeNuclide(const std::uint8_t* b, NuclideRecord& rec) {
  AssignText(rec.Name, b + kNucName);
  rec.AtomicNumber = b[kNucZ];
  AssignText(rec.HalfLife, b + kNucHalfLife);
  // The abundance and the separation energies keep their raw six bytes, not a decoded double.
  rec.Abundance.AssignBytes(b + kNucAbundance);
  AssignText(rec.SpinParity, b + kNucSpin);
  rec.Sn.AssignBytes(b + kNucSn);
  rec.Sp.AssignBytes(b + kNucSp);
  for (const EmissionKind k : kEmissionKinds) {
    rec.Emission[std::size_t(k)].First = GetInt32(b + kNucRanges + 8 * k);
    rec.Emission[std::size_t(k)].End = GetInt32(b + kNucRanges + 8 * k + 4);
  }
  rec.Branches.First = GetInt32(b + kNucRanges + 32);
  rec.Branches.End = GetInt32(b + kNucRanges + 36);
}

std::string EncodeNuclide(const NuclideRecord& rec, std::uint8_t* b) {
  std::memset(b, 0, kNuclideRecSize);
  if (!PutText(rec.Name, b + kNucName)) return "Name";
  b[kNucZ] = rec.AtomicNumber;
  if (!PutText(rec.HalfLife, b + kNucHalfLife)) return "HalfLife";
  // A value that does not fit is named and is not copied into the record.
  if (!rec.Abundance.Fits()) return "Abundance";
  std::copy_n(rec.Abundance.Bytes(), kReal6Size, b + kNucAbundance);
  if (!PutText(rec.SpinParity, b + kNucSpin)) return "SpinParity";
  if (!rec.Sn.Fits()) return "Sn";
  std::copy_n(rec.Sn.Bytes(), kReal6Size, b + kNucSn);
  if (!rec.Sp.Fits()) return "Sp";
  std::copy_n(rec.Sp.Bytes(), kReal6Size, b + kNucSp);
  for (const EmissionKind k : kEmissionKinds) {
    PutInt32(rec.Emission[std::size_t(k)].First, b + kNucRanges + 8 * k);
    PutInt32(rec.Emission[std::size_t(k)].End, b + kNucRanges + 8 * k + 4);
  }
  PutInt32(rec.Branches.First, b + kNucRanges + 32);
  PutInt32(rec.Branches.End, b + kNucRanges + 36);
  return {};
}

const char* OverlongNuclideField(const std::uint8_t* b) {
  if (TextLengthOverflows(b + kNucName, kNucNameLen)) return "Name";
  if (TextLengthOverflows(b + kNucHalfLife, kNucHalfLifeLen)) return "HalfLife";
  if (TextLengthOverflows(b + kNucSpin, kNucSpinLen)) return "SpinParity";
  return nullptr;
}

BranchRecord DecodeDaughter(const std::uint8_t* b) {
  BranchRecord rec;
  DecodeDaughter(b, rec);
  return rec;
}

void DecodeDaughter(const std::uint8_t* b, BranchRecord& rec) {
  AssignText(rec.ParentName, b + kDauParent);
  AssignText(rec.Fraction, b + kDauFraction);
  AssignText(rec.DecayMode, b + kDauMode);
  rec.DaughterIndex = GetInt32(b + kDauIndex);
}

std::string EncodeDaughter(const BranchRecord& rec, std::uint8_t* b) {
  std::memset(b, 0, kDaughterRecSize);
  if (!PutText(rec.ParentName, b + kDauParent)) return "ParentName";
  if (!PutText(rec.Fraction, b + kDauFraction)) return "Fraction";
  if (!PutText(rec.DecayMode, b + kDauMode)) return "DecayMode";
  PutInt32(rec.DaughterIndex, b + kDauIndex);
  return {};
}

const char* OverlongDaughterField(const std::uint8_t* b) {
  if (TextLengthOverflows(b + kDauParent, kDauParentLen)) return "ParentName";
  if (TextLengthOverflows(b + kDauFraction, kDauFractionLen)) return "Fraction";
  if (TextLengthOverflows(b + kDauMode, kDauModeLen)) return "DecayMode";
  return nullptr;
}

// ---- emission records ----

int EmissionRecordSize(EmissionKind kind) { return kind == kAlpha ? kAlphaRecSize : kEmissionRecSize; }

const char* EmissionFileName(EmissionKind kind) {
  switch (kind) {
    case kAlpha:
      return "Alphas.rec";
    case kBeta:
      return "Betas.rec";
    case kGamma:
      return "Gammas.rec";
    default:
      // Any kind other than the three named above maps to Xrays.rec.
      return "Xrays.rec";
  }
}

EmissionLine DecodeEmission(EmissionKind kind, const std::uint8_t* b) {
  EmissionLine line;
  line.Energy = DecodeReal6(b + 10);
  line.Intensity = DecodeReal6(b + 16);
  // Alpha records carry no label, so Label stays empty for them.
  if (kind != kAlpha) line.Label = DecodeText(b + kEmissionLabelOffset, kLabelMaxLen);
  return line;
}

std::string EncodeEmission(EmissionKind kind, const EmissionLine& line, std::uint8_t* b) {
  std::memset(b, 0, std::size_t(EmissionRecordSize(kind)));
  // EncodeReal6 refuses NaN, infinities and magnitudes beyond the range of the 6-byte format.
  if (!EncodeReal6(line.Energy, b + 10)) return "Energy";
  if (!EncodeReal6(line.Intensity, b + 16)) return "Intensity";
  if (kind != kAlpha && !EncodeText(line.Label, b + kEmissionLabelOffset, kLabelMaxLen)) return "Label";
  // An alpha line that has a label is refused, because an alpha record has no place for one.
  if (kind == kAlpha && !line.Label.empty()) return "Label";
  return {};
}

}  // namespace halvora
