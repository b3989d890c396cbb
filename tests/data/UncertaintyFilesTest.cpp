// The uncertainty companions: written by the shared encoders, read back with
// their checks, and the uncertainties of the real files against the
// evaluations themselves (NUBASE2020, AME2020 and the ENDF-6 decay files).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "data/EmissionReader.h"
#include "data/NuclideValues.h"
#include "data/UncertaintyFiles.h"
#include "data/UncertaintyNotation.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;
using halvora::testing::WriteBytes;

namespace {

// Cs-137 (two branches, one gamma line) and Ba-137m; the companions written
// with distinct uncertainties so that a shifted record shows.
struct CompanionFiles {
  TempDir dir;
  NuclearData data;
  // One uncertainty per branch record, in the order of the two branches added below.
  std::vector<Uncertainty> branches = {Uncertainty::Of(0.2), Uncertainty::Between(0.3, 0.1, true)};
  std::vector<Uncertainty> gammas = {Uncertainty::Of(0.003), Uncertainty::Of(0.2)};  // one line: energy, intensity
  CompanionFiles() {
    Fixture f;
    const int cs = f.AddNuclide("Cs-137", 55, "30.04 y");
    const int ba = f.AddNuclide("Ba-137m", 56, "2.552 m");
    f.AddBranch(cs, ba, "94.7", "b-");
    f.AddBranch(cs, -1, "5.3", "b-");
    f.AddLine(ba, kGamma, 661.657, 90.07, "IT");
    f.Write(dir.path());
    const LoadResult r = LoadRecordFiles(dir.path(), data);
    EXPECT_TRUE(r.ok()) << r.message;
    // The nuclide value file also carries the nuclide uncertainties; its names and order match the
    // two fixture nuclides.
    std::vector<NuclideValueRecord> values = {{"Cs-137", 136.907089, 0}, {"Ba-137m", 136.905827, 661.659}};
    values[0].Uncertainties[kHalfLifeUncertainty] = Uncertainty::Of(0.04);
    // This differs from the default Uncertainty{} only in its second field, so the round trip
    // shows that field kept even where the kind is None.
    values[1].Uncertainties[kMassUncertainty] = Uncertainty{UncertaintyKind::None, true, 0, 0};
    WriteBytes(dir.path() / kNuclideValuesFile, EncodeNuclideValues(values));
    // The first argument is the number of uncertainties per record: one per branch, two per gamma
    // line, so these files hold two records and one record.
    WriteBytes(dir.path() / kDaughterUncertaintyFile, EncodeUncertaintyFile(1, branches));
    WriteBytes(dir.path() / EmissionUncertaintyFileName(kGamma), EncodeUncertaintyFile(2, gammas));
  }
  // The uncertainties are read against the already loaded NuclearData, which supplies the record
  // counts and ranges they are checked with.
  LoadResult Load(EvaluatedUncertainties& u) { return LoadUncertainties(dir.path(), data, u); }
};

}  // namespace

TEST(UncertaintyFiles, RoundTripKeepsEveryKindInRecordOrder) {
  CompanionFiles files;
  EvaluatedUncertainties u;
  const LoadResult r = files.Load(u);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(u.Nuclide(0, kHalfLifeUncertainty), Uncertainty::Of(0.04));
  EXPECT_EQ(u.Nuclide(1, kMassUncertainty), (Uncertainty{UncertaintyKind::None, true, 0, 0}));
  // A slot that was never set reads back as the default Uncertainty.
  EXPECT_EQ(u.Nuclide(0, kAbundanceUncertainty), Uncertainty{});
  EXPECT_EQ(u.Branch(0), files.branches[0]);
  EXPECT_EQ(u.Branch(1), files.branches[1]);
  EXPECT_EQ(u.Branch(2), Uncertainty{});  // outside the table: none
  // The gamma uncertainties are asked for by Ba-137m's range in the gamma file, and each line
  // returns an energy and an intensity uncertainty.
  const LineUncertaintyRead lines = u.ReadLines(kGamma, files.data.Nuclide(1).EmissionRange(kGamma));
  ASSERT_TRUE(lines.ok()) << lines.error;
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_EQ(lines.lines[0].energy, Uncertainty::Of(0.003));
  EXPECT_EQ(lines.lines[0].intensity, Uncertainty::Of(0.2));
  EXPECT_FALSE(u.HasLines(kAlpha));  // no companion written: absent, not an error
}

