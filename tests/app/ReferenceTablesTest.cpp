#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "app/Progeny.h"
#include "app/ReferenceTables.h"
#include "data/DecayModes.h"
#include "data/NuclideQueries.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

TEST(DensityTable, EveryRowExactly) {
  const RichPage page = BuildDensityTable();
  QStringList texts;
  for (const RichLine& l : page.lines) texts.append(l.text);
  const QStringList expected = {"DENSITIES OF COMMON SUBSTANCES",
                                "",
                                "Gases at STP",
                                "\tInterstellar Space\t\t1E-20\t\tkg/m\u00b3",
                                "\tBest Laboratory Vacuum\t1E-17\t\tkg/m\u00b3",
                                "\tAir\t\t\t\t1.2293\t\tkg/m\u00b3",
                                "\tCarbon Monoxide\t\t1.225\t\tkg/m\u00b3",
                                "\tCarbon Dioxide\t\t1.9977\t\tkg/m\u00b3",
                                "",
                                "Liquids",
                                "\tGasoline\t\t\t700\t\tkg/m\u00b3",
                                "\tEthanol\t\t\t785\t\tkg/m\u00b3",
                                "\tBenzene\t\t\t880\t\tkg/m\u00b3",
                                "\tWater (at 20\u00b0C)\t\t998\t\tkg/m\u00b3",
                                "\tWater (at 4\u00b0C)\t\t1,000.0\tkg/m\u00b3",
                                "\tSea Water (at 20\u00b0C)\t\t1,025\t\tkg/m\u00b3",
                                "\tMilk\t\t\t\t1,030\t\tkg/m\u00b3",
                                "\tWhole blood\t\t\t1,060\t\tkg/m\u00b3",
                                "",
                                "Solids",
                                "\tCopper (Pure)\t\t\t8,900\t\tkg/m\u00b3",
                                "\tBrass\t\t\t\t8,550\t\tkg/m\u00b3",
                                "\tBronze (11% Tin)\t\t8,100\t\tkg/m\u00b3",
                                "\tStainless steel\t\t8,010\t\tkg/m\u00b3",
                                "\tSteel (average)\t\t7,860\t\tkg/m\u00b3",
                                "\tEarth (average)\t\t5,500\t\tkg/m\u00b3",
                                "\tGlass (Silicon dioxide)\t2,600\t\tkg/m\u00b3",
                                "\tQuartz (Silicon dioxide)\t2,200\t\tkg/m\u00b3",
                                "\tSalt (NaCl)\t\t\t2,160\t\tkg/m\u00b3",
                                "\tTable sugar\t\t\t1,590\t\tkg/m\u00b3",
                                "\tCoal (Coke)\t\t\t1,201\t\tkg/m\u00b3",
                                "\tHuman fat\t\t\t940\t\tkg/m\u00b3",
                                "\tPaper\t\t\t\t929\t\tkg/m\u00b3",
                                "\tIce (at 0\u00b0C)\t\t\t920\t\tkg/m\u00b3",
                                "\tWood (Mahogony)\t\t705\t\tkg/m\u00b3",
                                "\tCork (average)\t\t240\t\tkg/m\u00b3",
                                "\tBalsa wood\t\t\t120\t\tkg/m\u00b3",
                                "\tStyrofoam\t\t\t100\t\tkg/m\u00b3",
                                "\tRubber\t\t\t1.506\t\tkg/m\u00b3",
                                "",
                                "",
                                "Reference:"};
  ASSERT_GE(texts.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(texts[i], expected[i]) << "line " << i;
  EXPECT_EQ(texts.last(), "(Many of the above values are averages)");
  EXPECT_EQ(page.lines[2].style.color, colors::Maroon);
  EXPECT_EQ(page.lines[3].style.color, colors::Black);
  EXPECT_EQ(page.lines[0].style.size, 18);
  EXPECT_TRUE(page.lines.last().style.italic);
  EXPECT_FALSE(page.lines.last().style.bold);
  EXPECT_EQ(BuildDensityTable().PlainText(), page.PlainText());
}

namespace {
Fixture AbundanceFixture() {
  Fixture f;
  f.elements[0].SolarAbundance = "70.68";  // H
  f.elements[1].SolarAbundance = "27.36";  // He
  f.elements[2].SolarAbundance = "0";      // Li: exactly 0
  f.elements[3].SolarAbundance = "-";      // Be: a placeholder
  f.elements[25].SolarAbundance = "0.1";   // Fe
  f.elements[25].SurfaceAbundance = "56300";
  f.elements[25].OceanAbundance = "0.002";
  f.elements[7].OceanAbundance = "857000";  // O
  return f;
}
}  // namespace

TEST(AbundanceTable, OrderAndCells) {
  const NuclearData data = AbundanceFixture().Build();
  const AbundanceTable table = BuildAbundanceTable(data, AbundanceColumn::Solar, QLatin1Char('.'));
  ASSERT_TRUE(table.error.isEmpty());
  const auto& lines = table.page.lines;
  ASSERT_EQ(lines.size(), 4 + 111);
  EXPECT_EQ(lines[0].text, "ELEMENT ABUNDANCE TABLE");
  EXPECT_EQ(lines[2].text, "\t\t\t  Solar System (%)\t      Earth's Surface (mg/kg)\t\tEarth's Ocean (mg/L)");
  // 70.68 fills its 13 characters exactly; missing cells are five blanks filled to the width.
  EXPECT_EQ(lines[4].text, "Hydrogen      70.6800000000" + QString(20, ' ') + QString(20, ' '));
  EXPECT_TRUE(lines[5].text.startsWith("Helium        27.3600000000"));
  EXPECT_EQ(lines[6].text, "Iron           0.1000000000    56300.0000000000        0.0020000000");
  // Exactly 0 prints as blanks but sorts above every missing value.
  EXPECT_TRUE(lines[7].text.startsWith("Lithium       " + QString(13, ' ')));
  EXPECT_TRUE(lines[8].text.startsWith("Beryllium"));  // missing ones in atomic-number order
  EXPECT_TRUE(lines[9].text.startsWith("Boron"));
  EXPECT_TRUE(lines.last().text.startsWith("Roentgenium"));
  EXPECT_EQ(lines[9].style.face, "Courier New");

  const AbundanceTable ocean = BuildAbundanceTable(data, AbundanceColumn::Ocean, QLatin1Char('.'));
  EXPECT_TRUE(ocean.page.lines[4].text.startsWith("Oxygen"));
  EXPECT_TRUE(ocean.page.lines[5].text.startsWith("Iron"));
  EXPECT_TRUE(ocean.page.lines[6].text.startsWith("Hydrogen"));  // the rest in Z order
}

TEST(AbundanceTable, UnreadableTextNamesIt) {
  Fixture f = AbundanceFixture();
  f.elements[5].SurfaceAbundance = "2OO";
  const AbundanceTable table = BuildAbundanceTable(f.Build(), AbundanceColumn::Surface, QLatin1Char('.'));
  EXPECT_TRUE(table.error.contains("'2OO'")) << table.error.toStdString();
  EXPECT_TRUE(table.error.contains("Carbon"));
  EXPECT_TRUE(table.page.lines.isEmpty());
}

TEST(Progeny, ModeRulesAndSpecialCases) {
  Fixture f;
  const int th234 = f.AddNuclide("Th-234", 90, "24.1 d");
  const int u238 = f.AddNuclide("U-238", 92, "4.468E9 y");
  const int am242 = f.AddNuclide("Am-242", 95, "16.02 h");
  const int am242m = f.AddNuclide("Am-242m", 95, "141 y");
  const int odd = f.AddNuclide("Cm-abc", 96, "1 s");
  f.AddBranch(u238, th234, "100", "a");
  f.AddBranch(u238, -1, "5.45E-5", "SF");
  f.AddBranch(am242m, am242, "99.55", "IT");
  f.AddBranch(odd, -1, "100", "a");
  const NuclearData data = f.Build();
  const QStringList lines = ProgenyLines(data);
  const QStringList expected = {
      "U-238\t100\ta\tTh-234\tTh-234", "U-238\t5.45E-5\tSF\t????\t????", "Am-242m\t99.55\tIT\tAm-242\tAm-242",
      "Error: Find A of Cm-abc",       "Cm-abc\t100\ta\t????\t????",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(PredictedDaughter(data, 1, 1, "p"), "????");  // would leave the element table
}

TEST(Progeny, FileHasCrLfLinesAndReplacesTheOldOne) {
  TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "Progeny.txt").string());
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than the new one\n");
  }
  ASSERT_EQ(WriteProgenyFile(path, {"a\tb", "c"}), "");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "a\tb\r\nc\r\n");
  const QString error = WriteProgenyFile("/nonexistent-dir/Progeny.txt", {"x"});
  EXPECT_TRUE(error.contains("/nonexistent-dir/Progeny.txt")) << error.toStdString();
}

