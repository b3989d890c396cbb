// Inventories: units of amount and time, the results per member, the
// command-line table and its mistakes, against closed formulas and the
// evaluation's own numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "chain/InventoryDump.h"
#include "data/NuclideQueries.h"
#include "support/Fixtures.h"
#include "support/ModeRun.h"
#include "support/RealData.h"

namespace halvora {
namespace {

using testing::RealData;
using testing::RealNuclide;
using testing::RunModeOn;

// Loads the value file once into a static that every real-data test shares; it dereferences
// RealData(), so callers run REQUIRE_REAL_DATA first, and the expectation below runs on every
// call, so each test that uses it fails with the reason when the load did not succeed.
const NuclideValues& RealValues() {
  static NuclideValues values;
  static const bool loaded = LoadNuclideValues(testing::RecordDir(), *RealData(), values).ok();
  EXPECT_TRUE(loaded) << values.Unavailable();
  return values;
}

TEST(Inventory, UnitAndTimeTexts) {
  struct Unit {
    const char* text;
    std::optional<AmountUnit> unit;
  } units[] = {
      {"Bq", AmountUnit::Bq},       {"mbq", AmountUnit::MBq}, {"MCI", AmountUnit::mCi}, {"µCi", AmountUnit::uCi},
      {"Atoms", AmountUnit::Atoms}, {"ug", AmountUnit::ug},   {"kg", std::nullopt},     {"", std::nullopt}};
  for (const Unit& u : units) EXPECT_EQ(AmountUnitFromText(QString::fromUtf8(u.text)), u.unit) << u.text;
  struct Time {
    const char* text;
    // A negative value marks a text that must be refused, so "0 s" can still be checked as a valid
    // zero time.
    double seconds;  // < 0: not a time
  } times[] = {{"20 h", 72000},   {"1E6 y", 1e6 * 365.25 * 86400},
               {"30 d", 2592000}, {"5m", 300},
               {"0 s", 0},        {"250 ms", 0.25},
               {"-1 d", -1},      {"3 weeks", -1},
               {"d", -1},         {"1e999 y", -1}};
  // "5m" without a space is expected to read as 300 s, and "1e999 y", whose number overflows a
  // double, is expected to be refused.
  for (const Time& t : times) {
    const auto s = DecayTimeSeconds(QString::fromLatin1(t.text));
    if (t.seconds < 0) {
      EXPECT_FALSE(s) << t.text;
    } else {
      ASSERT_TRUE(s) << t.text;
      // The tolerance scales with the expected value, so "0 s" must come back as exactly 0.
      EXPECT_NEAR(*s, t.seconds, 1e-12 * t.seconds) << t.text;
    }
  }
}

// 1 Ci = 3.7e10 Bq, and 1 g of U-238 holds 12.45 kBq (within 0.1 %).
TEST(InventoryRealData, ActivityAndMassUnits) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const int u = RealNuclide("U-238"), cs = RealNuclide("Cs-137");
  // Atoms scale linearly with the activity, so 1 Ci and 3.7e10 Bq must give the same count, and 1
  // MBq must give 1e6 / 3.7e10, about 2.7e-5, of it.
  const double ci = EntryAtoms(data, RealValues(), {cs, 1, AmountUnit::Ci});
  const double bq = EntryAtoms(data, RealValues(), {cs, 3.7e10, AmountUnit::Bq});
  EXPECT_NEAR(ci / bq, 1.0, 1e-15);
  EXPECT_NEAR(EntryAtoms(data, RealValues(), {cs, 1, AmountUnit::MBq}) / bq, 1e6 / 3.7e10, 1e-15);
  // Given as 1 g, the mass column at time 0 must read back 1 g, and the activity is compared to
  // 12.45 kBq within 1e-3.
  const InventoryCalculation gram(data, RealValues(), {{u, 1, AmountUnit::g}});
  const InventoryState now = gram.At(0);
  EXPECT_NEAR(now.rows[0].activity / 12.45e3, 1.0, 1e-3);
  EXPECT_NEAR(now.rows[0].mass, 1.0, 1e-12);
  // 1 mol is Avogadro's number of atoms, whatever the nuclide.
  EXPECT_NEAR(EntryAtoms(data, RealValues(), {u, 1, AmountUnit::Mol}), 6.02214076e23, 1e9);
}

TEST(Inventory, MistakesNameTheNuclideOrTheUnit) {
  testing::Fixture f;
  const int pb = f.AddNuclide("Pb-208", 82, "stable");
  const int q = f.AddNuclide("Pb-209", 82, "?");
  const NuclearData data = f.Build();
  NuclideValues none;
  none.SetUnavailable("NuclideValues.rec: the file is missing.");
  // Returns an empty string when EntryAtoms does not throw, so the last case checks that 5 atoms
  // of a stable nuclide are accepted.
  auto message = [&](InventoryEntry e) {
    try {
      EntryAtoms(data, none, e);
    } catch (const InventoryError& error) {
      return error.message();
    }
    return QString();
  };
  EXPECT_EQ(message({pb, 1, AmountUnit::Bq}),
            QStringLiteral("Pb-208 does not decay (half-life \"stable\"): give its amount in atoms, mol or grams"));
  // A "?" half-life is refused for activity units just as "stable" is.
  EXPECT_TRUE(message({q, 1, AmountUnit::kBq}).startsWith(QStringLiteral("Pb-209 does not decay")));
  EXPECT_EQ(message({pb, 1, AmountUnit::g}),
            QStringLiteral("mass units are unavailable: NuclideValues.rec: the file is missing."));
  EXPECT_EQ(message({pb, NAN, AmountUnit::Atoms}), QStringLiteral("the amount of Pb-208 must be a number not below 0"));
  EXPECT_EQ(message({pb, 5, AmountUnit::Atoms}), QString());
}

// The generator: Mo-99 -> Tc-99m (the branch fraction b of the data) after
// 20 h, against the closed two-member formula.
TEST(InventoryRealData, Molybdenum99GeneratorAfter20Hours) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const int mo = RealNuclide("Mo-99"), tc = RealNuclide("Tc-99m");
  const InventoryCalculation calc(data, RealValues(), {{mo, 1, AmountUnit::GBq}});
  const InventoryState s = calc.At(20 * 3600);
  // Sums, in percent from the fraction texts, every branch of Mo-99 whose daughter is Tc-99m; the
  // check that b is above 0.8 stops the test when no such branch is found.
  double b = 0;
  for (int k = data.Nuclide(mo).Branches.First; k < data.Nuclide(mo).Branches.End; ++k)
    if (data.Branch(k).DaughterIndex == tc) b += std::stod(data.Branch(k).Fraction) / 100;
  ASSERT_GT(b, 0.8);
  const double l1 = std::log(2.0) / (65.932 * 3600), l2 = std::log(2.0) / (6.0066 * 3600);  // the texts of the data
  // These two checks tie the constants above to the data, so the closed formula uses the same
  // half-lives as the solver.
  ASSERT_EQ(QString::fromStdString(data.Nuclide(mo).HalfLife), QStringLiteral("65.932 h"));
  ASSERT_EQ(QString::fromStdString(data.Nuclide(tc).HalfLife), QStringLiteral("6.0066 h"));
  const double t = 20 * 3600.0;
  // With A1(0) = l1 N0 = 1e9 Bq and N2 = b N0 l1 / (l2 - l1) (e^-l1 t - e^-l2 t), the daughter's
  // activity l2 N2 is this expression.
  const double expected = 1e9 * b * l2 / (l2 - l1) * (std::exp(-l1 * t) - std::exp(-l2 * t));
  const int member = calc.Network().MemberOf(tc);
  EXPECT_NEAR(s.rows[std::size_t(member)].activity / expected, 1.0, 1e-12);
  // The start nuclide is the first member, so row 0 is Mo-99.
  EXPECT_NEAR(s.rows[0].activity, 1e9 * std::exp(-l1 * t), 1e-3);
}

