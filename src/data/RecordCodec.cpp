#include "data/RecordCodec.h"

#include <cstring>

#include "data/Real6.h"
#include "data/TextField.h"

namespace halvora {

namespace {

std::int32_t GetInt32(const std::uint8_t* p) {
  const std::uint32_t u =
      std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
  return static_cast<std::int32_t>(u);
}

// Reads a text field straight into a string (no temporary).
void AssignText(std::string& target, const std::uint8_t* field, int maxLen) {
  const int length = field[0] < maxLen ? field[0] : maxLen;
  target.assign(reinterpret_cast<const char*>(field + 1), std::size_t(length));
}

void PutInt32(std::int32_t v, std::uint8_t* p) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

struct TextSlot {
  const char* name;
  int offset;
  int maxLen;
  std::string ElementRecord::*member;
};

// The text fields of an element record, in file order.
constexpr TextSlot kElementText[] = {
    {"Symbol", 0, 3, &ElementRecord::Symbol},
    {"Name", 4, 16, &ElementRecord::Name},
    {"AtomicWeight", 21, 12, &ElementRecord::AtomicWeight},
    {"Density", 34, 10, &ElementRecord::Density},
    {"MeltingPoint", 45, 10, &ElementRecord::MeltingPoint},
    {"BoilingPoint", 56, 10, &ElementRecord::BoilingPoint},
    {"CriticalPoint", 67, 10, &ElementRecord::CriticalPoint},
    {"IonisingPotential", 78, 10, &ElementRecord::IonisingPotential},
    {"SpecificHeat", 89, 10, &ElementRecord::SpecificHeat},
    {"HeatOfVaporisation", 100, 10, &ElementRecord::HeatOfVaporisation},
    {"HeatOfFusion", 111, 10, &ElementRecord::HeatOfFusion},
    {"SolarAbundance", 122, 10, &ElementRecord::SolarAbundance},
    {"SurfaceAbundance", 133, 10, &ElementRecord::SurfaceAbundance},
    {"OceanAbundance", 144, 10, &ElementRecord::OceanAbundance},
};

constexpr int kElementState = 155;
constexpr int kElementColumn = 156;
constexpr int kElementRow = 157;
constexpr int kElementFirstNuclide = 160;

constexpr int kNucName = 0, kNucNameLen = 8;
constexpr int kNucZ = 9;
constexpr int kNucHalfLife = 10, kNucHalfLifeLen = 12;
constexpr int kNucAbundance = 24;
constexpr int kNucSpin = 30, kNucSpinLen = 16;
constexpr int kNucSn = 48;
constexpr int kNucSp = 54;
constexpr int kNucRanges = 60;  // ten 4-byte integers

constexpr int kDauParent = 0, kDauParentLen = 8;
constexpr int kDauFraction = 9, kDauFractionLen = 9;
constexpr int kDauMode = 19, kDauModeLen = 12;
constexpr int kDauIndex = 32;

}  // namespace

ElementRecord DecodeElement(const std::uint8_t* b) {
  ElementRecord rec;
  for (const auto& slot : kElementText) rec.*slot.member = DecodeText(b + slot.offset, slot.maxLen);
  rec.State = static_cast<char>(b[kElementState]);
  rec.TableColumn = b[kElementColumn];
  rec.TableRow = b[kElementRow];
  rec.FirstNuclide = GetInt32(b + kElementFirstNuclide);
  return rec;
}

std::string EncodeElement(const ElementRecord& rec, std::uint8_t* b) {
  std::memset(b, 0, kElementRecSize);
  for (const auto& slot : kElementText)
    if (!EncodeText(rec.*slot.member, b + slot.offset, slot.maxLen)) return slot.name;
  b[kElementState] = static_cast<std::uint8_t>(rec.State);
  b[kElementColumn] = rec.TableColumn;
  b[kElementRow] = rec.TableRow;
  PutInt32(rec.FirstNuclide, b + kElementFirstNuclide);
  return {};
}

const char* OverlongElementField(const std::uint8_t* b) {
  for (const auto& slot : kElementText)
    if (TextLengthOverflows(b + slot.offset, slot.maxLen)) return slot.name;
  return nullptr;
}

NuclideRecord DecodeNuclide(const std::uint8_t* b) {
  NuclideRecord rec;
  DecodeNuclide(b, rec);
  return rec;
}

void DecodeNuclide(const std::uint8_t* b, NuclideRecord& rec) {
  AssignText(rec.Name, b + kNucName, kNucNameLen);
  rec.AtomicNumber = b[kNucZ];
  AssignText(rec.HalfLife, b + kNucHalfLife, kNucHalfLifeLen);
  rec.Abundance = DecodeReal6(b + kNucAbundance);
  AssignText(rec.SpinParity, b + kNucSpin, kNucSpinLen);
  rec.Sn = DecodeReal6(b + kNucSn);
  rec.Sp = DecodeReal6(b + kNucSp);
  for (const EmissionKind k : kEmissionKinds) {
    rec.Emission[std::size_t(k)].First = GetInt32(b + kNucRanges + 8 * k);
    rec.Emission[std::size_t(k)].End = GetInt32(b + kNucRanges + 8 * k + 4);
  }
  rec.Branches.First = GetInt32(b + kNucRanges + 32);
  rec.Branches.End = GetInt32(b + kNucRanges + 36);
}

std::string EncodeNuclide(const NuclideRecord& rec, std::uint8_t* b) {
  std::memset(b, 0, kNuclideRecSize);
  if (!EncodeText(rec.Name, b + kNucName, kNucNameLen)) return "Name";
  b[kNucZ] = rec.AtomicNumber;
  if (!EncodeText(rec.HalfLife, b + kNucHalfLife, kNucHalfLifeLen)) return "HalfLife";
  if (!EncodeReal6(rec.Abundance, b + kNucAbundance)) return "Abundance";
  if (!EncodeText(rec.SpinParity, b + kNucSpin, kNucSpinLen)) return "SpinParity";
  if (!EncodeReal6(rec.Sn, b + kNucSn)) return "Sn";
  if (!EncodeReal6(rec.Sp, b + kNucSp)) return "Sp";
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
  AssignText(rec.ParentName, b + kDauParent, kDauParentLen);
  AssignText(rec.Fraction, b + kDauFraction, kDauFractionLen);
  AssignText(rec.DecayMode, b + kDauMode, kDauModeLen);
  rec.DaughterIndex = GetInt32(b + kDauIndex);
}

std::string EncodeDaughter(const BranchRecord& rec, std::uint8_t* b) {
  std::memset(b, 0, kDaughterRecSize);
  if (!EncodeText(rec.ParentName, b + kDauParent, kDauParentLen)) return "ParentName";
  if (!EncodeText(rec.Fraction, b + kDauFraction, kDauFractionLen)) return "Fraction";
  if (!EncodeText(rec.DecayMode, b + kDauMode, kDauModeLen)) return "DecayMode";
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
      return "Xrays.rec";
  }
}

EmissionLine DecodeEmission(EmissionKind kind, const std::uint8_t* b) {
  EmissionLine line;
  line.Energy = DecodeReal6(b + 10);
  line.Intensity = DecodeReal6(b + 16);
  if (kind != kAlpha) line.Label = DecodeText(b + 22, kLabelMaxLen);
  return line;
}

std::string EncodeEmission(EmissionKind kind, const EmissionLine& line, std::uint8_t* b) {
  std::memset(b, 0, std::size_t(EmissionRecordSize(kind)));
  if (!EncodeReal6(line.Energy, b + 10)) return "Energy";
  if (!EncodeReal6(line.Intensity, b + 16)) return "Intensity";
  if (kind != kAlpha && !EncodeText(line.Label, b + 22, kLabelMaxLen)) return "Label";
  if (kind == kAlpha && !line.Label.empty()) return "Label";
  return {};
}

}  // namespace halvora
