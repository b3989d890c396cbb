/*
 * Tests the record-set stamp, a text file that lists each record file of a set with its size in
 * bytes and its CRC-32. A Cs-137 fixture is written to a temporary folder, and WriteStampedSet
 * then stamps the seven record files from the disk, so the stamp matches them. Each test alters
 * the folder and calls LoadRecordSet or CheckRecordSetStamp. A folder without a stamp loads. A
 * file that differs from the stamp is refused and the NuclearData stays unloaded, with every fault
 * naming the file, and for a stamp also the line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "data/EmissionReader.h"
#include "data/RecordSetStamp.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;
using halvora::testing::WriteBytes;

namespace {

// The seven record files a fixture writes (the companions are left out).
const std::vector<std::string> kSetFiles(kRecordSetFiles.begin(), kRecordSetFiles.begin() + 7);

// Cs-137 and its daughters, with the 661.657 keV line at `intensity`.
Fixture Caesium(double intensity) {
  Fixture f;
  const int cs137 = f.AddNuclide("Cs-137", 55, "30.08 y");
  const int ba137m = f.AddNuclide("Ba-137m", 56, "2.552 m");
  const int ba137 = f.AddNuclide("Ba-137", 56);
  f.AddBranch(cs137, ba137m, "94.70", "b-");
  f.AddBranch(cs137, ba137, "5.30", "b-");
  f.AddBranch(ba137m, ba137, "100", "IT");
  f.AddLine(cs137, kBeta, 187.87, 94.70, "b-");
  // Only this intensity varies between calls, so two sets built here have files of equal sizes and
  // differ in the bytes of Gammas.rec alone.
  f.AddLine(ba137m, kGamma, 661.657, intensity);
  f.AddLine(ba137m, kXray, 32.194, 3.64, "Ka1");
  return f;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  // Binary mode writes the text byte for byte with no newline translation, so the file holds
  // exactly these bytes.
  std::ofstream(file, std::ios::binary) << text;
}

// A set written with its stamp.
void WriteStampedSet(const std::filesystem::path& dir, double intensity = 89.9) {
  Caesium(intensity).Write(dir);
  // The stamp is computed after the set is written, from the files as they lie, so it matches
  // them.
  WriteText(dir / kRecordSetStampFile, StampText(StampOf(dir, kSetFiles)));
}

}  // namespace

TEST(RecordSetStamp, ChecksumIsTheStandardCrc32) {
  TempDir dir;
  WriteText(dir.path() / "check", "123456789");  // the check value of CRC-32
  // 0xcbf43926 is the standard CRC-32 check value for the nine ASCII digits, and an empty file
  // gives 0.
  EXPECT_EQ(FileCrc32(dir.path() / "check"), 0xcbf43926u);
  WriteText(dir.path() / "empty", "");
  EXPECT_EQ(FileCrc32(dir.path() / "empty"), 0u);
}

// Files that are all of their set load; so does a folder without a stamp,
// and one where a stamped file is absent (the loaders decide about that).
TEST(RecordSetStamp, AWholeSetAndAnUnstampedSetLoad) {
  TempDir stamped, unstamped;
  WriteStampedSet(stamped.path());
  Caesium(89.9).Write(unstamped.path());
  for (const TempDir* dir : {&stamped, &unstamped}) {
    NuclearData data;
    const LoadResult r = LoadRecordSet(dir->path(), data);
    EXPECT_TRUE(r.ok()) << r.message;
    // Cs-137, Ba-137m and Ba-137 give three nuclides in either folder.
    EXPECT_EQ(data.NuclideCount(), 3);
  }
  std::filesystem::remove(stamped.path() / "Alphas.rec");
  EXPECT_TRUE(CheckRecordSetStamp(stamped.path()).ok());
}

// The case the range checks cannot see: a file of another build with the
// same layout (the gamma intensity of Ba-137m re-evaluated) beside the new
// ones. It loads as records, and only the stamp tells the mix.
TEST(RecordSetStamp, AFileOfAnotherBuildIsNamedBeforeAnyPageIsShown) {
  TempDir old, mixed;
  Caesium(85.1).Write(old.path());
  WriteStampedSet(mixed.path(), 89.9);
  // The intensities 85.1 and 89.9 take the same layout, so the copied file has the stamped size
  // and only its CRC-32 differs.
  std::filesystem::copy_file(old.path() / "Gammas.rec", mixed.path() / "Gammas.rec",
                             std::filesystem::copy_options::overwrite_existing);
  NuclearData data;
  // Loading the record files alone, without the stamp, accepts the mixed folder.
  ASSERT_TRUE(LoadRecordFiles(mixed.path(), data).ok());
  NuclearData refused;
  const LoadResult r = LoadRecordSet(mixed.path(), refused);
  // The refusal leaves the NuclearData unloaded and names Gammas.rec as the file at fault.
  EXPECT_FALSE(refused.IsLoaded());
  EXPECT_EQ(r.status, LoadStatus::Corrupt);
  EXPECT_EQ(r.file, mixed.path() / "Gammas.rec");
  EXPECT_NE(r.message.find((mixed.path() / "Gammas.rec").string() +
                           ": the file does not belong to the record set of RecordSet.stamp: its CRC-32 is "),
            std::string::npos)
      << r.message;
}

// Damaged files and stamps: each is refused with the file, and for a stamp
// the line, named.
TEST(RecordSetStamp, DamageIsRefusedNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> damage;
    const char* file;
    const char* words;
  };
  const std::string header = "Halvora record set: file, bytes, CRC-32\n";
  const std::vector<Case> cases = {
      {"a record more in the beta file",
       [](const auto& d) {
         std::vector<std::uint8_t> b = ReadWholeFile(d / "Betas.rec");
         // One beta record more makes the file larger than the stamp's size by
         // EmissionRecordSize(kBeta) bytes.
         b.resize(b.size() + std::size_t(EmissionRecordSize(kBeta)));
         WriteBytes(d / "Betas.rec", b);
       },
       "Betas.rec", "bytes where the stamp gives"},
      {"an X-ray file named in other letters, of another build",
       [](const auto& d) {
         std::vector<std::uint8_t> b = ReadWholeFile(d / "Xrays.rec");
         // Flipping the low bit of the last byte keeps the size, so only the checksum can tell;
         // the bytes are then rewritten under an upper-case name, and the fault names the file as
         // it stands on disk.
         b[b.size() - 1] ^= 1;
         std::filesystem::remove(d / "Xrays.rec");
         WriteBytes(d / "XRAYS.REC", b);
       },
       "XRAYS.REC", "its CRC-32 is"},
      {"a stamp of something else", [&](const auto& d) { WriteText(d / "RecordSet.stamp", "[General]\nSort=1\n"); },
       "RecordSet.stamp", "RecordSet.stamp, line 1: this is not a record-set stamp"},
      {"an empty stamp", [&](const auto& d) { WriteText(d / "RecordSet.stamp", ""); }, "RecordSet.stamp",
       "the file is empty"},
      {"a size that is no number",
       [&](const auto& d) { WriteText(d / "RecordSet.stamp", header + "Table.rec 18x4 0000abcd\n"); },
       "RecordSet.stamp", "line 2: the size \"18x4\" of Table.rec is not a whole number"},
      {"a size beyond any number",
       [&](const auto& d) {
         // A 23-digit size is reported in the same words as a size that is no number.
         WriteText(d / "RecordSet.stamp", header + "Table.rec 99999999999999999999999 0000abcd\n");
       },
       "RecordSet.stamp", "is not a whole number of bytes"},
      {"a short checksum", [&](const auto& d) { WriteText(d / "RecordSet.stamp", header + "\nTable.rec 5 abcd\n"); },
       "RecordSet.stamp", "line 3: the checksum \"abcd\" of Table.rec is not eight hexadecimal digits"},
      {"a path instead of a name",
       [&](const auto& d) { WriteText(d / "RecordSet.stamp", header + "../Table.rec 5 0000abcd\n"); },
       "RecordSet.stamp", "\"../Table.rec\" is not a plain file name"},
      {"a NUL byte in a name, which would name the folder itself",
       [&](const auto& d) { WriteText(d / "RecordSet.stamp", header + std::string("\0Table.rec 5 0000abcd\n", 22)); },
       "RecordSet.stamp", "line 2: \"?Table.rec\" is not a plain file name"},
      {"a file listed twice",
       [&](const auto& d) { WriteText(d / "RecordSet.stamp", header + "a.rec 1 00000000\na.rec 1 00000000\n"); },
       "RecordSet.stamp", "line 3: a.rec is listed twice"},
      {"a stamp line of four words",
       [&](const auto& d) { WriteText(d / "RecordSet.stamp", header + "a.rec 1 00000000 x\n"); }, "RecordSet.stamp",
       "separated by single spaces"},
      {"a folder where the stamp goes",
       [](const auto& d) {
         std::filesystem::remove(d / "RecordSet.stamp");
         // A directory named RecordSet.stamp is refused as not a regular file instead of being
         // taken as an absent stamp.
         std::filesystem::create_directory(d / "RecordSet.stamp");
       },
       "RecordSet.stamp", "this is not a regular file"},
      {"a stamp far larger than any",
       [&](const auto& d) { WriteText(d / "RecordSet.stamp", std::string(1 << 20, 'x')); }, "RecordSet.stamp",
       "is not a record-set stamp (1048576 bytes)"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh, correctly stamped folder, and SCOPED_TRACE tags any failure
    // with the case's description.
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteStampedSet(dir.path());
    c.damage(dir.path());
    NuclearData data;
    const LoadResult r = LoadRecordSet(dir.path(), data);
    EXPECT_EQ(r.status, LoadStatus::Corrupt);
    EXPECT_EQ(r.file, dir.path() / c.file);
    EXPECT_NE(r.message.find(c.words), std::string::npos) << r.message;
    // Every message also holds the folder's path, not just the file name.
    EXPECT_NE(r.message.find(dir.path().string()), std::string::npos) << r.message;
    EXPECT_FALSE(data.IsLoaded());
  }
}
