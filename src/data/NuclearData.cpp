#include "data/NuclearData.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "data/EmissionReader.h"
#include "data/RecordCodec.h"

namespace halvora {

namespace {

std::string RecordRef(const std::string& file, int index, const std::string& name = {}) {
  std::string s = file + ", record " + std::to_string(index);
  if (!name.empty()) s += " (" + name + ")";
  return s;
}

// Checks the size of a record file and returns its record count.
int RecordCount(const std::string& file, std::size_t bytes, int recordSize) {
  if (bytes == 0) throw DataError(file + ": the file is empty.");
  if (bytes % std::size_t(recordSize) != 0)
    throw DataError(file + ": the file size of " + std::to_string(bytes) + " bytes is not a whole number of " +
                    std::to_string(recordSize) + "-byte records.");
  return int(bytes / std::size_t(recordSize));
}

// What is wrong with a range of the `records` records of `target`; empty
// when nothing is. Admitted: (-1, -1) for none, or 0 <= First <= End <=
// records. (Compared, never subtracted: no value of a file can overflow.)
std::string RangeFault(const IndexRange& range, std::int64_t records, const std::string& target) {
  if (range.First == -1 && range.End == -1) return {};
  if (range.First < 0) return "starts before the first record of " + target;
  if (range.End < range.First) return "runs backwards";
  if (range.End > records)
    return "runs past the end of " + target + ", which holds " + std::to_string(records) + " records";
  return {};
}

// A range of a record that must lie within the records of `target`: the
// message names both files, since either may be the damaged one.
inline bool RangeIsSound(const IndexRange& range, std::int64_t records) {
  return (range.First == -1 && range.End == -1) ||
         (range.First >= 0 && range.First <= range.End && range.End <= records);
}
template <typename Where>
[[noreturn]] void RangeError(const IndexRange& range, std::int64_t records, const char* field, const char* target,
                             Where where) {
  const std::string fault = RangeFault(range, records, target);
  throw DataError(where() + ": the " + field + " range " + std::to_string(range.First) + ".." +
                  std::to_string(range.End) + " " + fault + ".");
}

}  // namespace

const ElementRecord& NuclearData::Element(int z) const {
  if (z < 1 || z > int(elements_.size()))
    throw DataError("Element number " + std::to_string(z) + " is outside the element table (1.." +
                    std::to_string(elements_.size()) + ").");
  return elements_[std::size_t(z - 1)];
}

const NuclideRecord& NuclearData::Nuclide(int i) const {
  if (i < 0 || i >= NuclideCount())
    throw DataError("Nuclide index " + std::to_string(i) + " is outside the nuclide table (0.." +
                    std::to_string(NuclideCount() - 1) + ").");
  return nuclides_[std::size_t(i)];
}

const BranchRecord& NuclearData::Branch(int i) const {
  if (i < 0 || i >= BranchCount())
    throw DataError("Branch index " + std::to_string(i) + " is outside the decay-branch table (0.." +
                    std::to_string(BranchCount() - 1) + ").");
  return branches_[std::size_t(i)];
}

void NuclearData::Assign(std::vector<ElementRecord> elements, std::vector<NuclideRecord> nuclides,
                         std::vector<BranchRecord> branches) {
  elements_ = std::move(elements);
  nuclides_ = std::move(nuclides);
  branches_ = std::move(branches);
}

namespace {
// A whole file in memory, read with one call into an uninitialised buffer.
struct FileBytes {
  std::unique_ptr<std::uint8_t[]> data;
  std::size_t size = 0;
};

// A record file opened and measured, to be read later.
struct OpenFile {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, &std::fclose};
  std::size_t size = 0;
  std::string name;
};

}  // namespace

std::uintmax_t RecordFileSize(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw DataError(path.string() + ": the file size cannot be read (" + ec.message() + ").");
  if (size > kMostRecordFileBytes)
    throw DataError(path.string() + ": the file is " + std::to_string(size) +
                    " bytes, more than any record file (at most " + std::to_string(kMostRecordFileBytes) + ").");
  return size;
}

