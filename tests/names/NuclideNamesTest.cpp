/*
 * Checks name lookup against the real nuclear data, skipping when that data is absent. LookUpName
 * resolves nuclide spellings, element names and symbols, and otherwise returns Kind None with a
 * reason in problem. LookUpNuclide must agree on nuclides but never accept an element. FinderNames
 * lists every stored nuclide name followed by one name per element, and each entry must resolve
 * back to its own index.
 */
#include <gtest/gtest.h>

#include "data/NuclearData.h"
#include "names/NuclideNames.h"
#include "support/RealData.h"

namespace halvora {
namespace {

using testing::RealData;
using testing::RealNuclide;

// Spellings vary in case, spacing around the hyphen and whether the mass comes first, and "m1"
// counts as "m". "99mo" reads as mass 99 with the symbol "mo", so it finds Mo-99 rather than an
// isomer.
TEST(NuclideNames, EveryCommonSpellingFindsTheNuclide) {
  REQUIRE_REAL_DATA();
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"Co-60", "Co-60"},      {"co60", "Co-60"},     {"60Co", "Co-60"},
      {"60co", "Co-60"},       {"CO-60", "Co-60"},    {" co - 60 ", "Co-60"},
      {"60-Co", "Co-60"},      {"Tc-99m", "Tc-99m"},  {"99mTc", "Tc-99m"},
      {"Tc99m", "Tc-99m"},     {"tc-99m1", "Tc-99m"}, {"Tc-99", "Tc-99"},
      {"U238", "U-238"},       {"238u", "U-238"},     {"Am-242m2", "Am-242m2"},
      {"242m2Am", "Am-242m2"}, {"Am242m", "Am-242m"}, {"H-3", "H-3"},
      {"3h", "H-3"},           {"99mo", "Mo-99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const NameLookup found = LookUpName(*RealData(), QString::fromUtf8(c.typed));
    ASSERT_TRUE(found.IsNuclide()) << found.problem.toStdString();
    EXPECT_EQ(found.nuclide, RealNuclide(c.stored));
    // The reported z must be the atomic number of the nuclide found.
    EXPECT_EQ(found.z, RealData()->Nuclide(found.nuclide).AtomicNumber);
    EXPECT_EQ(LookUpNuclide(*RealData(), QString::fromUtf8(c.typed)).nuclide, found.nuclide);
  }
}

TEST(NuclideNames, ElementNamesAndSymbolsFindTheElement) {
  REQUIRE_REAL_DATA();
  const struct {
    const char* typed;
    int z;
  } cases[] = {{"uranium", 92}, {"URANIUM", 92}, {"Fe", 26}, {"fe", 26}, {"U", 92}, {"Cobalt", 27}, {"hydrogen", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const NameLookup found = LookUpName(*RealData(), QString::fromUtf8(c.typed));
    ASSERT_TRUE(found.IsElement()) << found.problem.toStdString();
    EXPECT_EQ(found.z, c.z);
    // A place that wants a nuclide does not take an element.
    EXPECT_FALSE(LookUpNuclide(*RealData(), QString::fromUtf8(c.typed)).IsNuclide());
  }
}

// Every refusal leaves kind None and nuclide -1, and its problem text must contain the reason.
// "Tc-99m7" is a well-formed name of a state that is not stored, while "Tc-99m0" is malformed.
TEST(NuclideNames, RefusalsSayWhy) {
  REQUIRE_REAL_DATA();
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"Co-", "no mass number"},
      {"60", "no element symbol"},
      {"Xx-1", "no element with the symbol \"Xx\""},
      {"Co-999", "no nuclide Co-999"},
      {"Tc-99m7", "no nuclide Tc-99m7"},
      {"", "no name"},
      {"   ", "no name"},
      {"Co-60-60", "not a nuclide name"},
      {"unobtainium", "no element or nuclide named \"unobtainium\""},
      {"Co60x", "not a nuclide name"},
      {"Tc-99m0", "not a nuclide name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const NameLookup found = LookUpName(*RealData(), QString::fromUtf8(c.typed));
    EXPECT_EQ(found.kind, NameLookup::Kind::None);
    EXPECT_EQ(found.nuclide, -1);
    EXPECT_TRUE(found.problem.contains(QString::fromUtf8(c.reason))) << found.problem.toStdString();
  }
}

TEST(NuclideNames, EveryStoredNameFindsItself) {
  REQUIRE_REAL_DATA();
  const QStringList names = FinderNames(*RealData());
  // There is one entry per nuclide plus one per element, and element z sits at index NuclideCount
  // + z - 1.
  ASSERT_EQ(names.size(), RealData()->NuclideCount() + kElementCount);
  for (int i = 0; i < RealData()->NuclideCount(); ++i) {
    const NameLookup found = LookUpNuclide(*RealData(), names[i]);
    ASSERT_TRUE(found.IsNuclide()) << names[i].toStdString() << ": " << found.problem.toStdString();
    // Two records of one name would make the later one unreachable.
    EXPECT_EQ(found.nuclide, i) << names[i].toStdString();
  }
  for (int z = 1; z <= kElementCount; ++z) {
    const NameLookup found = LookUpName(*RealData(), names[RealData()->NuclideCount() + z - 1]);
    EXPECT_TRUE(found.IsElement() && found.z == z) << names[RealData()->NuclideCount() + z - 1].toStdString();
  }
}

}  // namespace
}  // namespace halvora
