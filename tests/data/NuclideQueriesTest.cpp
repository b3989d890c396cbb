/*
 * Tests the lookups over loaded nuclide data. These cover the run of nuclides that belongs to an
 * element, the parent and daughter branches of a nuclide, and the parsing of mass numbers,
 * metastable suffixes and symbols from nuclide names. Each data test builds a small fixture in
 * memory, so indexes follow the order of the AddNuclide calls.
 */
#include <gtest/gtest.h>

#include "data/NuclideQueries.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::Fixture;

TEST(NuclidesOfElement, TrimmedSymbolAndHyphenSelectTheRun) {
  Fixture f;
  // elements[5] is carbon, Z 6; its trailing blanks must not keep "C-12" from matching.
  f.elements[5].Symbol = "C  ";  // stored with trailing blanks
  f.AddNuclide("C-12", 6);
  f.AddNuclide("C-14", 6);
  f.AddNuclide("Ca-40", 20);
  f.AddNuclide("C-15", 6);  // after another prefix: not part of carbon's run
  const NuclearData data = f.Build();
  const IndexRange carbon = NuclidesOfElement(data, 6);
  EXPECT_EQ(carbon.First, 0);
  EXPECT_EQ(carbon.End, 2);  // stops at Ca-40
  const IndexRange calcium = NuclidesOfElement(data, 20);
  EXPECT_EQ(calcium.End - calcium.First, 1);  // C-14 is not calcium's
}

TEST(NuclidesOfElement, EmptyWhenTheFirstRecordHasAnotherPrefixAndStopsAtTheTableEnd) {
  Fixture f;
  f.AddNuclide("N-14", 7);
  f.AddNuclide("N-15", 7);
  f.elements[7].FirstNuclide = 0;  // oxygen points at a nitrogen record
  const NuclearData data = f.Build();
  const IndexRange oxygen = NuclidesOfElement(data, 8);
  EXPECT_EQ(oxygen.End - oxygen.First, 0);
  const IndexRange nitrogen = NuclidesOfElement(data, 7);
  EXPECT_EQ(nitrogen.End, 2);  // ends with the table
}

TEST(Branches, ParentsInFileOrderAndMissingDaughters) {
  Fixture f;
  const int pb206 = f.AddNuclide("Pb-206", 82);
  const int pb210 = f.AddNuclide("Pb-210", 82, "22.2 y");
  const int tl206 = f.AddNuclide("Tl-206", 81, "4.2 m");
  const int po210 = f.AddNuclide("Po-210", 84, "138.376 d");
  const int bi210 = f.AddNuclide("Bi-210", 83, "5.012 d");
  f.AddBranch(pb210, bi210, "100", "b-");
  f.AddBranch(tl206, pb206, "100", "b-");
  f.AddBranch(po210, pb206, "100", "a");
  f.AddBranch(bi210, po210, "99.99986", "b-");
  f.AddBranch(bi210, -1, "1.3E-4", "a");
  const NuclearData data = f.Build();

  // Parents come in branch-file order: Tl-206's branch was added before Po-210's.
  const std::vector<int> parents = ParentBranchesOf(data, pb206);
  ASSERT_EQ(parents.size(), 2u);
  EXPECT_EQ(data.Branch(parents[0]).ParentName, "Tl-206");
  EXPECT_EQ(data.Branch(parents[1]).ParentName, "Po-210");

  const IndexRange bi = DaughterBranchesOf(data, bi210);
  ASSERT_EQ(bi.End - bi.First, 2);
  EXPECT_EQ(DaughterName(data, bi.First), "Po-210");
  EXPECT_EQ(DaughterName(data, bi.First + 1), "????");
  // Pb-206 is the parent of no branch, so its daughter range is empty.
  EXPECT_EQ(DaughterBranchesOf(data, pb206).End - DaughterBranchesOf(data, pb206).First, 0);
}

TEST(MassNumberOf, NameRules) {
  struct Case {
    const char* name;
    std::optional<int> mass;
  } cases[] = {{"U-238", 238}, {"Am-242m", 242},     {"Am-242m1", 242},     {"Ir-192m2", 192},       {"Tc-99m", 99},
               {"H-3", 3},     {"Xx", std::nullopt}, {"Fe-", std::nullopt}, {"Fe-5x", std::nullopt}, {"Pb- 206 ", 206}};
  // The mass is the digits after the hyphen. A metastable suffix m, m1 or m2 is dropped, and
  // surrounding blanks are allowed. A name with no hyphen, no digits, or digits followed by other
  // text gives nullopt.
  for (const Case& c : cases) EXPECT_EQ(MassNumberOf(c.name), c.mass) << c.name;
}

TEST(MetastableNames, AreRecognisedByTheirSuffix) {
  EXPECT_TRUE(IsMetastableName("Am-242m"));
  EXPECT_TRUE(IsMetastableName("Ir-192m2"));
  EXPECT_FALSE(IsMetastableName("U-238"));
  EXPECT_EQ(SymbolOf("Ba-137m"), "Ba");
}
