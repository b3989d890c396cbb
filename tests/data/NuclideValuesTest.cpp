// The per-nuclide value file: written by the shared encoder, read back with
// its checks, and the values of the real file against the AME2020 and
// NUBASE2020 tables themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "data/NuclideQueries.h"
#include "data/NuclideValues.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;
using halvora::testing::WriteBytes;

namespace {

// Each value record is a 16-byte name area followed by one 8-byte double per value, behind a
// 16-byte header, so every offset below starts at 16.
constexpr std::size_t kRecordSize = 16 + 8 * kNuclideValueCount;

struct ValueFiles {
  TempDir dir;
  NuclearData data;
  // The records follow the fixture's nuclides one for one and in the same order, since the loader
  // compares each record's name with Nuclide.rec; each gives a name, a mass in u and an excitation
  // in keV.
  std::vector<NuclideValueRecord> records = {
      {"Tc-99", 98.9062508, 0}, {"Tc-99m", 98.9062508, 142.6836}, {"Ru-99", 98.9059341, 0}};
  ValueFiles() {
    Fixture f;
    const int tc = f.AddNuclide("Tc-99", 43, "2.111E5 y");
    f.AddNuclide("Tc-99m", 43, "6.0072 h");
    f.AddBranch(tc, f.AddNuclide("Ru-99", 44), "100", "b-");
    f.Write(dir.path());
    const LoadResult r = LoadRecordFiles(dir.path(), data);
    EXPECT_TRUE(r.ok()) << r.message;
  }
  void Write(const std::vector<std::uint8_t>& bytes) { WriteBytes(dir.path() / kNuclideValuesFile, bytes); }
  LoadResult Load(NuclideValues& values) { return LoadNuclideValues(dir.path(), data, values); }
};

TEST(NuclideValues, RoundTripAndIsomerMass) {
  ValueFiles files;
  files.Write(EncodeNuclideValues(files.records));
  NuclideValues values;
  const LoadResult r = files.Load(values);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_DOUBLE_EQ(values.AtomicMass(0), 98.9062508);
  // The isomer is heavier by its excitation energy: 142.6836 keV / 931494.10242 keV/u.
  EXPECT_NEAR(values.AtomicMass(1) - values.AtomicMass(0), 1.53177e-4, 1e-9);
  // Index 3 lies past the three nuclides and gives NaN rather than a failure.
  EXPECT_TRUE(std::isnan(values.AtomicMass(3)));
}

TEST(NuclideValues, FaultsNameTheFileAndRecord) {
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* expected;  // part of the message
  } cases[] = {
      {"header", [](auto& b) { b[0] = 'X'; }, "NuclideValues.rec: the file does not start"},
      {"size", [](auto& b) { b.pop_back(); }, "does not match its 3 records"},
      {"count",
       [](auto& b) {
         // Dropping the last whole record and writing 2 into the header's record count keeps the
         // size consistent, so only the comparison with the three nuclides of Nuclide.rec can
         // fail.
         b.resize(b.size() - kRecordSize);
         b[12] = 2;
       },
       "holds 2 records; Nuclide.rec holds 3"},
      {"order", [](auto& b) { std::memcpy(&b[16 + kRecordSize + 1], "Tc-98", 5); },
       "record 1 (Tc-98m): the name does not match"},
      {"text", [](auto& b) { b[16] = 9; }, "record 0: the length of Name is larger"},
      {"mass", [](auto& b) { b[16 + 16 + 7] = 0xC0; }, "record 0 (Tc-99): the atomic mass"},
      {"record size", [](auto& b) { b[8] = 20; }, "records of 20 bytes cannot hold 12 values"},
  };
  // Each case spoils a fresh encoding of the same records: "order" turns record 1's name into
  // Tc-98m, and "mass" writes 0xC0 into the top byte of record 0's mass, setting its sign so
  // 98.9062508 reads as negative.
  for (const Case& c : cases) {
    ValueFiles files;
    std::vector<std::uint8_t> bytes = EncodeNuclideValues(files.records);
    c.spoil(bytes);
    files.Write(bytes);
    NuclideValues values;
    const LoadResult r = files.Load(values);
    EXPECT_EQ(r.status, LoadStatus::Corrupt) << c.what;
    EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.what << ": " << r.message;
    // A refused file leaves the values unloaded, and Unavailable() then returns the load result's
    // own message.
    EXPECT_FALSE(values.IsLoaded()) << c.what;
    EXPECT_EQ(values.Unavailable(), r.message) << c.what;
  }
}

TEST(NuclideValues, MissingFileLeavesTheValuesUnavailable) {
  ValueFiles files;
  NuclideValues values;
  const LoadResult r = files.Load(values);
  EXPECT_EQ(r.status, LoadStatus::MissingFile);
  EXPECT_EQ(values.Unavailable(), "NuclideValues.rec: the file is missing.");
  EXPECT_TRUE(std::isnan(values.AtomicMass(0)));
}

// A file of a later layout with a third value per record, and one of an
// earlier layout with the mass only: both read, the known values taken.
TEST(NuclideValues, ReadsFilesWithMoreOrFewerValues) {
  ValueFiles files;
  const std::vector<std::uint8_t> two = EncodeNuclideValues(files.records);
  for (int count : {1, 3}) {
    const int size = 16 + 8 * count;
    // Count 1 gives 24-byte records and count 3 gives 40-byte ones; each buffer is the header plus
    // three zero-filled records.
    std::vector<std::uint8_t> bytes(16 + 3 * std::size_t(size), 0);
    std::memcpy(bytes.data(), two.data(), 16);
    // Byte 6 of the header holds the number of values and byte 8 the record size; the rest of the
    // header is kept from the encoded file.
    bytes[6] = std::uint8_t(count);
    bytes[8] = std::uint8_t(size);
    for (int r = 0; r < 3; ++r)
      std::memcpy(&bytes[16 + std::size_t(r * size)], &two[16 + std::size_t(r) * kRecordSize],
                  std::size_t(std::min(size, 32)));
    files.Write(bytes);
    NuclideValues values;
    const LoadResult r = files.Load(values);
    ASSERT_TRUE(r.ok()) << count << ": " << r.message;
    EXPECT_DOUBLE_EQ(values.Records()[0].GroundStateMass, 98.9062508);
    // Only the one-value file lacks the excitation, which then reads as NaN.
    EXPECT_EQ(std::isnan(values.Records()[1].Excitation), count == 1);
  }
}

// The real file: masses as printed in mass_1.mas20.txt (micro-u), isomer
// energies as in nubase_4.mas20.txt.
TEST(NuclideValuesRealData, MassesOfTheEvaluation) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  NuclideValues values;
  const LoadResult r = LoadNuclideValues(halvora::testing::RecordDir(), data, values);
  ASSERT_TRUE(r.ok()) << r.message;
  struct Case {
    const char* name;
    double mass;
  } cases[] = {{"U-238", 238.050786936},  // "238 050786.936"
               {"H-3", 3.01604928132},    // "3 016049.28132"
               {"Co-60", 59.933815536},   // "59 933815.536"
               {"Tc-99m", 98.906249681 + 142.6836 / kKeVPerAtomicMassUnit}};
  for (const Case& c : cases) {
    const int i = FindNuclide(data, c.name);
    ASSERT_GE(i, 0) << c.name;
    // 2e-9 u is 0.002 micro-u; Tc-99m is checked as the Tc-99 mass plus its excitation divided by
    // kKeVPerAtomicMassUnit.
    EXPECT_NEAR(values.AtomicMass(i), c.mass, 2e-9) << c.name;
  }
}

}  // namespace
