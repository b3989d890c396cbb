/*
 * Tests LoadRecordFiles on record files the fixture writes to a temporary directory, then damages
 * byte by byte. Put32 writes a little-endian integer, and RangeAt and BranchRangeAt give the
 * offsets of a nuclide record's range fields, so a case can overwrite one field exactly. Every
 * test loads into a fresh NuclearData. It then checks the status, the file and the message the
 * result names, and that a failed load leaves the data not loaded.
 */
#include <gtest/gtest.h>

#include "data/RecordCodec.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;
using halvora::testing::WriteBytes;

namespace {

// Carbon and calcium nuclides side by side, with a few branches.
Fixture CarbonCalcium() {
  // Nuclide indexes 0 to 5 follow the calls: C-12, C-14, N-14, Ca-40, Ca-41, K-41. The branch file
  // gets two records, C-14's at 0 and Ca-41's at 1. Xrays.rec holds Ca-41's two lines and
  // Betas.rec holds C-14's one.
  Fixture f;
  const int c12 = f.AddNuclide("C-12", 6);
  const int c14 = f.AddNuclide("C-14", 6, "5700 y");
  const int n14 = f.AddNuclide("N-14", 7);
  const int ca40 = f.AddNuclide("Ca-40", 20);
  const int ca41 = f.AddNuclide("Ca-41", 20, "9.94E4 y");
  const int k41 = f.AddNuclide("K-41", 19);
  (void)c12;
  f.AddBranch(c14, n14, "100", "b-");
  f.AddBranch(ca41, k41, "100", "e");
  f.AddLine(c14, kBeta, 156.476, 100, "b-");
  f.AddLine(ca41, kXray, 3.31, 4.1, "Ka1");
  f.AddLine(ca41, kXray, 3.59, 0.5, "Kb");
  (void)ca40;
  return f;
}

// Writes a little-endian 32-bit integer into a record file's bytes.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t value) {
  // Casting to uint32 first keeps the shifts well defined for negative values; -2, for example, is
  // written as the bytes FE FF FF FF.
  for (int k = 0; k < 4; ++k) b[at + std::size_t(k)] = std::uint8_t(std::uint32_t(value) >> (8 * k));
}
// The byte of a nuclide record's range field: First of an emission kind
// (End 4 bytes on), and First of its branch range.
std::size_t RangeAt(int record, EmissionKind kind) { return std::size_t(record * kNuclideRecSize + 60 + 8 * kind); }
// BranchFirst sits at byte 92 of a nuclide record and BranchEnd at 96, the byte that the "branch
// range past the table" case overwrites.
std::size_t BranchRangeAt(int record) { return std::size_t(record * kNuclideRecSize + 92); }

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& p) { return ReadWholeFile(p); }

}  // namespace

TEST(LoadRecordFiles, LoadsTablesSizedFromTheFiles) {
  TempDir dir;
  CarbonCalcium().Write(dir.path());
  NuclearData data;
  const LoadResult r = LoadRecordFiles(dir.path(), data);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(data.NuclideCount(), 6);
  EXPECT_EQ(data.BranchCount(), 2);
  EXPECT_EQ(data.Element(6).Name, "Carbon");
  EXPECT_EQ(data.Nuclide(1).HalfLife, "5700 y");
  // Nuclide indexes run 0..5 and Z runs 1..111, so Nuclide(6), Element(0) and Element(112) are all
  // out of range.
  EXPECT_THROW(data.Nuclide(6), DataError);
  EXPECT_THROW(data.Element(0), DataError);
  EXPECT_THROW(data.Element(112), DataError);
}

TEST(LoadRecordFiles, MissingFileStopsBeforeAnythingIsRead) {
  // Each of the three main files is removed in turn from a fresh directory. The load must stop
  // with MissingFile, name that file, and leave the data not loaded.
  for (const char* missing : {kElementFile, kNuclideFile, kDaughterFile}) {
    TempDir dir;
    CarbonCalcium().Write(dir.path());
    std::filesystem::remove(dir.path() / missing);
    NuclearData data;
    const LoadResult r = LoadRecordFiles(dir.path(), data);
    EXPECT_EQ(r.status, LoadStatus::MissingFile) << missing;
    EXPECT_EQ(r.file.filename(), missing);
    EXPECT_FALSE(data.IsLoaded()) << missing;
  }
}