namespace {
OpenFile OpenForReading(const std::filesystem::path& path) {
  OpenFile f;
  f.name = path.string();
  const std::uintmax_t size = RecordFileSize(path);
  f.file.reset(std::fopen(path.c_str(), "rb"));
  if (!f.file) throw DataError(f.name + ": the file cannot be opened (" + std::strerror(errno) + ").");
  f.size = std::size_t(size);
  return f;
}

// Reads the whole file with one call into buffer (at least f.size bytes).
void ReadInto(OpenFile& f, std::uint8_t* buffer) {
  if (f.size > 0 && std::fread(buffer, 1, f.size, f.file.get()) != f.size)
    throw DataError(f.name + ": the file cannot be read (it is shorter than its size or unreadable).");
  f.file.reset();
}

// Reads the first `count` records of a file a chunk at a time into one
// small buffer, which stays in the cache (a buffer as large as the file would
// cost a page fault per 4 KB), and hands each record to fn(record, index).
constexpr std::size_t kChunkBytes = std::size_t{64} << 10;
template <typename Fn>
void ForEachRecord(OpenFile& f, int recordSize, int count, std::uint8_t* buffer, Fn fn) {
  const int perChunk = int(kChunkBytes / std::size_t(recordSize));
  for (int first = 0; first < count; first += perChunk) {
    const int n = std::min(perChunk, count - first);
    const std::size_t bytes = std::size_t(n) * std::size_t(recordSize);
    if (std::fread(buffer, 1, bytes, f.file.get()) != bytes)
      throw DataError(f.name + ": the file cannot be read (it is shorter than its size or unreadable).");
    for (int k = 0; k < n; ++k) fn(buffer + std::size_t(k) * std::size_t(recordSize), first + k);
  }
  f.file.reset();
}

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  OpenFile f = OpenForReading(path);
  FileBytes bytes{std::make_unique_for_overwrite<std::uint8_t[]>(f.size), f.size};
  ReadInto(f, bytes.data.get());
  return bytes;
}
}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  const FileBytes bytes = ReadFileBytes(path);
  return std::vector<std::uint8_t>(bytes.data.get(), bytes.data.get() + bytes.size);
}

namespace {

// Why a record file cannot be used before it is opened: missing, not a
// regular file, or in a directory that cannot be read. Empty when it can.
std::string NotAFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return path.string() + ": the file is missing.";
  if (ec) return path.string() + ": the file cannot be reached (" + ec.message() + ").";
  if (status.type() == std::filesystem::file_type::directory)
    return path.string() + ": a directory stands where the file should be.";
  if (status.type() != std::filesystem::file_type::regular) return path.string() + ": this is not a regular file.";
  return {};
}

}  // namespace

std::string UnusableFileReason(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::status(path, ec).type() == std::filesystem::file_type::not_found) return {};
  return NotAFile(path);
}

namespace {

// The record counts of the four emission files, by kind; -1 for a file that
// is absent (the pages of that kind then say so when they are shown).
std::array<std::int64_t, kEmissionKindCount> EmissionRecordCounts(const std::filesystem::path& dir,
                                                                  std::filesystem::path& current) {
  std::array<std::int64_t, kEmissionKindCount> counts{};
  for (const EmissionKind kind : kEmissionKinds) {
    counts[std::size_t(kind)] = -1;
    const std::optional<std::filesystem::path> found = FindEmissionFile(dir, kind);
    if (!found) {
      const std::string why = NotAFile(dir / EmissionFileName(kind));
      if (why.find("is missing") == std::string::npos) {
        current = dir / EmissionFileName(kind);
        throw DataError(why);
      }
      continue;
    }
    current = *found;
    const std::uintmax_t size = RecordFileSize(*found);
    const int recordSize = EmissionRecordSize(kind);
    if (size % std::uintmax_t(recordSize) != 0)
      throw DataError(found->string() + ": the file size of " + std::to_string(size) +
                      " bytes is not a whole number of " + std::to_string(recordSize) +
                      "-byte records (is it the file of another kind of line?).");
    counts[std::size_t(kind)] = std::int64_t(size / std::uintmax_t(recordSize));
  }
  return counts;
}

const char* RangeFieldName(EmissionKind kind) {
  switch (kind) {
    case kAlpha:
      return "alpha (AlphaFirst..AlphaEnd)";
    case kBeta:
      return "beta (BetaFirst..BetaEnd)";
    case kGamma:
      return "gamma (GammaFirst..GammaEnd)";
    case kXray:
      return "X-ray (XrayFirst..XrayEnd)";
  }
  return "emission";
}

}  // namespace

