/*
 * Reads and writes the companion files of evaluated uncertainties: a header with magic, version,
 * uncertainties per record, record size and record count, then fixed-size records of encoded
 * uncertainties. LoadUncertainties takes the per-nuclide uncertainties from the nuclide values and
 * reads the decay-branch companion whole. For each emission companion it only checks the header
 * against its emission file and keeps the path, from which ReadLines later reads a nuclide's range
 * on demand. EvaluatedUncertainties is assigned only after every check has passed.
 */
#include "data/UncertaintyFiles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "data/EmissionReader.h"
#include "data/LittleEndian.h"
#include "data/NuclideValues.h"

namespace halvora {

namespace {

constexpr char kMagic[4] = {'H', 'U', 'N', 'C'};
constexpr int kVersion = 1;
// The top bit of the kind byte marks systematics; the kind sits in the low seven bits.
constexpr std::uint8_t kSystematicsBit = 0x80;

using little_endian::Get;
using little_endian::GetDouble;
using little_endian::Put;
using little_endian::PutDouble;

std::string Number(double x) {
  char text[48];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

// A companion file's header, checked against the record file it goes with.
struct Companion {
  // Taken from the header: perRecord and recordSize may exceed what this program needs, and using
  // recordSize as the stride steps over any extra uncertainties or bytes in a record.
  std::uint32_t perRecord = 0;
  std::uint32_t recordSize = 0;
  std::uint32_t recordCount = 0;
};

// Checks the header and the size of a companion file of `bytes` total size
// (header read from `header`); empty text when they hold.
std::string CheckHeader(const std::string& file, const std::uint8_t* header, std::uint64_t size, int perRecord,
                        std::int64_t expectedRecords, const std::string& recordFile, Companion& c) {
  // The size is tested first, so a file shorter than the header never has its header bytes
  // compared.
  if (size < std::uint64_t(kUncertaintyFileHeaderSize) || std::memcmp(header, kMagic, 4) != 0)
    return file + ": the file does not start with the header of an uncertainty file.";
  const std::uint32_t version = Get(header + 4, 2);
  c.perRecord = Get(header + 6, 2);
  c.recordSize = Get(header + 8, 4);
  c.recordCount = Get(header + 12, 4);
  // Any version from 1 up is accepted; compatibility rests on the layout checks that follow.
  if (version < 1) return file + ": version " + std::to_string(version) + " is not a valid version.";
  // E.g. a file needing 2 per record must declare perRecord >= 2 and records of at least 2 *
  // kUncertaintyBytes bytes.
  if (int(c.perRecord) < perRecord || c.recordSize < c.perRecord * std::uint32_t(kUncertaintyBytes))
    return file + ": records of " + std::to_string(c.recordSize) + " bytes with " + std::to_string(c.perRecord) +
           " uncertainties cannot hold the " + std::to_string(perRecord) + " this program reads.";
  // The product is taken in 64 bits, so a large count times size cannot wrap before the exact-size
  // comparison.
  if (size != kUncertaintyFileHeaderSize + std::uint64_t(c.recordSize) * c.recordCount)
    return file + ": the file size of " + std::to_string(size) + " bytes does not match its " +
           std::to_string(c.recordCount) + " records of " + std::to_string(c.recordSize) + " bytes.";
  // Companion record r belongs to record r of the record file, so the counts must be equal.
  if (std::int64_t(c.recordCount) != expectedRecords)
    return file + ": the file holds " + std::to_string(c.recordCount) + " records; " + recordFile + " holds " +
           std::to_string(expectedRecords) + ".";
  return {};
}

std::string RecordFault(const std::string& file, std::int64_t record, const std::string& fault) {
  return file + ", record " + std::to_string(record) + ": " + fault + ".";
}

}  // namespace

const char* EmissionUncertaintyFileName(EmissionKind kind) {
  static const char* const kNames[kEmissionKindCount] = {"AlphasUncertainties.rec", "BetasUncertainties.rec",
                                                         "GammasUncertainties.rec", "XraysUncertainties.rec"};
  return kNames[kind];
}

void EncodeUncertainty(const Uncertainty& u, std::uint8_t* bytes) {
  // E.g. an asymmetric value from systematics writes 2 | 0x80 = 0x82, then plus at offset 1 and
  // minus at offset 9 as little-endian doubles; kinds without numbers store both sides as zero.
  bytes[0] = std::uint8_t(std::uint8_t(u.kind) | (u.systematics ? kSystematicsBit : 0));
  PutDouble(u.HasNumbers() ? u.plus : 0, bytes + 1);
  PutDouble(u.HasNumbers() ? u.minus : 0, bytes + 9);
}

std::string DecodeUncertainty(const std::uint8_t* bytes, Uncertainty& u) {
  // E.g. 0x82 decodes as kind 2, Asymmetric, with systematics set; kinds 6 and above are refused.
  const int kind = bytes[0] & ~kSystematicsBit;
  if (kind >= kUncertaintyKindCount) return "the kind " + std::to_string(kind) + " is not known";
  u.kind = UncertaintyKind(kind);
  u.systematics = (bytes[0] & kSystematicsBit) != 0;
  u.plus = GetDouble(bytes + 1);
  u.minus = GetDouble(bytes + 9);
  // The negated test also rejects NaN, since every comparison with NaN is false, as well as
  // negatives and infinities.
  for (double side : {u.plus, u.minus})
    if (!(side >= 0 && std::isfinite(side))) return "the uncertainty " + Number(side) + " is not a size";
  return {};
}

std::vector<std::uint8_t> EncodeUncertaintyFile(int perRecord, const std::vector<Uncertainty>& flat) {
  const std::size_t recordSize = std::size_t(perRecord) * kUncertaintyBytes;
  // Records are whole groups of perRecord: 7 uncertainties with perRecord 2 make 3 records and the
  // seventh is not written; perRecord 0 gives a header alone.
  const std::size_t records = perRecord > 0 ? flat.size() / std::size_t(perRecord) : 0;
  std::vector<std::uint8_t> bytes(kUncertaintyFileHeaderSize + records * recordSize, 0);
  std::memcpy(bytes.data(), kMagic, 4);
  Put(kVersion, bytes.data() + 4, 2);
  Put(std::uint32_t(perRecord), bytes.data() + 6, 2);
  Put(std::uint32_t(recordSize), bytes.data() + 8, 4);
  Put(std::uint32_t(records), bytes.data() + 12, 4);
  for (std::size_t k = 0; k < records * std::size_t(perRecord); ++k)
    EncodeUncertainty(flat[k], bytes.data() + kUncertaintyFileHeaderSize + k * kUncertaintyBytes);
  return bytes;
}

bool EvaluatedUncertainties::IsEmpty() const {
  if (HasNuclides() || HasBranches()) return false;
  for (const EmissionKind k : kEmissionKinds)
    if (HasLines(k)) return false;
  return true;
}

// An index outside the loaded table gives a default Uncertainty of kind None, which covers the
// case where no nuclide uncertainties were loaded.
Uncertainty EvaluatedUncertainties::Nuclide(int i, NuclideUncertainty which) const {
  if (i < 0 || i >= int(nuclides_.size())) return {};
  return nuclides_[std::size_t(i)][std::size_t(which)];
}

// Leading ~, < or > markers are skipped and strtod takes the leading number: "~12.5 d" with a
// larger side of 0.5 gives 0.5 / 12.5 = 0.04. Texts such as "stable" or "?" parse as 0 and give 0,
// as does a non-finite ratio.
double RelativeHalfLifeUncertainty(const std::string& text, const Uncertainty& u) {
  if (!u.HasNumbers()) return 0;
  std::size_t start = 0;
  while (start < text.size() && (text[start] == '~' || text[start] == '<' || text[start] == '>')) ++start;
  const double value = std::strtod(text.c_str() + start, nullptr);
  const double relative = u.Larger() / value;
  return value > 0 && std::isfinite(relative) ? relative : 0;
}

double EvaluatedUncertainties::RelativeHalfLife(int i, const NuclearData& data) const {
  if (i < 0 || i >= data.NuclideCount()) return 0;
  return RelativeHalfLifeUncertainty(std::string(data.Nuclide(i).HalfLife), Nuclide(i, kHalfLifeUncertainty));
}

Uncertainty EvaluatedUncertainties::Branch(int r) const {
  if (r < 0 || r >= int(branches_.size())) return {};
  return branches_[std::size_t(r)];
}

void EvaluatedUncertainties::Assign(std::vector<NuclideUncertainties> nuclides, std::vector<Uncertainty> branches,
                                    std::array<std::filesystem::path, kEmissionKindCount> lineFiles) {
  nuclides_ = std::move(nuclides);
  branches_ = std::move(branches);
  lineFiles_ = std::move(lineFiles);
}

// Opens the companion on each call and reads only its header and the records of `range`. On any
// failure `lines` is empty and `error` names the file and, where known, the record.
LineUncertaintyRead EvaluatedUncertainties::ReadLines(EmissionKind kind, const IndexRange& range) const {
  LineUncertaintyRead result;
  const std::filesystem::path& path = lineFiles_[std::size_t(kind)];
  if (path.empty() || range.IsEmpty()) return result;
  const std::string file = path.filename().string();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.string().c_str(), "rb"), &std::fclose);
  std::uint8_t header[kUncertaintyFileHeaderSize];
  if (!f || std::fread(header, 1, sizeof header, f.get()) != sizeof header) {
    result.error = file + ": the file cannot be read.";
    return result;
  }
  const std::uint32_t perRecord = Get(header + 6, 2);
  const std::uint32_t recordSize = Get(header + 8, 4);
  const std::uint32_t recordCount = Get(header + 12, 4);
  // A range ending past recordCount, or records holding fewer than the line uncertainties, is
  // reported against the range's last record before anything is read.
  if (perRecord < std::uint32_t(kLineUncertaintyCount) || std::int64_t(range.End) > std::int64_t(recordCount)) {
    result.error = RecordFault(file, range.End - 1, "the record is past the end of the file");
    return result;
  }
  const std::size_t count = std::size_t(range.End - range.First);
  std::vector<std::uint8_t> bytes(count * recordSize);
  if (std::fseek(f.get(), long(kUncertaintyFileHeaderSize + std::uint64_t(range.First) * recordSize), SEEK_SET) != 0 ||
      std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
    result.error = file + ": the records " + std::to_string(range.First) + ".." + std::to_string(range.End - 1) +
                   " cannot be read.";
    return result;
  }
  result.lines.resize(count);
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint8_t* rec = bytes.data() + k * recordSize;
    std::string fault = DecodeUncertainty(rec, result.lines[k].energy);
    // Each record holds the energy uncertainty first and the intensity one kUncertaintyBytes after
    // it; the intensity is decoded only when the energy decoded.
    if (fault.empty()) fault = DecodeUncertainty(rec + kUncertaintyBytes, result.lines[k].intensity);
    if (!fault.empty()) {
      // A bad record discards the lines already decoded, so a caller never gets a partial range.
      result.lines.clear();
      result.error = RecordFault(file, range.First + std::int64_t(k), fault);
      return result;
    }
  }
  return result;
}

