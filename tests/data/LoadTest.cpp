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
  (void)ca40;
  return f;
}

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
  EXPECT_THROW(data.Nuclide(6), DataError);
  EXPECT_THROW(data.Element(0), DataError);
  EXPECT_THROW(data.Element(112), DataError);
}

TEST(LoadRecordFiles, MissingFileStopsBeforeAnythingIsRead) {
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
  EXPECT_EQ(data.Element(111).Symbol, "Rg");
  EXPECT_THROW(data.Element(112), DataError);
}

// Each corruption must give a Corrupt result whose message names the file
// (and the record where one is at fault), never a crash or a partial load.
struct Corruption {
  const char* what;
  const char* file;
  const char* mustMention;
  std::function<void(std::vector<std::uint8_t>&)> damage;
};

TEST(LoadRecordFiles, CorruptFilesGiveAnErrorNamingFileAndRecord) {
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
  };
  for (const Corruption& c : cases) {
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
    EXPECT_FALSE(data.IsLoaded()) << c.what;
  }
}
