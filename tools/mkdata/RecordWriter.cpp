/*
 * Turns the built tables into record files and checks them. WriteRecordFiles encodes every table
 * into memory with EncodeAll before any file is opened, so a record that does not fit stops the
 * run with no file changed; only then does each buffer go through WriteFile, which writes a
 * ".part" file and renames it over the target. VerifyRecordFiles is meant to run after writing. It
 * reloads the directory with the program's own loader and emission reader, compares record counts
 * with the built data, and walks the nuclides in order to check that their emission and branch
 * ranges tile each file exactly and that every element's FirstNuclide is the first nuclide of its
 * run.
 */
#include "RecordWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "data/RecordCodec.h"

namespace mkdata {

namespace {

using halvora::kEmissionKindCount;

// Each record is encoded into its own fixed slot of size bytes; the encoder returns the name of
// the field that did not fit, or an empty string when all fit. The first failing record throws
// with its index and the describe text, so the caller gets no partial buffer.
template <typename Rec, typename Encode, typename Describe>
std::vector<std::uint8_t> EncodeAll(const std::vector<Rec>& records, int size, Encode encode, Describe describe,
                                    const char* file) {
  std::vector<std::uint8_t> bytes(records.size() * std::size_t(size));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string field = encode(records[i], bytes.data() + i * std::size_t(size));
    if (!field.empty())
      throw WriteError(std::string(file) + ", record " + std::to_string(i) + " (" + describe(records[i]) +
                       "): the field " + field + " does not fit.");
  }
  return bytes;
}

}  // namespace

void WriteRecordFiles(const BuiltData& data, const std::filesystem::path& dir) {
  using namespace halvora;
  const auto elements = EncodeAll(
      data.elements, kElementRecSize, EncodeElement, [](const ElementRecord& r) { return r.Symbol; }, kElementFile);
  const auto nuclides = EncodeAll(
      data.nuclides, kNuclideRecSize, EncodeNuclide, [](const NuclideRecord& r) { return r.Name; }, kNuclideFile);
  const auto branches = EncodeAll(
      data.branches, kDaughterRecSize, EncodeDaughter,
      [](const BranchRecord& r) { return r.ParentName + " " + r.DecayMode; }, kDaughterFile);
  // One buffer per emission kind, indexed by the kind itself, so all four are filled before any
  // file is touched.
  std::vector<std::uint8_t> emission[kEmissionKindCount];
  for (const EmissionKind k : kEmissionKinds) {
    emission[k] = EncodeAll(
        data.lines[std::size_t(k)], EmissionRecordSize(k),
        [k](const EmissionLine& l, std::uint8_t* b) { return EncodeEmission(k, l, b); },
        [](const EmissionLine& l) { return std::to_string(l.Energy) + " keV"; }, EmissionFileName(k));
  }
  // Everything encoded: only now touch the files.
  WriteFile(dir / kElementFile, elements);
  WriteFile(dir / kNuclideFile, nuclides);
  WriteFile(dir / kDaughterFile, branches);
  for (const EmissionKind k : kEmissionKinds) WriteFile(dir / EmissionFileName(k), emission[k]);
}