LoadResult LoadRecordFiles(const std::filesystem::path& dir, NuclearData& data) {
  const std::filesystem::path paths[3] = {dir / kElementFile, dir / kNuclideFile, dir / kDaughterFile};
  for (const auto& path : paths) {
    const std::string why = NotAFile(path);
    if (!why.empty())
      return {why.find("is missing") != std::string::npos ? LoadStatus::MissingFile : LoadStatus::Corrupt, path, why};
  }

  std::filesystem::path current = paths[0];
  try {
    // The three files are opened and measured first, then read one after the
    // other a chunk at a time through one small buffer: the tables are the
    // only other memory a load fills.
    OpenFile elementFile = OpenForReading(paths[0]);
    current = paths[1];
    OpenFile nuclideFile = OpenForReading(paths[1]);
    current = paths[2];
    OpenFile branchFile = OpenForReading(paths[2]);

    current = paths[0];
    const int elementRecords = RecordCount(elementFile.name, elementFile.size, kElementRecSize);
    if (elementRecords < kElementCount)
      throw DataError(elementFile.name + ": the file holds " + std::to_string(elementRecords) + " element records; " +
                      std::to_string(kElementCount) + " are needed.");
    current = paths[1];
    const int nuclideCount = RecordCount(nuclideFile.name, nuclideFile.size, kNuclideRecSize);
    current = paths[2];
    const int branchCount = RecordCount(branchFile.name, branchFile.size, kDaughterRecSize);
    // Only the sizes of the emission files: their records are read for a page.
    const std::array<std::int64_t, kEmissionKindCount> lineCounts = EmissionRecordCounts(dir, current);

    const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kChunkBytes);

    current = paths[0];
    std::vector<ElementRecord> elements;
    elements.reserve(kElementCount);
    ForEachRecord(elementFile, kElementRecSize, kElementCount, buffer.get(), [&](const std::uint8_t* rec, int k) {
      auto where = [&] { return RecordRef(elementFile.name, k, "element " + std::to_string(k + 1)); };
      if (auto field = OverlongElementField(rec); field)
        throw DataError(where() + ": the length of " + std::string(field) + " is larger than its field.");
      elements.push_back(DecodeElement(rec));
      const int first = elements.back().FirstNuclide;
      if (first < -1 || first >= nuclideCount)
        throw DataError(where() + ": FirstNuclide " + std::to_string(first) + " lies outside the " +
                        std::to_string(nuclideCount) + " records of " + kNuclideFile + ".");
    });

    current = paths[1];
    std::vector<NuclideRecord> nuclides;
    nuclides.reserve(std::size_t(nuclideCount));
    ForEachRecord(nuclideFile, kNuclideRecSize, nuclideCount, buffer.get(), [&](const std::uint8_t* rec, int i) {
      if (auto field = OverlongNuclideField(rec); field)
        throw DataError(RecordRef(nuclideFile.name, i) + ": the length of " + std::string(field) +
                        " is larger than its field.");
      NuclideRecord& n = nuclides.emplace_back();
      DecodeNuclide(rec, n);
      auto where = [&] { return RecordRef(nuclideFile.name, i, n.Name); };
      if (n.AtomicNumber < 1 || n.AtomicNumber > kElementCount)
        throw DataError(where() + ": AtomicNumber " + std::to_string(n.AtomicNumber) + " is outside 1.." +
                        std::to_string(kElementCount) + ".");
      if (!RangeIsSound(n.Branches, branchCount))
        RangeError(n.Branches, branchCount, "decay-branch (BranchFirst..BranchEnd)", kDaughterFile, where);
      for (const EmissionKind kind : kEmissionKinds) {
        // Without its file a kind's ranges can only be checked for form.
        const std::int64_t lines = lineCounts[std::size_t(kind)] >= 0 ? lineCounts[std::size_t(kind)] : INT32_MAX;
        if (!RangeIsSound(n.EmissionRange(kind), lines))
          RangeError(n.EmissionRange(kind), lines, RangeFieldName(kind), EmissionFileName(kind), where);
      }
    });

    current = paths[2];
    std::vector<BranchRecord> branches;
    branches.reserve(std::size_t(branchCount));
    ForEachRecord(branchFile, kDaughterRecSize, branchCount, buffer.get(), [&](const std::uint8_t* rec, int i) {
      if (auto field = OverlongDaughterField(rec); field)
        throw DataError(RecordRef(branchFile.name, i) + ": the length of " + std::string(field) +
                        " is larger than its field.");
      DecodeDaughter(rec, branches.emplace_back());
      const std::int32_t daughter = branches.back().DaughterIndex;
      if (daughter < -1 || daughter >= nuclideCount)
        throw DataError(RecordRef(branchFile.name, i, branches.back().ParentName) + ": DaughterIndex " +
                        std::to_string(daughter) + " lies outside the " + std::to_string(nuclideCount) +
                        " records of " + kNuclideFile + " (-1: a daughter outside the table).");
    });

    data.Assign(std::move(elements), std::move(nuclides), std::move(branches));
    return {};
  } catch (const DataError& e) {
    return {LoadStatus::Corrupt, current, e.what()};
  } catch (const std::bad_alloc&) {
    return {LoadStatus::Corrupt, current, current.string() + ": not enough memory to read the file."};
  }
}

}  // namespace halvora