// The half-lives' uncertainties carried to the activities, against closed
// forms: Cs-137 (30.04(4) y in NUBASE2020) given as 1000 Bq, after 60.08 y
// dA/A = lambda t dT/T = ln 2 x 2 x 0.04/30.04; U-238 (4.463(3) Gy) given as
// 1 g, after 1000 y dA/A = |1 - lambda t| dT/T, lambda t about 1.6E-7.
TEST(InventoryRealData, ActivityUncertaintiesFromTheHalfLives) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  ASSERT_TRUE(RealValues().HasUncertainties());
  InventoryCalculation cs(data, RealValues(), {{RealNuclide("Cs-137"), 1000, AmountUnit::Bq}});
  // The uncertainty stays NaN until SetWithUncertainties(true) is called.
  EXPECT_TRUE(std::isnan(cs.At(60.08 * kChainSecondsPerYear).rows[0].activityUncertainty));  // not asked for
  cs.SetWithUncertainties(true);
  const InventoryState s = cs.At(60.08 * kChainSecondsPerYear);
  // 60.08 y is two half-lives of 30.04 y, so 1000 Bq has fallen to 250 Bq.
  EXPECT_NEAR(s.rows[0].activity, 250, 1e-6);
  // 250 x 0.6931 x 2 x 0.04 / 30.04 is about 0.4615, which the cell below rounds to 0.46.
  EXPECT_NEAR(s.rows[0].activityUncertainty, 250 * std::log(2.0) * 2 * 0.04 / 30.04, 1e-6);
  EXPECT_EQ(InventoryCell(s.rows[0], 3), QString::fromUtf8("250 \u00B1 0.46"));
  EXPECT_FALSE(InventoryCell(s.rows[0], 2).contains(QChar(0x00B1)));  // the atoms stand alone

  InventoryCalculation u(data, RealValues(), {{RealNuclide("U-238"), 1, AmountUnit::g}});
  u.SetWithUncertainties(true);
  // A mass fixes N0, so A = N0 l e^-lt and dA/A = (1 - lt) dT/T; with lt about 1.55e-7 the ratio
  // is about 6.72e-4.
  const InventoryState su = u.At(1000 * kChainSecondsPerYear);
  const double lambdaT = std::log(2.0) * 1000 / 4.463e9;
  EXPECT_NEAR(su.rows[0].activityUncertainty / su.rows[0].activity, (1 - lambdaT) * 0.003 / 4.463, 1e-9);
}

