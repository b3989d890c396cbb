/*
 * Writes and reads NuclideValues.rec, the per-nuclide companion of Nuclide.rec.
 * EncodeNuclideValues lays out the header and the fixed-size records, and it splits each
 * uncertainty between a kind byte beside the name and two value slots. LoadNuclideValues joins
 * those parts again. It checks every header field, the file size and each record against the
 * loaded NuclearData before it hands all records to NuclideValues in one Assign. Every failure
 * goes through SetUnavailable, so a NuclideValues never holds a partly read file.
 */
#include "data/NuclideValues.h"

#include <cmath>
#include <cstring>

#include "data/LittleEndian.h"
#include "data/TextField.h"
#include "data/UncertaintyFiles.h"

namespace halvora {

namespace {

constexpr char kMagic[4] = {'H', 'N', 'V', 'R'};
constexpr int kVersion = 2;
constexpr int kKindOffset = 9;        // the kind bytes after the name field
constexpr int kFirstUncertainty = 2;  // the value of the first uncertainty

using little_endian::Get;
using little_endian::GetDouble;
using little_endian::Put;
using little_endian::PutDouble;

// Builds the location prefix of a load message, such as "NuclideValues.rec, record 3 (H-3)"; the
// name is left out while it is still undecoded.
std::string Where(std::size_t record, const std::string& name) {
  std::string s = std::string(kNuclideValuesFile) + ", record " + std::to_string(record);
  if (!name.empty()) s += " (" + name + ")";
  return s;
}

}  // namespace

double NuclideValues::AtomicMass(int i) const {
  if (i < 0 || i >= int(records_.size())) return NAN;
  const NuclideValueRecord& r = records_[std::size_t(i)];
  // The excitation energy is converted from keV to u, so 931.49 keV adds about 0.001 u; a NaN in
  // either part gives NaN.
  return r.GroundStateMass + r.Excitation / kKeVPerAtomicMassUnit;
}

std::vector<std::uint8_t> EncodeNuclideValues(const std::vector<NuclideValueRecord>& records) {
  // With the twelve known values a record takes 16 + 96 = 112 bytes, so n records make a file of
  // 16 + 112n bytes.
  const int recordSize = kNuclideValuesNameSize + 8 * kNuclideValueCount;
  std::vector<std::uint8_t> bytes(kNuclideValuesHeaderSize + records.size() * std::size_t(recordSize), 0);
  std::memcpy(bytes.data(), kMagic, 4);
  Put(kVersion, bytes.data() + 4, 2);
  Put(kNuclideValueCount, bytes.data() + 6, 2);
  Put(std::uint32_t(recordSize), bytes.data() + 8, 4);
  Put(std::uint32_t(records.size()), bytes.data() + 12, 4);
  for (std::size_t r = 0; r < records.size(); ++r) {
    std::uint8_t* rec = bytes.data() + kNuclideValuesHeaderSize + r * std::size_t(recordSize);
    // A name longer than the field is cut: the loader then reports the mismatch.
    EncodeText(std::string_view(records[r].Name).substr(0, 8), rec, 8);
    PutDouble(records[r].GroundStateMass, rec + kNuclideValuesNameSize);
    PutDouble(records[r].Excitation, rec + kNuclideValuesNameSize + 8);
    for (int k = 0; k < kNuclideUncertaintyCount; ++k) {
      // The shared 17-byte form, split: the kind byte beside the name, the sizes among the values.
      std::uint8_t u[kUncertaintyBytes];
      EncodeUncertainty(records[r].Uncertainties[std::size_t(k)], u);
      // For uncertainty k the kind byte goes to byte 9 + k and the 16 bytes go to value slots 2 +
      // 2k and 3 + 2k; for k = 0 they start at byte 32.
      rec[kKindOffset + k] = u[0];
      std::memcpy(rec + kNuclideValuesNameSize + 8 * (kFirstUncertainty + 2 * k), u + 1, 16);
    }
  }
  return bytes;
}

LoadResult LoadNuclideValues(const std::filesystem::path& dir, const NuclearData& data, NuclideValues& values) {
  const std::filesystem::path path = dir / kNuclideValuesFile;
  // Every failure path marks values unavailable with the same message that it returns.
  auto fail = [&](LoadStatus status, const std::string& message) {
    values.SetUnavailable(message);
    return LoadResult{status, path, message};
  };
  std::error_code ec;
  // This test comes before the existence test, so a directory under the file's name reports
  // Corrupt and not MissingFile.
  if (const std::string why = UnusableFileReason(path); !why.empty()) return fail(LoadStatus::Corrupt, why);
  if (!std::filesystem::is_regular_file(path, ec))
    return fail(LoadStatus::MissingFile, std::string(kNuclideValuesFile) + ": the file is missing.");
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const DataError& e) {
    return fail(LoadStatus::Corrupt, e.what());
  }
  const std::string file = kNuclideValuesFile;
  if (bytes.size() < std::size_t(kNuclideValuesHeaderSize) || std::memcmp(bytes.data(), kMagic, 4) != 0)
    return fail(LoadStatus::Corrupt, file + ": the file does not start with the header of a per-nuclide value file.");
  const std::uint32_t version = Get(bytes.data() + 4, 2);
  const std::uint32_t valueCount = Get(bytes.data() + 6, 2);
  const std::uint32_t recordSize = Get(bytes.data() + 8, 4);
  const std::uint32_t recordCount = Get(bytes.data() + 12, 4);
  // Versions above 2 are accepted, and their records are read through the fields this reader
  // knows.
  if (version < 1)
    return fail(LoadStatus::Corrupt, file + ": version " + std::to_string(version) + " is not a valid version.");
  // Example: 12 values need at least 16 + 96 = 112 bytes per record; a larger record size is
  // allowed and its tail is skipped.
  if (valueCount < 1 || recordSize < kNuclideValuesNameSize + 8 * valueCount)
    return fail(LoadStatus::Corrupt, file + ": records of " + std::to_string(recordSize) + " bytes cannot hold " +
                                         std::to_string(valueCount) + " values.");
  // The product is taken in 64 bits so that a large record count cannot wrap around and pass the
  // check.
  if (bytes.size() != kNuclideValuesHeaderSize + std::uint64_t(recordSize) * recordCount)
    return fail(LoadStatus::Corrupt, file + ": the file size of " + std::to_string(bytes.size()) +
                                         " bytes does not match its " + std::to_string(recordCount) + " records of " +
                                         std::to_string(recordSize) + " bytes.");
  if (int(recordCount) != data.NuclideCount())
    return fail(LoadStatus::Corrupt, file + ": the file holds " + std::to_string(recordCount) + " records; " +
                                         kNuclideFile + " holds " + std::to_string(data.NuclideCount()) + ".");
  // A version 1 file, or a file with too few values for every uncertainty slot, leaves each
  // uncertainty at its default.
  const bool withUncertainties = version >= 2 && int(valueCount) >= kFirstUncertainty + 2 * kNuclideUncertaintyCount;
  std::vector<NuclideValueRecord> records(recordCount);
  for (std::size_t r = 0; r < recordCount; ++r) {
    // Records are stepped by the record size the file declares, not by the size this program
    // writes.
    const std::uint8_t* rec = bytes.data() + kNuclideValuesHeaderSize + r * recordSize;
    // The test reads the raw length byte, because DecodeText would quietly clamp an overlong
    // length.
    if (TextLengthOverflows(rec, 8))
      return fail(LoadStatus::Corrupt, Where(r, {}) + ": the length of Name is larger than its field.");
    NuclideValueRecord& v = records[r];
    v.Name = DecodeText(rec, 8);
    if (v.Name != data.Nuclide(int(r)).Name)
      return fail(LoadStatus::Corrupt, Where(r, v.Name) + ": the name does not match record " + std::to_string(r) +
                                           " of " + kNuclideFile + " (" + data.Nuclide(int(r)).Name + ").");
    v.GroundStateMass = GetDouble(rec + kNuclideValuesNameSize);
    v.Excitation = valueCount >= 2 ? GetDouble(rec + kNuclideValuesNameSize + 8) : NAN;
    // NaN means not known and passes; infinities fail because they do not lie inside 0..400.
    if (!std::isnan(v.GroundStateMass) && !(v.GroundStateMass > 0 && v.GroundStateMass < 400))
      return fail(LoadStatus::Corrupt, Where(r, v.Name) + ": the atomic mass " + std::to_string(v.GroundStateMass) +
                                           " u is outside 0..400 u.");
    if (!std::isnan(v.Excitation) && !(v.Excitation >= 0 && std::isfinite(v.Excitation)))
      return fail(LoadStatus::Corrupt,
                  Where(r, v.Name) + ": the excitation energy " + std::to_string(v.Excitation) + " keV is not valid.");
    for (int k = 0; withUncertainties && k < kNuclideUncertaintyCount; ++k) {
      std::uint8_t u[kUncertaintyBytes];
      // Rebuilds the 17-byte form that EncodeNuclideValues split apart.
      u[0] = rec[kKindOffset + k];
      std::memcpy(u + 1, rec + kNuclideValuesNameSize + 8 * (kFirstUncertainty + 2 * k), 16);
      const std::string fault = DecodeUncertainty(u, v.Uncertainties[std::size_t(k)]);
      if (!fault.empty())
        return fail(LoadStatus::Corrupt, Where(r, v.Name) + ": uncertainty " + std::to_string(k) + ": " + fault + ".");
    }
  }
  // Reached only when every record has passed; Assign also clears the unavailable message.
  values.Assign(std::move(records), withUncertainties);
  return {};
}

}  // namespace halvora