LoadResult LoadUncertainties(const std::filesystem::path& dir, const NuclearData& data, EvaluatedUncertainties& out) {
  // `out` stays cleared on every error return, since Assign runs only at the end.
  out.Clear();
  std::vector<NuclideUncertainties> nuclides;
  {
    NuclideValues values;
    const LoadResult r = LoadNuclideValues(dir, data, values);
    // Only a Corrupt result stops the load; any other result that is not ok leaves the nuclide
    // uncertainties empty.
    if (r.status == LoadStatus::Corrupt) return r;
    if (r.ok() && values.HasUncertainties()) {
      nuclides.reserve(values.Records().size());
      for (const NuclideValueRecord& v : values.Records()) nuclides.push_back(v.Uncertainties);
    }
  }

  std::vector<Uncertainty> branches;
  const std::filesystem::path branchPath = dir / kDaughterUncertaintyFile;
  std::error_code ec;
  // A file reported unusable is Corrupt; one that is then not a regular file is taken as absent
  // and skipped.
  if (const std::string why = UnusableFileReason(branchPath); !why.empty())
    return {LoadStatus::Corrupt, branchPath, why};
  if (std::filesystem::is_regular_file(branchPath, ec)) {
    const std::string file = kDaughterUncertaintyFile;
    auto fail = [&](const std::string& message) { return LoadResult{LoadStatus::Corrupt, branchPath, message}; };
    std::vector<std::uint8_t> bytes;
    try {
      bytes = ReadWholeFile(branchPath);
    } catch (const DataError& e) {
      return fail(e.what());
    }
    Companion c;
    // One uncertainty per record, and as many records as the decay-branch table holds.
    const std::string fault = CheckHeader(file, bytes.data(), bytes.size(), 1, data.BranchCount(), kDaughterFile, c);
    if (!fault.empty()) return fail(fault);
    branches.resize(c.recordCount);
    for (std::size_t r = 0; r < c.recordCount; ++r) {
      const std::string bad =
          DecodeUncertainty(bytes.data() + kUncertaintyFileHeaderSize + r * c.recordSize, branches[r]);
      if (!bad.empty()) return fail(RecordFault(file, std::int64_t(r), bad));
    }
  }

  std::array<std::filesystem::path, kEmissionKindCount> lineFiles;
  for (const EmissionKind kind : kEmissionKinds) {
    const std::filesystem::path path = dir / EmissionUncertaintyFileName(kind);
    if (const std::string why = UnusableFileReason(path); !why.empty()) return {LoadStatus::Corrupt, path, why};
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    const auto lines = FindEmissionFile(dir, kind);
    if (!lines) continue;  // no lines to go with
    const std::string file = EmissionUncertaintyFileName(kind);
    auto fail = [&](const std::string& message) { return LoadResult{LoadStatus::Corrupt, path, message}; };
    // The expected record count is the emission file's size divided by its record size, rounded
    // down.
    const std::uintmax_t lineBytes = std::filesystem::file_size(*lines, ec);
    if (ec) return fail(lines->filename().string() + ": the file size cannot be read.");
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return fail(file + ": the file size cannot be read.");
    std::uint8_t header[kUncertaintyFileHeaderSize] = {};
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.string().c_str(), "rb"), &std::fclose);
    if (!f) return fail(file + ": the file cannot be opened.");
    // The header is read only when the file can hold it; a shorter file keeps the zeroed header
    // and CheckHeader refuses it by its size.
    if (size >= sizeof header && std::fread(header, 1, sizeof header, f.get()) != sizeof header)
      return fail(file + ": the file cannot be read.");
    Companion c;
    const std::string fault =
        CheckHeader(file, header, size, kLineUncertaintyCount,
                    std::int64_t(lineBytes / std::uintmax_t(EmissionRecordSize(kind))), EmissionFileName(kind), c);
    if (!fault.empty()) return fail(fault);
    // Only the path is kept; ReadLines reads the records later.
    lineFiles[std::size_t(kind)] = path;
  }
  out.Assign(std::move(nuclides), std::move(branches), std::move(lineFiles));
  return {};
}

}  // namespace halvora
