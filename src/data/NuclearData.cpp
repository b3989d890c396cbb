#include "data/NuclearData.h"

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

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw DataError(path.filename().string() + ": the file cannot be opened.");
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw DataError(path.filename().string() + ": the file size cannot be read.");
  FileBytes bytes{std::make_unique_for_overwrite<std::uint8_t[]>(std::size_t(size)), std::size_t(size)};
  if (size > 0 && std::fread(bytes.data.get(), 1, bytes.size, file.get()) != bytes.size)
    throw DataError(path.filename().string() + ": the file cannot be read.");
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
    const FileBytes elementFile = ReadFileBytes(paths[0]);
    current = kNuclideFile;
    const FileBytes nuclideFile = ReadFileBytes(paths[1]);
    current = kDaughterFile;
    const FileBytes branchFile = ReadFileBytes(paths[2]);
    const std::uint8_t* const elementBytes = elementFile.data.get();
    const std::uint8_t* const nuclideBytes = nuclideFile.data.get();
    const std::uint8_t* const branchBytes = branchFile.data.get();

    current = kElementFile;
    const int elementRecords = RecordCount(kElementFile, elementFile.size, kElementRecSize);
    if (elementRecords < kElementCount)
      throw DataError(std::string(kElementFile) + ": the file holds " + std::to_string(elementRecords) +
                      " element records; " + std::to_string(kElementCount) + " are needed.");
    current = kNuclideFile;
    const int nuclideCount = RecordCount(kNuclideFile, nuclideFile.size, kNuclideRecSize);
    current = kDaughterFile;
    const int branchCount = RecordCount(kDaughterFile, branchFile.size, kDaughterRecSize);

    current = kElementFile;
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