std::string VerifyRecordFiles(const std::filesystem::path& dir, const BuiltData& data) {
  using namespace halvora;
  NuclearData loaded;
  const LoadResult r = LoadRecordFiles(dir, loaded);
  if (!r.ok()) return r.message;
  if (loaded.NuclideCount() != int(data.nuclides.size()) || loaded.BranchCount() != int(data.branches.size()))
    return "the loaded tables do not have the written number of records";
  // Record counts are read from the emission files themselves and serve as the upper bound for
  // every emission range below.
  std::int64_t fileCount[kEmissionKindCount];
  for (const EmissionKind k : kEmissionKinds) {
    EmissionFile file;
    if (!file.Open(dir, k)) return file.error();
    fileCount[k] = file.RecordCount();
    if (fileCount[k] != std::int64_t(data.lines[std::size_t(k)].size()))
      return std::string(EmissionFileName(k)) + ": the file does not hold the written number of records";
  }
  // Ranges: each nuclide's records follow the previous nuclide's, with no gap
  // and no overlap, and an empty range is (-1, -1).
  std::int32_t nextLine[kEmissionKindCount] = {0, 0, 0, 0};
  // Running cursors: each non-empty range must start where the previous nuclide's range ended,
  // starting at 0.
  std::int32_t nextBranch = 0;
  for (int i = 0; i < loaded.NuclideCount(); ++i) {
    const NuclideRecord& n = loaded.Nuclide(i);
    const std::string where = std::string(kNuclideFile) + ", record " + std::to_string(i) + " (" + n.Name + "): ";
    if (n.Name != data.nuclides[std::size_t(i)].Name) return where + "the name does not read back";
    for (const EmissionKind k : kEmissionKinds) {
      const IndexRange& range = n.EmissionRange(k);
      if (range.First == -1 && range.End == -1) continue;
      // End <= First also rejects a non-empty-looking range such as (3, 3); only (-1, -1) may be
      // empty. Example: the previous range ended at 7, so this one must begin at 7 and end after 7
      // but not past the file's count.
      if (range.First != nextLine[k] || range.End <= range.First || range.End > fileCount[k])
        return where + "the " + EmissionFileName(k) + " range is not contiguous with the file";
      nextLine[k] = range.End;
    }
    if (!(n.Branches.First == -1 && n.Branches.End == -1)) {
      if (n.Branches.First != nextBranch || n.Branches.End <= n.Branches.First || n.Branches.End > loaded.BranchCount())
        return where + "the branch range is not contiguous with the table";
      // Every branch in the range must name this nuclide as its parent, so a range that tiles
      // correctly but is shifted by one record is still caught.
      for (int b = n.Branches.First; b < n.Branches.End; ++b)
        if (loaded.Branch(b).ParentName != n.Name)
          return std::string(kDaughterFile) + ", record " + std::to_string(b) + ": the parent is not " + n.Name;
      nextBranch = n.Branches.End;
    }
  }
  // After the walk each cursor must reach the end of its file: with 10 records and the last range
  // ending at 8, records 8 and 9 belong to no nuclide.
  for (const EmissionKind k : kEmissionKinds)
    if (nextLine[k] != fileCount[k]) return std::string(EmissionFileName(k)) + ": records no nuclide points to";
  if (nextBranch != loaded.BranchCount()) return std::string(kDaughterFile) + ": records no nuclide points to";
  // An element with FirstNuclide < 0 has no nuclides. Otherwise the indexed nuclide must have this
  // Z and a name starting with "Symbol-", and the nuclide before it must not share the Z, so the
  // index is the start of its run.
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = loaded.Element(z);
    if (e.FirstNuclide < 0) continue;
    const NuclideRecord& n = loaded.Nuclide(e.FirstNuclide);
    if (n.AtomicNumber != z || n.Name.rfind(e.Symbol + "-", 0) != 0)
      return std::string(kElementFile) + ", element " + std::to_string(z) + ": FirstNuclide is not its first nuclide";
    if (e.FirstNuclide > 0 && loaded.Nuclide(e.FirstNuclide - 1).AtomicNumber == z)
      return std::string(kElementFile) + ", element " + std::to_string(z) + ": FirstNuclide is not its first nuclide";
  }
  // An empty string means every check held.
  return {};
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    // The system's reason (a full disk, no permission) is kept with the message.
    const auto reason = [] { return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string(); };
    // errno is cleared first so reason() reports only a failure of the open, write or close that
    // follows.
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw WriteError(temporary.string() + ": the file cannot be created" + reason() + ".");
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // close() flushes the buffered bytes, so the check after it also catches errors that appear
    // only on flush, such as a full disk.
    out.close();
    if (!out) throw WriteError(temporary.string() + ": the file cannot be written" + reason() + ".");
  }
  std::error_code ec;
  // The non-throwing overload is used so the filesystem error becomes a WriteError carrying its
  // message.
  std::filesystem::rename(temporary, path, ec);
  if (ec) throw WriteError(path.string() + ": the file cannot be replaced (" + ec.message() + ").");
}

}  // namespace mkdata
