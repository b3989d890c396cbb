// Writes the seed corpora of the record-file targets: small data sets cut
// from the record files the data builder made (a few nuclides with their
// branches, emission lines and companion records, indexes renumbered), so
// that every seed loads. Usage: fuzz_make_seeds RECORD_DIR OUT_DIR.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "RecordSetInput.h"
#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "data/RecordCodec.h"
#include "data/UncertaintyFiles.h"

using namespace halvora;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ReadIfThere(const std::filesystem::path& path) {
  std::error_code ec;
  // A missing or non-regular file reads as no bytes, and AppendCompanion then skips it because it
  // is shorter than the header.
  return std::filesystem::is_regular_file(path, ec) ? ReadWholeFile(path) : Bytes{};
}

void Save(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Companion files start with a 16-byte header whose last four bytes count the records.
constexpr std::size_t kHeader = 16;
// Bytes 8 to 11 of the header hold the size of one record, little-endian; callers make sure the
// companion has at least kHeader bytes.
std::uint32_t RecordSizeOf(const Bytes& companion) {
  std::uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= std::uint32_t(companion[8 + std::size_t(k)]) << (8 * k);
  return v;
}
// Writes the count little-endian into bytes 12 to 15.
void SetCount(Bytes& companion, std::uint32_t count) {
  for (int k = 0; k < 4; ++k) companion[12 + std::size_t(k)] = std::uint8_t(count >> (8 * k));
}
// Appends records [first, end) of a companion to out (header kept from the source).
void AppendCompanion(const Bytes& source, std::int64_t first, std::int64_t end, Bytes& out) {
  if (source.size() < kHeader) return;
  // The header is copied only on the first append; its record count is set afresh once the whole
  // set is built.
  if (out.empty()) out.assign(source.begin(), source.begin() + kHeader);
  const std::size_t size = RecordSizeOf(source);
  // With 8-byte records, records [3, 5) are bytes 40 to 56; a range past the end of the source
  // appends nothing.
  const std::size_t from = kHeader + std::size_t(first) * size, to = kHeader + std::size_t(end) * size;
  if (to <= source.size())
    out.insert(out.end(), source.begin() + std::ptrdiff_t(from), source.begin() + std::ptrdiff_t(to));
}

// The loaded tables, plus the raw bytes of the record-set files from index 3 on, looked up by file
// name.
struct Source {
  std::filesystem::path dir;
  NuclearData data;
  std::map<std::string, Bytes> files;  // by name, the emission files and the companions
};

std::string RecordSet(const Source& src, const std::vector<std::string>& names) {
  std::vector<int> picked;
  // Nuclides keep the order in which the names are given, and every table index matching a name is
  // kept; newIndex maps an old index to its new position.
  for (const std::string& name : names)
    for (int i = 0; i < src.data.NuclideCount(); ++i)
      if (src.data.Nuclide(i).Name == name) picked.push_back(i);
  std::map<int, int> newIndex;
  for (std::size_t k = 0; k < picked.size(); ++k) newIndex[picked[k]] = int(k);

  std::vector<std::string> parts(fuzz::kRecordSetFiles.size());
  std::map<std::string, Bytes> out;
  Bytes elements(std::size_t(kElementCount) * kElementRecSize), nuclides, branches;
  for (int z = 1; z <= kElementCount; ++z) {
    ElementRecord e = src.data.Element(z);
    // FirstNuclide points to the first picked nuclide of the element, or stays -1 when the set has
    // none.
    e.FirstNuclide = -1;
    for (std::size_t k = 0; k < picked.size() && e.FirstNuclide < 0; ++k)
      if (src.data.Nuclide(picked[k]).AtomicNumber == z) e.FirstNuclide = int(k);
    EncodeElement(e, elements.data() + std::size_t(z - 1) * kElementRecSize);
  }
  for (const int i : picked) {
    NuclideRecord n = src.data.Nuclide(i);
    if (!n.Branches.IsEmpty()) {
      const int first = int(branches.size() / kDaughterRecSize);
      for (int r = n.Branches.First; r < n.Branches.End; ++r) {
        BranchRecord b = src.data.Branch(r);
        // Daughters outside the set become -1, so every branch points inside the new nuclide
        // table.
        b.DaughterIndex = newIndex.count(b.DaughterIndex) ? newIndex[b.DaughterIndex] : -1;
        Bytes rec(kDaughterRecSize);
        EncodeDaughter(b, rec.data());
        branches.insert(branches.end(), rec.begin(), rec.end());
      }
      // The branch companion records are cut with the same old range, so they stay in step with
      // Daughter.rec.
      AppendCompanion(src.files.at("DaughterUncertainties.rec"), n.Branches.First, n.Branches.End,
                      out["DaughterUncertainties.rec"]);
      // Suppose a nuclide had three branches at [10, 13) and four branches were already copied:
      // its range becomes [4, 7).
      n.Branches = {first, first + (n.Branches.End - n.Branches.First)};
    }
    for (const EmissionKind kind : kEmissionKinds) {
      IndexRange& range = n.Emission[std::size_t(kind)];
      if (range.IsEmpty()) continue;
      const std::string file = EmissionFileName(kind);
      const Bytes& lines = src.files.at(file);
      Bytes& to = out[file];
      const std::size_t size = std::size_t(EmissionRecordSize(kind));
      // Taken before the insert, so the new range starts where this file's output ended.
      const int first = int(to.size() / size);
      to.insert(to.end(), lines.begin() + std::ptrdiff_t(std::size_t(range.First) * size),
                lines.begin() + std::ptrdiff_t(std::size_t(range.End) * size));
      AppendCompanion(src.files.at(EmissionUncertaintyFileName(kind)), range.First, range.End,
                      out[EmissionUncertaintyFileName(kind)]);
      range = {first, first + (range.End - range.First)};
    }
    Bytes rec(kNuclideRecSize);
    EncodeNuclide(n, rec.data());
    nuclides.insert(nuclides.end(), rec.begin(), rec.end());
    // One NuclideValues companion record per nuclide, taken at its old index i.
    AppendCompanion(src.files.at("NuclideValues.rec"), i, i + 1, out["NuclideValues.rec"]);
  }
  out["Table.rec"] = elements;
  out["Nuclide.rec"] = nuclides;
  out["Daughter.rec"] = branches;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    Bytes& bytes = out[fuzz::kRecordSetFiles[k]];
    // Companion parts get their record count from their length: 16 + 3 × 12 bytes with 12-byte
    // records gives 3, and a zero record size gives 0.
    if (k >= 7 && bytes.size() >= kHeader) {  // the companions: their record count
      const std::size_t size = RecordSizeOf(bytes);
      SetCount(bytes, size ? std::uint32_t((bytes.size() - kHeader) / size) : 0);
    }
    // A file that nothing was written to becomes an empty part.
    parts[k] = Text(bytes);
  }
  return fuzz::JoinParts(parts);
}