TEST(InventoryRealData, CommandLineTable) {
  REQUIRE_REAL_DATA();
  // The true flag, as chosen below, is the one given for the "inventory" words.
  const auto run = RunModeOn(*RealData(), true,
                             {QStringLiteral("inventory"), QStringLiteral("30 d"), QStringLiteral("ra-226"),
                              QStringLiteral("1"), QStringLiteral("MBq")},
                             testing::RecordDir());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_EQ(lines[0], QStringLiteral("Nuclide\tHalf-life\tAtoms\tActivity (Bq)\tMass (g)\tDecays"));
  // Ra-226 first; 1 MBq is N lambda: 1e6 * 1600 * 365.25 * 86400 / ln 2 atoms at 0, less 30 days of decay.
  const QStringList ra = lines[1].split(QLatin1Char('\t'));
  ASSERT_EQ(ra.size(), 6);
  EXPECT_EQ(ra[0], QStringLiteral("Ra-226"));
  // 1600 y is 5.049e10 s, so 1 MBq is 1e6 x 5.049e10 / ln 2, about 7.28e16 atoms; 30 days of decay
  // take off a factor 2^(-30 / 584400), about 3.6e-5.
  const double atoms0 = 1e6 * 1600 * 365.25 * 86400 / std::log(2.0);
  EXPECT_NEAR(ra[2].toDouble() / (atoms0 * std::exp2(-30 / (1600 * 365.25))), 1.0, 1e-11);
  char expected[32];
  // Printing the parsed number again with %.12g and comparing texts checks that the table writes
  // 12 significant digits in C form.
  std::snprintf(expected, sizeof expected, "%.12g", ra[2].toDouble());
  EXPECT_EQ(ra[2], QLatin1String(expected));  // 12 significant digits, C form
  // Parents before daughters: Rn-222 after Ra-226, Pb-206 last.
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Rn-222\t")));
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Pb-206\tstable\t")));
}