TEST(UncertaintyFiles, MissingCompanionsLoadWithoutUncertainties) {
  CompanionFiles files;
  for (const char* name : {kNuclideValuesFile, kDaughterUncertaintyFile, EmissionUncertaintyFileName(kGamma)})
    std::filesystem::remove(files.dir.path() / name);
  EvaluatedUncertainties u;
  const LoadResult r = files.Load(u);
  ASSERT_TRUE(r.ok()) << r.message;
  // With every companion gone the load still succeeds, and IsEmpty reports that nothing was read.
  EXPECT_TRUE(u.IsEmpty());
  EXPECT_EQ(u.Nuclide(0, kHalfLifeUncertainty), Uncertainty{});
  EXPECT_TRUE(u.ReadLines(kGamma, files.data.Nuclide(1).EmissionRange(kGamma)).lines.empty());
}

TEST(UncertaintyFiles, DamagedCompanionsAreLoadErrorsNamingTheFile) {
  struct Case {
    const char* what;
    std::function<std::vector<std::uint8_t>(const CompanionFiles&)> bytes;
    std::string file;
    const char* expected;
  } cases[] = {
      {"branch companion one record short",
       [](const CompanionFiles& f) { return EncodeUncertaintyFile(1, {f.branches[0]}); }, kDaughterUncertaintyFile,
       "DaughterUncertainties.rec: the file holds 1 records; Daughter.rec holds 2."},
      {"line companion one record short", [](const CompanionFiles&) { return EncodeUncertaintyFile(2, {}); },
       EmissionUncertaintyFileName(kGamma), "GammasUncertainties.rec: the file holds 0 records; Gammas.rec holds 1."},
      {"cut short inside a record",
       [](const CompanionFiles& f) {
         auto b = EncodeUncertaintyFile(1, f.branches);
         b.pop_back();
         return b;
       },
       kDaughterUncertaintyFile, "DaughterUncertainties.rec: the file size of"},
      {"unknown kind",
       [](const CompanionFiles& f) {
         auto b = EncodeUncertaintyFile(1, f.branches);
         // As the expected message shows, byte 16+17 is the kind of record 1: the header takes 16
         // bytes and a one-value record 17.
         b[16 + 17] = 9;
         return b;
       },
       kDaughterUncertaintyFile, "DaughterUncertainties.rec, record 1: the kind 9 is not known."},
      {"negative size",
       [](const CompanionFiles& f) {
         auto b = EncodeUncertaintyFile(1, f.branches);
         b[16 + 8] = 0xBF;  // the upper uncertainty of record 0 becomes negative
         return b;
       },
       kDaughterUncertaintyFile, "DaughterUncertainties.rec, record 0: the uncertainty -"},
      {"header", [](const CompanionFiles&) { return std::vector<std::uint8_t>(8, 0); },
       EmissionUncertaintyFileName(kGamma), "GammasUncertainties.rec: the file does not start"},
  };
  for (const Case& c : cases) {
    CompanionFiles files;
    // Each case replaces a single companion among otherwise sound files.
    WriteBytes(files.dir.path() / c.file, c.bytes(files));
    EvaluatedUncertainties u;
    const LoadResult r = files.Load(u);
    EXPECT_EQ(r.status, LoadStatus::Corrupt) << c.what;
    // Only the file name is compared, since the folder is a fresh temporary one.
    EXPECT_EQ(r.file.filename(), c.file) << c.what;
    EXPECT_NE(r.message.find(c.expected), std::string::npos) << c.what << ": " << r.message;
    // A fault in any one companion leaves all uncertainties empty, those of the other files
    // included.
    EXPECT_TRUE(u.IsEmpty()) << c.what;
  }
}