TEST(LoadRecordFiles, MoreThan111ElementRecordsAreIgnored) {
  TempDir dir;
  CarbonCalcium().Write(dir.path());
  auto bytes = FileBytes(dir.path() / kElementFile);
  const std::size_t extra = bytes.size();
  // The file grows by one zeroed record, which EncodeElement then fills; the assertion expects an
  // empty string back from it.
  bytes.resize(extra + kElementRecSize, 0);
  // A 112th record that would be a load error if it were read: its first
  // nuclide lies far outside the nuclide table.
  ElementRecord e112;
  e112.Symbol = "Cn";
  e112.Name = "Copernicium";
  e112.FirstNuclide = 999999;
  ASSERT_EQ(EncodeElement(e112, bytes.data() + extra), "");
  WriteBytes(dir.path() / kElementFile, bytes);
  NuclearData data;
  ASSERT_TRUE(LoadRecordFiles(dir.path(), data).ok());
  // Element 111 still loads and 112 is out of range, so the appended record was never read.
  EXPECT_EQ(data.Element(111).Symbol, "Rg");
  EXPECT_THROW(data.Element(112), DataError);
}

// Each corruption must give a Corrupt result whose message names the file
// (and the record where one is at fault), never a crash or a partial load.
struct Corruption {
  const char* what;
  const char* file;
  // Text that the message must contain besides the file name.
  const char* mustMention;
  // Edits the file's bytes in memory before they are written back.
  std::function<void(std::vector<std::uint8_t>&)> damage;
};

TEST(LoadRecordFiles, CorruptFilesGiveAnErrorNamingFileAndRecord) {
  // Offsets are taken within one record. For nuclides, the name length is at 0, the atomic number
  // at 9 and the half-life length at 10. For elements, the name length is at 4 and FirstNuclide at
  // 160, and record 6 is element 7. A daughter index sits at byte 32 of a branch record, and its
  // value 6 is one past the six nuclides.
  const Corruption cases[] = {
      {"short last record", kNuclideFile, "not a whole number", [](auto& b) { b.resize(b.size() - 3); }},
      {"empty branch file", kDaughterFile, "empty", [](auto& b) { b.clear(); }},
      {"too few elements", kElementFile, "110 element records", [](auto& b) { b.resize(b.size() - kElementRecSize); }},
      {"name length byte too large", kNuclideFile, "record 1", [](auto& b) { b[kNuclideRecSize + 0] = 200; }},
      {"half-life length byte too large", kNuclideFile, "HalfLife", [](auto& b) { b[2 * kNuclideRecSize + 10] = 13; }},
      {"element name length too large", kElementFile, "record 5", [](auto& b) { b[5 * kElementRecSize + 4] = 17; }},
      {"daughter index past the table", kDaughterFile, "record 1", [](auto& b) { b[kDaughterRecSize + 32] = 6; }},
      {"branch range past the table", kNuclideFile, "record 1 (C-14)", [](auto& b) { b[kNuclideRecSize + 96] = 9; }},
      {"first nuclide past the table", kElementFile, "element 7", [](auto& b) { b[6 * kElementRecSize + 160] = 50; }},
      {"atomic number zero", kNuclideFile, "record 3 (Ca-40)", [](auto& b) { b[3 * kNuclideRecSize + 9] = 0; }},
      // Ranges are checked whole, against the records of the file they index.
      {"branch range backwards", kNuclideFile,
       "record 1 (C-14): the decay-branch (BranchFirst..BranchEnd) range 5..1 "
       "runs backwards",
       [](auto& b) { Put32(b, BranchRangeAt(1), 5); }},
      {"gamma range backwards", kNuclideFile, "record 4 (Ca-41): the gamma (GammaFirst..GammaEnd) range 1..0 runs",
       [](auto& b) {
         // Both fields are written, so the case rests only on their order and not on the values
         // the fixture left.
         Put32(b, RangeAt(4, kGamma), 1);
         Put32(b, RangeAt(4, kGamma) + 4, 0);
       }},
      {"X-ray range below the first record", kNuclideFile, "X-ray (XrayFirst..XrayEnd) range -2..-1 starts before",
       [](auto& b) { Put32(b, RangeAt(0, kXray), -2); }},
      {"X-ray range past the file", kNuclideFile,
       "range 0..1073741824 runs past the end of Xrays.rec, which holds 2 records",
       [](auto& b) { Put32(b, RangeAt(4, kXray) + 4, 1 << 30); }},
      {"none with an end", kNuclideFile, "range -1..2147483647 starts before",
       [](auto& b) { Put32(b, RangeAt(0, kAlpha) + 4, INT32_MAX); }},
      {"end at the lowest integer", kNuclideFile, "range 0..-2147483648 runs backwards",
       [](auto& b) { Put32(b, RangeAt(1, kBeta) + 4, INT32_MIN); }},
      {"daughter index below -1", kDaughterFile, "record 0 (C-14): DaughterIndex -100",
       [](auto& b) { Put32(b, 32, -100); }},
      // A file shortened by whole records: the error names it and the file
      // whose indexes now point past its end.
      {"branch file one record short", kDaughterFile,
       "Nuclide.rec, record 4 (Ca-41): the decay-branch (BranchFirst..BranchEnd) range 1..2 runs past the end of "
       "Daughter.rec",
       [](auto& b) { b.resize(b.size() - kDaughterRecSize); }},
      {"nuclide file three records short", kNuclideFile,
       "Table.rec, record 18 (element 19): FirstNuclide 5 lies outside the 3 records of Nuclide.rec",
       [](auto& b) { b.resize(b.size() - 3 * kNuclideRecSize); }},
      {"emission file of another layout", "Alphas.rec", "not a whole number of 22-byte records",
       [](auto& b) { b.resize(32); }},
  };
  // In "nuclide file three records short" only C-12, C-14 and N-14 remain, so potassium's
  // FirstNuclide 5 lies outside. In "none with an end", First keeps its -1 while End becomes
  // INT32_MAX.
  for (const Corruption& c : cases) {
    // A fresh directory per case keeps one case's damage from reaching the next.
    TempDir dir;
    CarbonCalcium().Write(dir.path());
    auto bytes = FileBytes(dir.path() / c.file);
    c.damage(bytes);
    WriteBytes(dir.path() / c.file, bytes);
    NuclearData data;
    const LoadResult r = LoadRecordFiles(dir.path(), data);
    EXPECT_EQ(r.status, LoadStatus::Corrupt) << c.what;
    EXPECT_NE(r.message.find(c.file), std::string::npos) << c.what << ": " << r.message;
    EXPECT_NE(r.message.find(c.mustMention), std::string::npos) << c.what << ": " << r.message;
    // The full directory path must appear in the message as well as the file name.
    EXPECT_NE(r.message.find(dir.path().string()), std::string::npos) << c.what << ": " << r.message;
    EXPECT_FALSE(data.IsLoaded()) << c.what;
  }
}