TEST(Progeny, EveryRuleAgreesWithTheRecordedDaughterInTheRealData) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  QStringList mismatches;
  int checked = 0;
  for (const QString& line : ProgenyLines(data)) {
    const QStringList f = line.split('\t');
    if (f.size() != 5 || f[3] == "????" || f[4] == "????") continue;
    ++checked;
    // The prediction carries no isomer suffix: compare with the recorded ground-state name.
    const std::string recorded = f[4].toStdString();
    const QString ground =
        QString::fromStdString(SymbolOf(recorded)) + "-" + QString::number(MassNumberOf(recorded).value_or(-1));
    if (f[3] != ground) mismatches.append(line);
  }
  EXPECT_GT(checked, 1000);
  EXPECT_TRUE(mismatches.isEmpty()) << mismatches.size() << " mismatches, first ones:\n"
                                    << mismatches.mid(0, 20).join('\n').toStdString();
}

TEST(DecayModes, EveryCodeOfTheRealDataHasALegendLineAndARule) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  std::set<std::string> unknown;
  for (const BranchRecord& b : data.Branches()) {
    const DecayModeInfo* mode = FindDecayMode(b.DecayMode);
    if (!mode || !mode->inLegend) unknown.insert(b.DecayMode);
  }
  EXPECT_TRUE(unknown.empty()) << "codes without a legend line: " << *unknown.begin();
  for (const DecayModeInfo& m : DecayModes()) {
    if (m.inLegend) {
      EXPECT_LE(QString::fromLatin1(m.meaning).size(), 32) << m.code;  // legend lines of 39 characters
    }
  }
}
