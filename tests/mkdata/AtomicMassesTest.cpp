// The AME2020 mass table reader and the per-nuclide values made from it.
#include <gtest/gtest.h>

#include <cmath>

#include "AtomicMasses.h"
#include "Report.h"

namespace mkdata {
namespace {

// The mass stands as an integer part and micro-u digits, "238" then "050786.936", read together as
// 238.050786936 u; with no '#' the row counts as measured.
TEST(AtomicMassRow, ReadsMeasuredAndEstimatedMasses) {
  // Lines as they stand in mass_1.mas20.txt.
  const auto u = ParseAtomicMassRow(
      "  54  146   92  238 U         47307.732       1.492      7570.1262     0.0063  B-   -146.8652     1.2006  238 "
      "050786.936       1.601");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->z, 92);
  EXPECT_EQ(u->a, 238);
  EXPECT_NEAR(u->mass, 238.050786936, 1e-12);
  EXPECT_FALSE(u->estimated);
  // A '#' on the mass marks an estimate: "3 030775#" reads 3.030775 with estimated set.
  const auto li = ParseAtomicMassRow(
      "  -3    0    3    3 Li  -pp   28667#       2000#        -2267#       667#      B-      *                    3 "
      "030775#       2147#");
  ASSERT_TRUE(li);
  EXPECT_NEAR(li->mass, 3.030775, 1e-12);
  EXPECT_TRUE(li->estimated);
  // The column header and an empty line are not rows, so the reader returns no value for either.
  EXPECT_FALSE(ParseAtomicMassRow("1N-Z    N    Z   A  EL    O     MASS EXCESS           BINDING ENERGY/A"));
  EXPECT_FALSE(ParseAtomicMassRow(""));
}

TEST(NuclideValueOf, GroundStatesIsomersAndGaps) {
  AtomicMassTable masses;
  masses.Add({43, 99, 98.906249681, false});
  Report report;
  // Only (43, 99) is in the table, so the Tc-98 call below finds no mass and gets NaN.
  const auto ground = NuclideValueOf("Tc-99", 43, 99, 0, std::nullopt, 0, masses, report);
  EXPECT_DOUBLE_EQ(ground.GroundStateMass, 98.906249681);
  EXPECT_EQ(ground.Excitation, 0);
  // NUBASE2020's energy first, ENDF's level energy (eV) failing that.
  EXPECT_EQ(NuclideValueOf("Tc-99m", 43, 99, 1, 142.6836, 142683, masses, report).Excitation, 142.6836);
  // The ENDF level energy is given in eV and comes out in keV: 142683 eV gives 142.683.
  EXPECT_EQ(NuclideValueOf("Tc-99m", 43, 99, 1, std::nullopt, 142683, masses, report).Excitation, 142.683);
  // With neither energy the excitation is NaN, and the report lists the isomer once; the calls
  // that found an energy add no item.
  EXPECT_TRUE(std::isnan(NuclideValueOf("Tc-99m", 43, 99, 1, std::nullopt, 0, masses, report).Excitation));
  EXPECT_TRUE(std::isnan(NuclideValueOf("Tc-98", 43, 98, 0, std::nullopt, 0, masses, report).GroundStateMass));
  EXPECT_EQ(report.Items("Nuclide without an AME2020 atomic mass (mass unknown)"), std::vector<std::string>{"Tc-98"});
  EXPECT_EQ(report.Items("Isomer without an excitation energy (mass unknown)"), std::vector<std::string>{"Tc-99m"});
}

}  // namespace
}  // namespace mkdata