// A folder where a companion goes is named, not taken for a missing file:
// the pages would otherwise be shown without uncertainties and no word why.
TEST(UncertaintyFiles, AFolderInPlaceOfACompanionIsNamed) {
  for (const std::string& file : {std::string(kNuclideValuesFile), std::string(kDaughterUncertaintyFile),
                                  std::string(EmissionUncertaintyFileName(kGamma))}) {
    SCOPED_TRACE(file);
    CompanionFiles files;
    std::filesystem::remove(files.dir.path() / file);
    // A directory of the companion's name is reported as Corrupt with its own message, not as
    // MissingFile.
    std::filesystem::create_directory(files.dir.path() / file);
    EvaluatedUncertainties u;
    const LoadResult r = files.Load(u);
    EXPECT_EQ(r.status, LoadStatus::Corrupt);
    EXPECT_EQ(r.file, files.dir.path() / file);
    EXPECT_EQ(r.message, (files.dir.path() / file).string() + ": a directory stands where the file should be.");
    EXPECT_TRUE(u.IsEmpty());
  }
}

TEST(UncertaintyFiles, NuclideValuesOfTheFirstLayoutHaveNone) {
  CompanionFiles files;
  std::vector<std::uint8_t> bytes = EncodeNuclideValues({{"Cs-137", 136.907089, 0}, {"Ba-137m", 136.905827, 661.659}});
  bytes[4] = 1;  // version 1 with the mass and the excitation only
  // Two values per record and 32-byte records: the 16-byte name area, the mass and the excitation.
  bytes[6] = 2;
  // newSize is the current record size, 16 + 8 * kNuclideValueCount, the same as kRecordSize.
  const std::size_t oldSize = 32, newSize = 16 + 8 * kNuclideValueCount;
  bytes[8] = std::uint8_t(oldSize);
  std::vector<std::uint8_t> old(bytes.begin(), bytes.begin() + 16);
  // Each record is cut to its first 32 bytes, and the fill zeroes its bytes 9 to 15, counting from
  // old.end() - 32.
  for (std::size_t r = 0; r < 2; ++r) {
    const auto rec = bytes.begin() + std::ptrdiff_t(16 + r * newSize);
    old.insert(old.end(), rec, rec + std::ptrdiff_t(oldSize));
    std::fill(old.end() - 23, old.end() - 16, 0);  // the kind bytes were zero then
  }
  WriteBytes(files.dir.path() / kNuclideValuesFile, old);
  EvaluatedUncertainties u;
  const LoadResult r = files.Load(u);
  ASSERT_TRUE(r.ok()) << r.message;
  // A version-1 file gives no nuclide uncertainties, while the branch companion still loads.
  EXPECT_FALSE(u.HasNuclides());
  EXPECT_TRUE(u.HasBranches());
}