// Each bad command must exit with status 2, name the offending word or the usage in the error
// output, and write nothing to the normal output.
TEST(InventoryRealData, CommandLineMistakesExitWith2NamingTheWord) {
  REQUIRE_REAL_DATA();
  struct Case {
    QStringList words;
    const char* named;
  } cases[] = {
      {{"inventory", "30 d", "Xx-300", "1", "Bq"}, "\"Xx-300\""},
      {{"inventory", "30 d", "Co-60", "lots", "Bq"}, "\"lots\""},
      {{"inventory", "30 d", "Co-60", "1", "kg"}, "\"kg\""},
      {{"inventory", "30 fortnights", "Co-60", "1", "Bq"}, "\"30 fortnights\""},
      {{"inventory", "1E300 y", "Co-60", "1", "Bq"}, "\"1E300 y\" is longer than 1E30 y"},
      {{"inventory", "30 d", "Co-60", "1"}, "TIME NAME AMOUNT UNIT"},
      {{"inventory", "30 d", "Co-59", "1", "Bq"}, "Co-59 does not decay"},
      {{"inventory-graph", "/tmp/never.png", "0 s", "Co-60", "1", "Bq"}, "above 0"},
  };
  for (const Case& c : cases) {
    // Only the table command runs with the dump flag; the graph command writes an image instead.
    const bool dump = c.words[0] == QLatin1String("inventory");
    const auto run = RunModeOn(*RealData(), dump, c.words, testing::RecordDir());
    EXPECT_EQ(run.status, 2) << c.words.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  }
}

TEST(InventoryRealData, GraphShowsEveryActiveMember) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const InventoryCalculation calc(data, RealValues(), {{RealNuclide("Ra-226"), 1, AmountUnit::MBq}});
  PlotModel graph;
  BuildInventoryGraph(graph, calc, 30 * 86400, QSize(800, 500), {});
  int active = 0;
  // Counts members with a positive lambda, since only decaying members get a series; Pb-206 and
  // other stable members have none.
  for (const InventoryRow& r : calc.At(30 * 86400).rows) active += r.lambda > 0 ? 1 : 0;
  ASSERT_EQ(int(graph.SeriesList().size()), active);
  EXPECT_EQ(graph.SeriesList()[0]->Name(), QStringLiteral("Ra-226"));
  EXPECT_TRUE(graph.YAxis().LogScale());
  EXPECT_EQ(graph.XAxis().Title(), QStringLiteral("Time (days)"));
  // The x axis is in days, so 30 days of time end at 30.
  EXPECT_DOUBLE_EQ(graph.XAxis().Max(), 30);
  // Ra-226's last point: its activity after 30 days.
  const PlotPoint last = graph.SeriesList()[0]->Points().back();
  // The last point of Ra-226 is its activity in Bq after 30 days, 1e6 x 2^(-30 / 584400).
  EXPECT_NEAR(last.y, 1e6 * std::exp2(-30 / (1600 * 365.25)), 1e-3);
  const QImage image = InventoryGraphImage(calc, 30 * 86400, QSize(400, 300));
  EXPECT_EQ(image.size(), QSize(400, 300));
}

// Every nuclide of the data as a source: finite results, atoms conserved,
// and a graph that builds.
TEST(InventoryRealData, EveryNuclideGivesAConservedInventoryAndAGraph) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  // Every nuclide is used as a source of 1e6 atoms; the sum of atoms plus those that left the
  // network must stay within 1e-6, that is 1e-12 relative.
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const InventoryCalculation calc(data, RealValues(), {{i, 1e6, AmountUnit::Atoms}});
    const InventoryState s = calc.At(kChainSecondsPerYear);
    double total = s.leftNetwork;
    bool finite = std::isfinite(s.leftNetwork);
    for (const InventoryRow& r : s.rows) {
      total += r.atoms;
      finite = finite && std::isfinite(r.atoms) && std::isfinite(r.activity) && std::isfinite(r.decays) && r.atoms >= 0;
    }
    ASSERT_TRUE(finite) << data.Nuclide(i).Name;
    ASSERT_NEAR(total, 1e6, 1e-6) << data.Nuclide(i).Name;
    PlotModel graph;
    // The graph is built only to show that it can be built for every network; nothing of it is
    // checked.
    BuildInventoryGraph(graph, calc, kChainSecondsPerYear, QSize(800, 500), {});
  }
}

}  // namespace
}  // namespace halvora
