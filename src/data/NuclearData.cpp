#include "data/NuclearData.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/RecordCodec.h"

namespace halvora {

namespace {

std::string RecordRef(const char* file, int index, const std::string& name = {}) {
  std::string s = std::string(file) + ", record " + std::to_string(index);
  if (!name.empty()) s += " (" + name + ")";
  return s;
}

// Checks the size of a record file and returns its record count.
int RecordCount(const char* file, std::size_t bytes, int recordSize) {
  if (bytes == 0) throw DataError(std::string(file) + ": the file is empty.");
  if (bytes % std::size_t(recordSize) != 0)
    throw DataError(std::string(file) + ": the file size of " + std::to_string(bytes) +
                    " bytes is not a whole number of " + std::to_string(recordSize) + "-byte records.");
  return int(bytes / std::size_t(recordSize));
}

// `where` names the record; it is called only when there is a fault to report.
template <typename Where>
void CheckRange(const IndexRange& range, int tableSize, const char* what, Where where) {
  if (range.IsEmpty()) return;
  if (range.End > tableSize)
    throw DataError(where() + ": the " + what + " range " + std::to_string(range.First) + ".." +
                    std::to_string(range.End) + " runs past the " + std::to_string(tableSize) +
                    " records of the table.");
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

OpenFile OpenForReading(const std::filesystem::path& path) {
  OpenFile f;
  f.name = path.filename().string();
  f.file.reset(std::fopen(path.c_str(), "rb"));
  if (!f.file) throw DataError(f.name + ": the file cannot be opened.");
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw DataError(f.name + ": the file size cannot be read.");
  f.size = std::size_t(size);
  return f;
}

// Reads the whole file with one call into buffer (at least f.size bytes).
void ReadInto(OpenFile& f, std::uint8_t* buffer) {
  if (f.size > 0 && std::fread(buffer, 1, f.size, f.file.get()) != f.size)
    throw DataError(f.name + ": the file cannot be read.");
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

LoadResult LoadRecordFiles(const std::filesystem::path& dir, NuclearData& data) {
  const std::filesystem::path paths[3] = {dir / kElementFile, dir / kNuclideFile, dir / kDaughterFile};
  for (const auto& path : paths) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
      return {LoadStatus::MissingFile, path, path.filename().string() + ": the file is missing."};
  }

  const char* current = kElementFile;
  try {
    // The three files are opened and measured first, then read one after the
    // other into one buffer as large as the largest: the tables are the only
    // other memory a load fills.
    OpenFile elementFile = OpenForReading(paths[0]);
    current = kNuclideFile;
    OpenFile nuclideFile = OpenForReading(paths[1]);
    current = kDaughterFile;
    OpenFile branchFile = OpenForReading(paths[2]);

    current = kElementFile;
    const int elementRecords = RecordCount(kElementFile, elementFile.size, kElementRecSize);
    if (elementRecords < kElementCount)
      throw DataError(std::string(kElementFile) + ": the file holds " + std::to_string(elementRecords) +
                      " element records; " + std::to_string(kElementCount) + " are needed.");
    current = kNuclideFile;
    const int nuclideCount = RecordCount(kNuclideFile, nuclideFile.size, kNuclideRecSize);
    current = kDaughterFile;
    const int branchCount = RecordCount(kDaughterFile, branchFile.size, kDaughterRecSize);

    const auto buffer =
        std::make_unique_for_overwrite<std::uint8_t[]>(std::max({elementFile.size, nuclideFile.size, branchFile.size}));
    const std::uint8_t* const elementBytes = buffer.get();
    const std::uint8_t* const nuclideBytes = buffer.get();
    const std::uint8_t* const branchBytes = buffer.get();

    current = kElementFile;
    ReadInto(elementFile, buffer.get());
    std::vector<ElementRecord> elements;
    elements.reserve(kElementCount);
    for (int k = 0; k < kElementCount; ++k) {
      const std::uint8_t* rec = elementBytes + std::size_t(k) * kElementRecSize;
      const std::string where = RecordRef(kElementFile, k, "element " + std::to_string(k + 1));
      if (auto field = OverlongElementField(rec); field)
        throw DataError(where + ": the length of " + std::string(field) + " is larger than its field.");
      elements.push_back(DecodeElement(rec));
      const int first = elements.back().FirstNuclide;
      if (first < -1 || first >= nuclideCount)
        throw DataError(where + ": FirstNuclide " + std::to_string(first) + " is outside the nuclide table (0.." +
                        std::to_string(nuclideCount - 1) + ").");
    }

    current = kNuclideFile;
    ReadInto(nuclideFile, buffer.get());
    std::vector<NuclideRecord> nuclides;
    nuclides.reserve(std::size_t(nuclideCount));
    for (int i = 0; i < nuclideCount; ++i) {
      const std::uint8_t* rec = nuclideBytes + std::size_t(i) * kNuclideRecSize;
      if (auto field = OverlongNuclideField(rec); field)
        throw DataError(RecordRef(kNuclideFile, i) + ": the length of " + std::string(field) +
                        " is larger than its field.");
      NuclideRecord& n = nuclides.emplace_back();
      DecodeNuclide(rec, n);
      auto where = [&] { return RecordRef(kNuclideFile, i, n.Name); };
      if (n.AtomicNumber < 1 || n.AtomicNumber > kElementCount)
        throw DataError(where() + ": AtomicNumber " + std::to_string(n.AtomicNumber) + " is outside 1.." +
                        std::to_string(kElementCount) + ".");
      CheckRange(n.Branches, branchCount, "decay-branch", where);
    }

    current = kDaughterFile;
    ReadInto(branchFile, buffer.get());
    std::vector<BranchRecord> branches;
    branches.reserve(std::size_t(branchCount));
    for (int i = 0; i < branchCount; ++i) {
      const std::uint8_t* rec = branchBytes + std::size_t(i) * kDaughterRecSize;
      if (auto field = OverlongDaughterField(rec); field)
        throw DataError(RecordRef(kDaughterFile, i) + ": the length of " + std::string(field) +
                        " is larger than its field.");
      DecodeDaughter(rec, branches.emplace_back());
      if (branches.back().DaughterIndex >= nuclideCount)
        throw DataError(RecordRef(kDaughterFile, i, branches.back().ParentName) + ": DaughterIndex " +
                        std::to_string(branches.back().DaughterIndex) + " is outside the nuclide table (0.." +
                        std::to_string(nuclideCount - 1) + ").");
    }

    data.Assign(std::move(elements), std::move(nuclides), std::move(branches));
    return {};
  } catch (const DataError& e) {
    return {LoadStatus::Corrupt, dir / current, e.what()};
  } catch (const std::bad_alloc&) {
    return {LoadStatus::Corrupt, dir / current, std::string(current) + ": not enough memory to read the file."};
  }
}

}  // namespace halvora