// What stands in the place of a file, or a file too large to be one of ours.
TEST(LoadRecordFiles, WhatIsNotARecordFileIsNamedForWhatItIs) {
  struct Case {
    const char* what;
    const char* file;
    // Expected MissingFile only for an absent file, and Corrupt for a directory or an oversized
    // file.
    LoadStatus status;
    const char* mustMention;
  };
  const Case cases[] = {
      {"missing", kNuclideFile, LoadStatus::MissingFile, "Nuclide.rec: the file is missing."},
      {"directory", kElementFile, LoadStatus::Corrupt, "Table.rec: a directory stands where the file should be."},
      {"huge", kDaughterFile, LoadStatus::Corrupt, "Daughter.rec: the file is 1073741824 bytes, more than any"},
      {"huge emission file", "Gammas.rec", LoadStatus::Corrupt, "Gammas.rec: the file is 1073741824 bytes"},
      {"emission directory", "Betas.rec", LoadStatus::Corrupt, "Betas.rec: a directory stands"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CarbonCalcium().Write(dir.path());
    const std::filesystem::path path = dir.path() / c.file;
    std::filesystem::remove(path);
    // A case whose name mentions "directory" puts a directory at the path. One that mentions
    // "huge" creates an empty file and extends it to 1073741824 bytes.
    if (std::string(c.what).find("directory") != std::string::npos) std::filesystem::create_directory(path);
    if (std::string(c.what).find("huge") != std::string::npos) {
      WriteBytes(path, {});
      std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: takes no room
    }
    NuclearData data;
    const LoadResult r = LoadRecordFiles(dir.path(), data);
    EXPECT_EQ(r.status, c.status) << c.what;
    // r.file must be the full path, not just the file name.
    EXPECT_EQ(r.file, path) << c.what;
    EXPECT_NE(r.message.find(path.string()), std::string::npos) << c.what << ": " << r.message;
    EXPECT_NE(r.message.find(c.mustMention), std::string::npos) << c.what << ": " << r.message;
    EXPECT_FALSE(data.IsLoaded()) << c.what;
  }
}
