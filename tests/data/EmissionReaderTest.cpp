/*
 * Tests reading emission lines from the per-kind record files that the fixture writes into a
 * temporary directory. Each test writes the same three nuclides, then reads one nuclide's range
 * for one kind through ReadEmissionLines, FindEmissionFile or an EmissionFile object. A read
 * yields either lines in file order or an error string naming the file, and ok() tells the two
 * apart. The tests damage, remove or rename files to reach each error path.
 */
#include <gtest/gtest.h>

#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

namespace {
// The indexes are 0 for Ba-137m, 1 for Co-60 and 2 for Co-59, which has no lines. Since the lines
// are added in this order, Co-60's gammas are records 1 and 2 of the gamma file and its X-ray is
// record 1 of the X-ray file.
Fixture WithLines() {
  Fixture f;
  const int ba = f.AddNuclide("Ba-137m", 56, "2.552 m");
  const int co = f.AddNuclide("Co-60", 27, "5.2714 y");
  f.AddNuclide("Co-59", 27);
  f.AddLine(ba, kGamma, 661.657, 89.9, "IT");
  f.AddLine(ba, kXray, 32.194, 3.64, "Ka1");
  f.AddLine(co, kGamma, 1173.228, 99.85, "b-");
  f.AddLine(co, kGamma, 1332.492, 99.9826, "b-");
  f.AddLine(co, kBeta, 317.88, 99.925, "b-");
  f.AddLine(co, kXray, 7.478, 0.0, "123456789");
  return f;
}
}  // namespace

TEST(ReadEmissionLines, ReadsOneNuclidesRangeInFileOrder) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  const EmissionReadResult gammas = ReadEmissionLines(dir.path(), kGamma, f.nuclides[1]);
  ASSERT_TRUE(gammas.ok()) << gammas.error;
  ASSERT_EQ(gammas.lines.size(), 2u);
  EXPECT_NEAR(gammas.lines[0].Energy, 1173.228, 1e-9);
  EXPECT_NEAR(gammas.lines[1].Intensity, 99.9826, 1e-9);
  EXPECT_EQ(gammas.lines[1].Label, "b-");
  // A nine-character label uses all nine bytes; intensity 0 stays 0.
  const EmissionReadResult xrays = ReadEmissionLines(dir.path(), kXray, f.nuclides[1]);
  ASSERT_EQ(xrays.lines.size(), 1u);
  EXPECT_EQ(xrays.lines[0].Label, "123456789");
  EXPECT_EQ(xrays.lines[0].Intensity, 0.0);
}

TEST(ReadEmissionLines, EmptyRangesReadNothing) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  NuclideRecord n = f.nuclides[2];  // no lines of any kind: -1, -1
  EXPECT_EQ(n.GammaFirst(), -1);
  EXPECT_TRUE(ReadEmissionLines(dir.path(), kGamma, n).lines.empty());
  n.Emission[kGamma] = {1, 1};  // First = End
  EXPECT_TRUE(ReadEmissionLines(dir.path(), kGamma, n).lines.empty());
  n.Emission[kGamma] = {0, 0};  // End 0
  EXPECT_TRUE(ReadEmissionLines(dir.path(), kGamma, n).ok());
}

// Co-60's gamma range is widened to 1..40 while the file holds three gamma records. The message
// names record 39, the last one the range asks for.
TEST(ReadEmissionLines, RangePastTheEndOfTheFileIsAnErrorNamingTheFile) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  NuclideRecord n = f.nuclides[1];
  n.Emission[kGamma] = {1, 40};
  const EmissionReadResult r = ReadEmissionLines(dir.path(), kGamma, n);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("Gammas.rec"), std::string::npos) << r.error;
  EXPECT_NE(r.error.find("record 39"), std::string::npos) << r.error;
}

TEST(ReadEmissionLines, MissingFileIsAnError) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  std::filesystem::remove(dir.path() / "Alphas.rec");
  const EmissionReadResult r = ReadEmissionLines(dir.path(), kAlpha, f.nuclides[0]);
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.error.find("Alphas.rec"), std::string::npos);
}

// A label length byte beyond its field and a file of another kind's layout
// are errors that name the file, never lines with stray bytes.
TEST(ReadEmissionLines, DamagedFilesAreErrorsNamingTheFile) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  auto bytes = ReadWholeFile(dir.path() / "Xrays.rec");
  bytes[std::size_t(kEmissionRecSize) + kEmissionLabelOffset] = 255;  // Co-60's line
  halvora::testing::WriteBytes(dir.path() / "Xrays.rec", bytes);
  // Ba-137m reads only record 0, so the damaged record 1 does not fail its read.
  EXPECT_TRUE(ReadEmissionLines(dir.path(), kXray, f.nuclides[0]).ok());
  const EmissionReadResult label = ReadEmissionLines(dir.path(), kXray, f.nuclides[1]);
  EXPECT_FALSE(label.ok());
  EXPECT_NE(label.error.find("Xrays.rec, record 1: the length of Label"), std::string::npos) << label.error;

  // Betas.rec holds one 32-byte beta record, which is not a whole number of alpha records, so the
  // size check catches a file of another kind's layout.
  std::filesystem::copy_file(dir.path() / "Betas.rec", dir.path() / "Alphas.rec",
                             std::filesystem::copy_options::overwrite_existing);
  const EmissionReadResult swapped = ReadEmissionLines(dir.path(), kAlpha, f.nuclides[0]);
  EXPECT_FALSE(swapped.ok());
  EXPECT_NE(swapped.error.find("Alphas.rec: the file size of 32 bytes is not a whole number"), std::string::npos)
      << swapped.error;
}

TEST(FindEmissionFile, MatchesTheNameWithoutRegardToCase) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  // After the rename only the case of the name differs, and both the lookup and ReadEmissionLines
  // must still find the file.
  std::filesystem::rename(dir.path() / "Xrays.rec", dir.path() / "XRays.rec");
  const auto found = FindEmissionFile(dir.path(), kXray);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->filename(), "XRays.rec");
  EXPECT_EQ(ReadEmissionLines(dir.path(), kXray, f.nuclides[0]).lines.size(), 1u);
}

TEST(EmissionFile, FindFirstStopsAtTheFirstMatch) {
  TempDir dir;
  Fixture f = WithLines();
  f.Write(dir.path());
  EmissionFile file;
  ASSERT_TRUE(file.Open(dir.path(), kGamma));
  int seen = 0;
  // Co-60's first gamma, 1173.228, already passes the test against 1000, so the callback runs only
  // once.
  const bool found = file.FindFirst(f.nuclides[1].EmissionRange(kGamma), [&](const EmissionLine& l) {
    ++seen;
    return l.Energy > 1000;
  });
  EXPECT_TRUE(found);
  EXPECT_EQ(seen, 1);
  // A false result has two causes. Either no line matched, and error() stays empty, or the range
  // could not be read, as with 0..99, and error() is set.
  EXPECT_FALSE(file.FindFirst(f.nuclides[1].EmissionRange(kGamma), [](const EmissionLine&) { return false; }));
  EXPECT_TRUE(file.error().empty());
  EXPECT_FALSE(file.FindFirst({0, 99}, [](const EmissionLine&) { return true; }));
  EXPECT_FALSE(file.error().empty());
}