// The real files against the evaluations: Cs-137 "30.04 y 0.04" in
// nubase_4.mas20.txt; Co-60's 1332.492 keV line in dec-027_Co_060.endf with
// ER 1.332492+6 eV, DER 4 eV, RI 9.998260-1, DRI 6.0-6 (FD 1); U-235 "IS=0.7204 6";
// Cs-137 S(n) 8278.2353(18662) keV in rct2.mas20.txt; the Cs-137 mass
// 136 907089.296(0.324) micro-u in mass_1.mas20.txt; the beta- branch of Co-60
// BR 1.0 DBR 0 in the ENDF file (no uncertainty).
TEST(UncertaintiesRealData, ValuesOfTheEvaluations) {
  REQUIRE_REAL_DATA();
  using halvora::testing::RealData;
  using halvora::testing::RealNuclide;
  EvaluatedUncertainties u;
  // The companions are read beside the real record files, against the real NuclearData.
  const LoadResult r = LoadUncertainties(halvora::testing::RecordDir(), *RealData(), u);
  ASSERT_TRUE(r.ok()) << r.message;

  const int cs = RealNuclide("Cs-137");
  // The uncertainty 0.04 y falls on the last printed digit of 30.04, so it appears as (4).
  EXPECT_EQ(TextWithUncertainty(std::string(RealData()->Nuclide(cs).HalfLife), u.Nuclide(cs, kHalfLifeUncertainty)),
            "30.04(4) y");
  const Uncertainty sn = u.Nuclide(cs, kSnUncertainty);
  EXPECT_NEAR(sn.plus, 1.8662, 1e-9);
  // Worked example: 8278.2353 keV with 1.8662 keV; the uncertainty rounds to two digits, 1.9, the
  // value to the same decimal place, 8278.2, giving 8278.2(19).
  EXPECT_EQ(NumberWithUncertainty(RealData()->Nuclide(cs).Sn, sn), "8278.2(19)");
  // Mass uncertainties are held in u: 0.324 micro-u is 0.324e-6 u.
  EXPECT_NEAR(u.Nuclide(cs, kMassUncertainty).plus, 0.324e-6, 1e-12);
  EXPECT_FALSE(u.Nuclide(cs, kMassUncertainty).systematics);

  const int u235 = RealNuclide("U-235");
  // U-235's abundance 0.7204 with 6 in its last digit, as the evaluation prints it.
  EXPECT_EQ(NumberWithUncertainty(RealData()->Nuclide(u235).Abundance, u.Nuclide(u235, kAbundanceUncertainty)),
            "0.7204(6)");

  const NuclideRecord& co = RealData()->Nuclide(RealNuclide("Co-60"));
  const EmissionReadResult lines = ReadEmissionLines(halvora::testing::RecordDir(), kGamma, co);
  const LineUncertaintyRead sizes = u.ReadLines(kGamma, co.EmissionRange(kGamma));
  ASSERT_TRUE(lines.ok() && sizes.ok()) << lines.error << sizes.error;
  // The uncertainty lines run parallel to the emission lines, so index k pairs a line with its own
  // uncertainties.
  ASSERT_EQ(lines.lines.size(), sizes.lines.size());
  bool found = false;
  for (std::size_t k = 0; k < lines.lines.size(); ++k) {
    // The 1332.492 keV line is picked out by its energy, within 1e-6 keV.
    if (std::fabs(lines.lines[k].Energy - 1332.492) > 1e-6) continue;
    found = true;
    EXPECT_EQ(NumberWithUncertainty(lines.lines[k].Energy, sizes.lines[k].energy), "1332.492(4)");
    // From the ENDF values, 4 eV is 0.004 keV, giving (4), and the intensity 0.9998260 with 6.0e-6
    // is 99.9826 % with 0.0006 %, giving (6).
    EXPECT_EQ(NumberWithUncertainty(lines.lines[k].Intensity, sizes.lines[k].intensity), "99.9826(6)");
  }
  EXPECT_TRUE(found) << "no 1332.492 keV line of Co-60";
  // DBR 0 in the ENDF file leaves the first Co-60 branch with the default Uncertainty.
  EXPECT_EQ(u.Branch(co.BranchFirst()), Uncertainty{});
}

// A value from systematics keeps its "#": NUBASE2020 gives 67Cr "11# ms".
TEST(UncertaintiesRealData, SystematicsAndLimitsKeepTheirKind) {
  REQUIRE_REAL_DATA();
  using halvora::testing::RealData;
  using halvora::testing::RealNuclide;
  EvaluatedUncertainties u;
  ASSERT_TRUE(LoadUncertainties(halvora::testing::RecordDir(), *RealData(), u).ok());
  const int cr = RealNuclide("Cr-67");
  // The systematics flag carries the evaluation's "#" into the text shown for the half-life.
  EXPECT_TRUE(u.Nuclide(cr, kHalfLifeUncertainty).systematics);
  EXPECT_EQ(TextWithUncertainty(std::string(RealData()->Nuclide(cr).HalfLife), u.Nuclide(cr, kHalfLifeUncertainty)),
            "11# ms");
}