// An emission-reader seed: the kind, a range and the records around it.
std::string EmissionSeed(const Source& src, const std::string& name, EmissionKind kind, int before, int after) {
  for (int i = 0; i < src.data.NuclideCount(); ++i) {
    const IndexRange r = src.data.Nuclide(i).EmissionRange(kind);
    if (src.data.Nuclide(i).Name != name || r.IsEmpty()) continue;
    const Bytes& lines = src.files.at(EmissionFileName(kind));
    const std::size_t size = std::size_t(EmissionRecordSize(kind));
    // from and to are clamped to the file's start and end; with before 2 and a range [1, 4), from
    // is 0 and the stored range stays [1, 4).
    const int from = std::max(0, r.First - before);
    const int to = std::min<int>(int(lines.size() / size), r.End + after);
    // The seed holds one byte for the kind, then the range's first and end, relative to the copied
    // records, as 4-byte little-endian ints, then the records from to to.
    std::string seed(1, char(kind));
    for (const std::int32_t v : {r.First - from, r.End - from})
      for (int k = 0; k < 4; ++k) seed += char(std::uint32_t(v) >> (8 * k));
    seed.append(lines.begin() + std::ptrdiff_t(std::size_t(from) * size),
                lines.begin() + std::ptrdiff_t(std::size_t(to) * size));
    return seed;
  }
  // No nuclide of that name has lines of that kind, and main skips the empty seed.
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_make_seeds RECORD_DIR OUT_DIR\n");
    return 2;
  }
  Source src;
  src.dir = argv[1];
  const std::filesystem::path out = argv[2];
  if (const LoadResult r = LoadRecordFiles(src.dir, src.data); !r.ok()) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return 1;
  }
  // Only files from index 3 on are kept raw; Table.rec, Nuclide.rec and Daughter.rec are written
  // afresh from the decoded tables.
  for (std::size_t k = 3; k < fuzz::kRecordSetFiles.size(); ++k)
    src.files[fuzz::kRecordSetFiles[k]] = ReadIfThere(src.dir / fuzz::kRecordSetFiles[k]);

  // Each group becomes one record set, and branches to daughters listed in the same group keep a
  // valid index.
  const std::vector<std::vector<std::string>> groups = {
      {"H-1", "H-3", "He-3"},
      {"Co-60", "Ni-60"},
      {"Cs-137", "Ba-137m", "Ba-137"},
      {"Am-241", "Np-237"},
      {"U-238", "Th-234", "Pa-234m", "Pa-234", "U-234"},
      {"Tc-99m", "Tc-99", "Ru-99"},
      {"I-131", "Xe-131m", "Xe-131"},
  };
  std::filesystem::create_directories(out / "record_set");
  std::filesystem::create_directories(out / "emission");
  int count = 0;
  for (const auto& group : groups) {
    Save(out / "record_set" / (group[0] + ".bin"), RecordSet(src, group));
    ++count;
  }
  const struct {
    const char* name;
    EmissionKind kind;
  } lines[] = {{"Am-241", kAlpha}, {"Cs-137", kBeta}, {"Co-60", kGamma}, {"Ba-137m", kXray}, {"U-238", kAlpha}};
  for (const auto& l : lines) {
    // Two records on either side of the nuclide's own lines, clamped at the file's ends.
    const std::string seed = EmissionSeed(src, l.name, l.kind, 2, 2);
    if (seed.empty()) continue;
    Save(out / "emission" / (std::string(l.name) + "-" + EmissionFileName(l.kind) + ".bin"), seed);
    ++count;
  }
  std::printf("%d record seeds written to %s\n", count, out.c_str());
  return 0;
}
