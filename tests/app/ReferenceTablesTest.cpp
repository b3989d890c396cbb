/*
 * Checks the reference pages built from nuclide data: the density page, the element abundance
 * table and its number cells, the progeny lines with their daughter predictions and file, and the
 * decay-mode legend. Most tests build a small NuclearData from a Fixture by setting element
 * abundance texts or adding nuclides and branches, then compare the rendered lines exactly. Two
 * tests run only when the real data is present and sweep all of its lines or branches. Column
 * widths are checked by character offsets, so any change in padding fails a string comparison.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <set>

#include "app/Progeny.h"
#include "app/ReferenceTables.h"
#include "data/DecayModes.h"
#include "data/NuclideQueries.h"
#include "platform/NumberFormat.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

// The page is built again at the end and the two plain texts must match, so two builds must give
// the same page.
TEST(DensityTable, OneNumberStyleInOneAlignedColumn) {
  const RichPage page = BuildDensityTable();
  EXPECT_EQ(page.lines[0].text, "DENSITIES OF COMMON SUBSTANCES");
  EXPECT_EQ(page.lines[2].text, "Gases at STP");
  EXPECT_EQ(page.lines[2].style.color, colors::Maroon);
  const QString unit = QStringLiteral("  kg/m\u00b3");
  int rows = 0, unitColumn = -1;
  QStringList values;
  for (const RichLine& l : page.lines) {
    // Only lines ending in the unit with its two leading blanks count as value rows; headings and
    // notes are skipped.
    if (!l.text.endsWith(unit)) continue;
    ++rows;
    EXPECT_EQ(l.style.face, "Courier New") << l.text.toStdString();
    EXPECT_EQ(l.style.color, colors::Black);
    // Every value ends where the unit begins: one right-aligned column.
    const int at = int(l.text.size() - unit.size());
    if (unitColumn < 0) unitColumn = at;
    EXPECT_EQ(at, unitColumn) << l.text.toStdString();
    // section(' ', -1) takes the last blank-separated word before the unit, which is the number
    // itself.
    const QString value = l.text.left(at).section(' ', -1);
    values << value;
    EXPECT_FALSE(value.contains(',')) << value.toStdString();  // no thousands separators
    bool ok = false;
    value.toDouble(&ok);
    EXPECT_TRUE(ok) << value.toStdString();
  }
  // 32 value rows over all the groups; adding or dropping a row changes this count.
  EXPECT_EQ(rows, 32);
  EXPECT_TRUE(values.contains("1506"));  // rubber, in the style of its column
  EXPECT_TRUE(values.contains("1000"));  // water at 4 degrees
  for (const RichLine& l : page.lines) {
    if (l.text.contains("Water (at 4")) {
      EXPECT_TRUE(l.text.contains(QChar(0x00B0)));  // the degree sign
    }
  }
  EXPECT_EQ(page.lines.last().text, "(Many of the above values are averages)");
  EXPECT_TRUE(page.lines.last().style.italic);
  EXPECT_EQ(BuildDensityTable().PlainText(), page.PlainText());
}

TEST(AbundanceTable, ANonZeroValueNeverShowsAsZero) {
  struct Case {
    double value;
    const char* cell;
  } cases[] = {
      {2.66e-11, "2.66E-11"},  // uranium's solar abundance
      {7e-6, "7E-6"},         {0.1, "0.1000000000"}, {0.0032, "0.0032000000"}, {56300, "56300.0000000000"},
      {1e-4, "0.0001000000"},
  };
  // The cases show where the form changes: 1e-4 stays fixed with ten decimals as 0.0001000000,
  // while 7e-6 becomes exponent form with only its recorded digits, 7E-6.
  for (const Case& c : cases) EXPECT_EQ(RecordedFixedText(c.value, 15, '.'), c.cell) << c.value;
  EXPECT_EQ(RecordedFixedText(2.66e-11, 15, ','), "2,66E-11");
}

namespace {
// Sets solar values for four elements, one exactly zero and one the placeholder "-", plus Fe's
// surface and ocean values and O's ocean value; the index is Z minus 1, so 25 is Fe and 7 is O.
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
  // Four lines come before the rows, then one row for each of 111 elements, whether or not it has
  // a value.
  ASSERT_EQ(lines.size(), 4 + 111);
  EXPECT_EQ(lines[0].text, "ELEMENT ABUNDANCE TABLE");
  // The headings stand over their columns: each ends where its column ends.
  EXPECT_EQ(lines[2].text, "Element           Solar (%)     Surface (mg/kg)        Ocean (mg/L)");
  EXPECT_EQ(lines[2].style.face, "Courier New");
  // Index plus heading length gives the end column: "Solar (%)" has 9 characters and ends at 27,
  // which is the 14-character name field plus the 13-character Solar column.
  EXPECT_EQ(lines[2].text.indexOf("Solar (%)") + 9, 27);
  // The Surface column is 20 wide, so it ends at 27 + 20 = 47, and Ocean at 67.
  EXPECT_EQ(lines[2].text.indexOf("Surface (mg/kg)") + 15, 47);
  EXPECT_EQ(lines[2].text.size(), 67);
  // 70.68 fills its 13 characters exactly; missing cells are five blanks filled to the width.
  EXPECT_EQ(lines[4].text, "Hydrogen      70.6800000000" + QString(20, ' ') + QString(20, ' '));
  EXPECT_TRUE(lines[5].text.startsWith("Helium        27.3600000000"));
  // Iron is third by its solar value 0.1, after 70.68 and 27.36; "0.1000000000" has 12 characters,
  // so one blank pads it to the 13-character column.
  EXPECT_EQ(lines[6].text, "Iron           0.1000000000    56300.0000000000        0.0020000000");
  // Exactly 0 prints as blanks but sorts above every missing value.
  EXPECT_TRUE(lines[7].text.startsWith("Lithium       " + QString(13, ' ')));
  EXPECT_TRUE(lines[8].text.startsWith("Beryllium"));  // missing ones in atomic-number order
  EXPECT_TRUE(lines[9].text.startsWith("Boron"));
  EXPECT_TRUE(lines.last().text.startsWith("Roentgenium"));
  EXPECT_EQ(lines[9].style.face, "Courier New");

  // Sorting follows the chosen column: O's ocean value 857000 comes before Fe's 0.002, and the
  // elements without an ocean value follow by atomic number, starting with H.
  const AbundanceTable ocean = BuildAbundanceTable(data, AbundanceColumn::Ocean, QLatin1Char('.'));
  EXPECT_TRUE(ocean.page.lines[4].text.startsWith("Oxygen"));
  EXPECT_TRUE(ocean.page.lines[5].text.startsWith("Iron"));
  EXPECT_TRUE(ocean.page.lines[6].text.startsWith("Hydrogen"));  // the rest in Z order
}

TEST(AbundanceTable, UnreadableTextNamesIt) {
  Fixture f = AbundanceFixture();
  // Carbon's surface text has letters where digits are expected; the build returns an error naming
  // the text and the element, and an empty page instead of a partial table.
  f.elements[5].SurfaceAbundance = "2OO";
  const AbundanceTable table = BuildAbundanceTable(f.Build(), AbundanceColumn::Surface, QLatin1Char('.'));
  EXPECT_TRUE(table.error.contains("'2OO'")) << table.error.toStdString();
  EXPECT_TRUE(table.error.contains("Carbon"));
  EXPECT_TRUE(table.page.lines.isEmpty());
}

TEST(Progeny, ModeRulesAndSpecialCases) {
  Fixture f;
  // Each progeny line is parent, branch percent, mode, predicted daughter and recorded daughter,
  // separated by tabs.
  const int th234 = f.AddNuclide("Th-234", 90, "24.1 d");
  const int u238 = f.AddNuclide("U-238", 92, "4.468E9 y");
  const int am242 = f.AddNuclide("Am-242", 95, "16.02 h");
  const int am242m = f.AddNuclide("Am-242m", 95, "141 y");
  const int odd = f.AddNuclide("Cm-abc", 96, "1 s");
  f.AddBranch(u238, th234, "100", "a");
  f.AddBranch(u238, -1, "5.45E-5", "SF");
  // An IT branch keeps Z and A, so Am-242m is predicted to become Am-242, the same as the recorded
  // daughter.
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
    // The old content is longer than the new text, so the exact comparison below also shows that
    // the file is truncated rather than partly overwritten.
    old.write("old content that is longer than the new one\n");
  }
  // An empty return means success; a failure returns a message naming the path.
  ASSERT_EQ(WriteProgenyFile(path, {"a\tb", "c"}), "");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Each line ends in CR LF, the last one included.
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
    // A recorded "Am-242m" gives "Am-242"; a mass that cannot be read falls back to -1 in the
    // name.
    const QString ground =
        QString::fromStdString(SymbolOf(recorded)) + "-" + QString::number(MassNumberOf(recorded).value_or(-1));
    if (f[3] != ground) mismatches.append(line);
  }
  // Requiring more than 1000 compared lines keeps the filter from skipping almost everything and
  // passing with nothing checked.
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
    // A code counts as unknown when FindDecayMode has no entry for it or its entry is not in the
    // legend.
    if (!mode || !mode->inLegend) unknown.insert(b.DecayMode);
  }
  // The streamed message is evaluated only when the expectation fails, that is, when the set holds
  // at least one code.
  EXPECT_TRUE(unknown.empty()) << "codes without a legend line: " << *unknown.begin();
  for (const DecayModeInfo& m : DecayModes()) {
    if (m.inLegend) {
      // 32 characters is the limit on the meaning part of a legend line.
      EXPECT_LE(QString::fromLatin1(m.meaning).size(), 32) << m.code;  // legend lines of 39 characters
    }
  }
}
