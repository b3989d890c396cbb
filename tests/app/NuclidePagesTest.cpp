/*
 * Checks the text pages built from nuclear data: a nuclide's property page, its emission pages
 * sorted by energy or by intensity, a decay source's combined emission page, the reference legend,
 * and the variants that print evaluated uncertainties. Small cases come from a Fixture that is
 * built into NuclearData in memory. For emission pages the Fixture is also written to a TempDir,
 * because BuildEmissionPage is given a directory to read its emission records from. Tests find a
 * line by its exact text and then check its neighbours at fixed offsets, so they pin each page's
 * column padding and line order. The Real tests run against the real data set through the testing
 * helpers.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/NuclidePages.h"
#include "app/PageFormat.h"
#include "app/UncertaintyCells.h"
#include "data/EmissionReader.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

namespace {
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Returns the index of the first line whose text matches exactly, or -1. So EXPECT_GE(..., 0)
// asserts presence, EXPECT_EQ(..., -1) asserts absence, and a later duplicate line is never found.
int IndexOfLine(const RichPage& page, const QString& text) {
  for (int i = 0; i < page.lines.size(); ++i)
    if (page.lines[i].text == text) return i;
  return -1;
}

// Cs-137 fed by two parents, decaying to Ba-137m and Ba-137, plus a branch
// whose daughter is not in the table.
struct CaesiumData {
  // The fixture that all the indices below refer to; Build() turns it into NuclearData and Write()
  // puts its records on disk.
  Fixture f;
  // Indices returned by AddNuclide, passed as the nuclide arguments of the builders under test.
  int xe137, i137, cs137, ba137m, ba137, ba136;
  CaesiumData() {
    f.elements[54].Symbol = "Cs";
    // A nuclide added without a half-life text is stable: Ba-136's page prints "Stable" together
    // with its abundance.
    ba136 = f.AddNuclide("Ba-136", 56);
    f.nuclides[std::size_t(ba136)].Abundance = 7.854;
    f.nuclides[std::size_t(ba136)].SpinParity = "0+";
    ba137 = f.AddNuclide("Ba-137", 56);
    ba137m = f.AddNuclide("Ba-137m", 56, "2.552 m");
    i137 = f.AddNuclide("I-137", 53, "24.5 s");
    xe137 = f.AddNuclide("Xe-137", 54, "3.818 m");
    cs137 = f.AddNuclide("Cs-137", 55, "30.08 y");
    f.nuclides[std::size_t(cs137)].SpinParity = "7/2+";
    f.nuclides[std::size_t(cs137)].Sn = 7.5;
    // Fractions are passed as text and appear on the pages as given with a percent sign, so "100"
    // becomes "100 %".
    f.AddBranch(i137, xe137, "92.86", "b-");
    f.AddBranch(i137, -1, "7.14", "b-n");
    f.AddBranch(xe137, cs137, "100", "b-");
    f.AddBranch(cs137, ba137m, "94.7", "b-");
    // Cs-137 feeds Ba-137 here, before Ba-137m's branch below is added. Yet Ba-137's page lists
    // Ba-137m as a parent first, which matches the order in which the two parents were added as
    // nuclides.
    f.AddBranch(cs137, ba137, "5.3", "b-");
    f.AddBranch(ba137m, ba137, "100", "IT");
    // Two beta lines and one X-ray line give Cs-137 its counts of 2 betas, 1 X-ray and 0 alphas;
    // the 661.657 keV gamma belongs to Ba-137m.
    f.AddLine(cs137, kBeta, 513.97, 94.7, "b-");
    f.AddLine(cs137, kBeta, 1175.63, 5.3, "b-");
    f.AddLine(cs137, kXray, 32.194, 3.64, "Ka1");
    f.AddLine(ba137m, kGamma, 661.657, 89.9, "IT");
  }
};
}  // namespace

TEST(NuclideProperties, LinesParentsDaughtersAndCounts) {
  CaesiumData d;
  const NuclearData data = d.f.Build();
  // The last argument is the decimal separator used for every number on the page.
  const RichPage page = BuildNuclideProperties(data, d.cs137, QLatin1Char('.'));
  EXPECT_EQ(page.lines[0].text, "Cs-137");
  EXPECT_EQ(page.lines[0].style.size, 24);
  const int hl = IndexOfLine(page, "Half-Life     :\t30.08 y");
  ASSERT_GE(hl, 0);
  EXPECT_EQ(page.lines[hl].labelChars, 11);
  EXPECT_EQ(page.lines[hl + 1].text, " ");  // no abundance
  EXPECT_GE(IndexOfLine(page, "Jp :\t\t\t7/2+"), 0);
  // Sn, set to 7.5, prints with two decimals and its unit; Sp was never set, and the exact match
  // shows that nothing follows its label.
  EXPECT_GE(IndexOfLine(page, "Sn :\t\t\t7.50 keV"), 0);
  EXPECT_GE(IndexOfLine(page, "Sp :"), 0);

  const int parents = IndexOfLine(page, "Possible Parents");
  // Rows start two lines below this heading, hence the + 2 offsets that follow.
  const int heading = IndexOfLine(page, "   Parent  \t  Fraction (%)    Decay Mode");
  ASSERT_GT(heading, parents);
  EXPECT_EQ(page.lines[heading + 2].text, "   Xe-137   \t" + Blanks(5) + "100 %" + Blanks(5) + "\tb-");
  EXPECT_EQ(page.lines[heading + 2].style.color, colors::Black);

  const int daughters = IndexOfLine(page, "  Daughter \t  Fraction (%)    Decay Mode");
  ASSERT_GT(daughters, heading);
  // Name cells are twelve characters wide: "   Ba-137m  " is three blanks, seven characters and
  // two blanks, and "   Xe-137   " pads to the same width.
  EXPECT_EQ(page.lines[daughters + 2].text, "   Ba-137m  \t" + Blanks(4) + "94.7 %" + Blanks(5) + "\tb-");
  EXPECT_EQ(page.lines[daughters + 3].text, "   Ba-137   \t" + Blanks(5) + "5.3 %" + Blanks(5) + "\tb-");

  // Counts are right-aligned in four characters after the tab, so 2 reads "   2".
  const int betas = IndexOfLine(page, "  Number of Betas     :\t   2");
  ASSERT_GE(betas, 0);
  EXPECT_EQ(page.lines[betas].labelChars, 23);
  EXPECT_GE(IndexOfLine(page, "  Number of Alphas    :\t   0"), 0);
  EXPECT_GE(IndexOfLine(page, "  Number of X-Rays    :\t   1"), 0);
}

TEST(NuclideProperties, StableNuclideWithAbundanceAndAMissingDaughter) {
  CaesiumData d;
  const NuclearData data = d.f.Build();
  // A comma separator reaches the abundance: 7.854 prints as "7,854 %".
  const RichPage ba = BuildNuclideProperties(data, d.ba136, QLatin1Char(','));
  EXPECT_GE(IndexOfLine(ba, "Half-Life     :\tStable"), 0);
  EXPECT_GE(IndexOfLine(ba, "Abundance     :\t7,854 %"), 0);
  EXPECT_EQ(IndexOfLine(ba, "  Daughter \t  Fraction (%)    Decay Mode"), -1);  // no branches
  EXPECT_GE(IndexOfLine(ba, "Jp :\t\t\t0+"), 0);

  const RichPage iodine = BuildNuclideProperties(data, d.i137, QLatin1Char('.'));
  EXPECT_GE(IndexOfLine(iodine, "   ????     \t" + Blanks(4) + "7.14 %" + Blanks(5) + "\tb-n"), 0);

  // Two records feed Ba-137: both listed, in file order.
  const RichPage ba137 = BuildNuclideProperties(data, d.ba137, QLatin1Char('.'));
  const int cs = IndexOfLine(ba137, "   Cs-137   \t" + Blanks(5) + "5.3 %" + Blanks(5) + "\tb-");
  const int isomer = IndexOfLine(ba137, "   Ba-137m  \t" + Blanks(5) + "100 %" + Blanks(5) + "\tIT");
  ASSERT_GE(isomer, 0);
  EXPECT_EQ(cs, isomer + 1);  // the branch records of Ba-137m stand before those of Cs-137
}

TEST(EmissionPages, WorkedExampleAndCellRules) {
  const QChar dot('.');
  // The fifth argument chooses the column order: true puts energy first, false puts intensity
  // first; the mode cell follows after a tab.
  EXPECT_EQ(EmissionLineText(kBeta, 317.88, 99.925, "b-", true, dot), "    317.88\t   99.9250\t   b-");
  EXPECT_EQ(EmissionLineText(kBeta, 317.88, 99.925, "b-", false, dot), "   99.9250\t    317.88\t   b-");
  // At four decimals 0.00001 would read 0.0000, so it is printed in exponent form, ten characters
  // wide with four blanks after it; X-ray energies carry three decimals.
  EXPECT_EQ(EmissionLineText(kXray, 5, 0.00001, "Ka1", true, dot), "     5.000\t    1.0E-5    \t   Ka1");
  // A zero intensity leaves its ten-character cell blank instead of printing 0.0000.
  EXPECT_EQ(EmissionLineText(kGamma, 5, 0, "IT", true, dot), "      5.00\t" + Blanks(10) + "\t   IT");
  // With an empty mode the row ends after the intensity cell, with no trailing tab.
  EXPECT_EQ(EmissionLineText(kAlpha, 5485.56, 84.8, {}, true, dot), "   5485.56\t   84.8000");
  EXPECT_EQ(EmissionLineText(kAlpha, 12345678.0, 1, {}, true, dot), "12345678.00\t    1.0000");  // never cut
}

TEST(EmissionPages, OrderByEnergyAndByIntensity) {
  TempDir dir;
  Fixture f;
  const int n = f.AddNuclide("Eu-152", 63, "13.517 y");
  f.AddLine(n, kGamma, 344.28, 26.5, "e");
  f.AddLine(n, kGamma, 1408.01, 20.87, "e");
  f.AddLine(n, kGamma, 121.78, 28.53, "e");
  f.AddLine(n, kGamma, 344.28, 2.0, "b-");
  f.AddLine(n, kGamma, 778.9, 0, "b-");
  // Write must come before building pages, because BuildEmissionPage reads the lines from the
  // record files under dir.path().
  f.Write(dir.path());
  const NuclearData data = f.Build();

  const EmissionPage byEnergy = BuildEmissionPage(data, dir.path(), n, kGamma, true, QLatin1Char('.'));
  ASSERT_TRUE(byEnergy.error.isEmpty());
  // If the units heading is missing, -1 + 2 gives 1, which the check below rejects.
  const int first = IndexOfLine(byEnergy.page, "     (keV)  \t      (%)    \t  Mode  ") + 2;
  ASSERT_GE(first, 2);
  QStringList energies;
  for (int i = first; i < byEnergy.page.lines.size(); ++i)
    energies.append(byEnergy.page.lines[i].text.left(10).trimmed());
  // Energies run from highest to lowest, whatever order the lines were added in.
  EXPECT_EQ(energies, QStringList({"1408.01", "778.90", "344.28", "344.28", "121.78"}));
  // Equal energies: the stronger line first.
  EXPECT_TRUE(byEnergy.page.lines[first + 2].text.contains("26.5000"));
  EXPECT_EQ(byEnergy.page.lines[first].style.color, colors::Black);

  // Sorted by intensity, the strongest line comes first, and the line at 778.9 keV, whose
  // intensity is zero, has a blank first cell.
  const EmissionPage byIntensity = BuildEmissionPage(data, dir.path(), n, kGamma, false, QLatin1Char('.'));
  const int top = IndexOfLine(byIntensity.page, "     (%)    \t     (keV)   \t  Mode  ") + 2;
  QStringList intensities;
  for (int i = top; i < byIntensity.page.lines.size(); ++i)
    intensities.append(byIntensity.page.lines[i].text.left(10).trimmed());
  EXPECT_EQ(intensities, QStringList({"28.5300", "26.5000", "20.8700", "2.0000", ""}));  // no intensity: last
}

// With descendants the lines of parent and daughter sort together, each with
// its emitter in the last column; a source too old to hold any parent says so.
TEST(EmissionPages, SourceLinesSortTogetherAndNameTheirEmitter) {
  TempDir dir;
  Fixture f;
  const int parent = f.AddNuclide("Sr-90", 38, "28.91 y");
  const int daughter = f.AddNuclide("Y-90", 39, "64.05 h");
  const int end = f.AddNuclide("Zr-90", 40);
  f.AddBranch(parent, daughter, "100", "b-");
  f.AddBranch(daughter, end, "100", "b-");
  f.AddLine(parent, kBeta, 546.0, 100, "b-");
  f.AddLine(daughter, kBeta, 2280.1, 99.98, "b-");
  f.AddLine(daughter, kBeta, 519.4, 0.02, "b-");
  f.Write(dir.path());
  const NuclearData data = f.Build();

  // SourceViewFromText parses the view text; "equilibrium" adds the daughter's lines, scaled per
  // decay of the parent.
  const EmissionPage page = BuildEmissionPage(data, dir.path(), parent, kBeta, false, QLatin1Char('.'),
                                              *SourceViewFromText(QStringLiteral("equilibrium")));
  ASSERT_TRUE(page.error.isEmpty());
  // PlainText joins the lines with newlines; value(i) gives an empty string when a line is
  // missing, so a short page fails the comparison instead of reading out of range.
  const QStringList text = page.page.PlainText().split('\n');
  EXPECT_EQ(text.value(2), "Beta Emissions with Descendants in Equilibrium:");
  EXPECT_EQ(text.value(3), "Intensities per 100 decays of Sr-90");
  const int top = int(text.indexOf("     (%)     \t Energy (keV)\t  Mode \t")) + 2;
  ASSERT_GE(top, 2) << page.page.PlainText().toStdString();
  QStringList rows;
  // Rows end at the first empty line, and simplified() collapses tabs and padding so each row
  // compares as single-spaced words. With Y-90's factor of 1.000253, 99.98 becomes 100.0053 and
  // 0.02 stays 0.0200 at four decimals. That puts Y-90's strong line above Sr-90's 100 %.
  for (int i = top; i < text.size() && !text[i].isEmpty(); ++i) rows.append(text[i].simplified());
  // Y-90 at 28.91 y / (28.91 y - 64.05 h) = 1.000253 per decay of Sr-90.
  EXPECT_EQ(rows, QStringList({"100.0053 2280.10 b- Y-90", "100.0000 546.00 b- Sr-90", "0.0200 519.40 b- Y-90"}));

  // A source one million years old still yields no error; the page carries a message in place of
  // lines.
  const EmissionPage old = BuildEmissionPage(data, dir.path(), daughter, kBeta, true, QLatin1Char('.'),
                                             *SourceViewFromText(QStringLiteral("1E6 y")));
  EXPECT_TRUE(old.error.isEmpty());
  EXPECT_TRUE(old.page.PlainText().contains("At this age the source has decayed beyond the range of the arithmetic."));
  EXPECT_FALSE(old.page.PlainText().contains("2280.10"));
}

TEST(EmissionPages, EmptyKindAndUnreadableFile) {
  TempDir dir;
  CaesiumData d;
  d.f.Write(dir.path());
  const NuclearData data = d.f.Build();
  // Cs-137 has no alpha lines, so the page holds only the title, the kind heading and two heading
  // rows, each group followed by an empty line; alpha headings have no Mode column.
  const EmissionPage alphas = BuildEmissionPage(data, dir.path(), d.cs137, kAlpha, true, QLatin1Char('.'));
  EXPECT_TRUE(alphas.error.isEmpty());
  QStringList texts;
  for (const RichLine& l : alphas.page.lines) texts.append(l.text);
  EXPECT_EQ(texts, QStringList({"Cs-137", "", "Alpha Emissions:", "", "    Energy  \t   Intensity ",
                                "     (keV)  \t      (%)    ", ""}));

  std::filesystem::resize_file(dir.path() / "Betas.rec", 32);  // too short for Cs-137's second line
  const EmissionPage betas = BuildEmissionPage(data, dir.path(), d.cs137, kBeta, true, QLatin1Char('.'));
  // The error names the record file that could not be read.
  EXPECT_TRUE(betas.error.contains("Betas.rec")) << betas.error.toStdString();
  EXPECT_EQ(betas.page.lines.last().text, "");  // title and headings only
}

TEST(ReferencePage, LegendAndRepeatability) {
  const RichPage page = BuildReferencePage();
  // Two builds must give identical text, so the page may depend on nothing that changes between
  // calls.
  EXPECT_EQ(page.PlainText(), BuildReferencePage().PlainText());
  EXPECT_EQ(page.lines.first().text, "Nuclide Reference Source:");
  const int modes = IndexOfLine(page, "Decay Modes");
  ASSERT_GT(modes, 0);
  EXPECT_EQ(page.lines[modes + 2].text, "\t 12C \t= Carbon 12 Emission            ");
  EXPECT_EQ(page.lines[modes + 9].text, "\t e e \t= Double Electron Capture (ECEC)");
  EXPECT_EQ(page.lines[modes + 13].text, "\t SF  \t= Spontaneous Fission           ");
  // Each legend row from the first mode onward is padded to 39 characters.
  for (int i = modes + 2; i < page.lines.size(); ++i) EXPECT_EQ(page.lines[i].text.size(), 39);
  // The text must also name the evaluation library it cites.
  EXPECT_NE(page.PlainText().indexOf("ENDF/B-VIII.1"), -1);
}

TEST(NuclideProperties, RealCaesium137) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  // RealNuclide maps a name to its index in the real data.
  const int cs = halvora::testing::RealNuclide("Cs-137");
  const RichPage page = BuildNuclideProperties(data, cs, QLatin1Char('.'));
  const QString text = page.PlainText();
  EXPECT_TRUE(text.contains("   Xe-137   \t     100 %     \tb-")) << text.toStdString();
  const int daughters = IndexOfLine(page, "  Daughter \t  Fraction (%)    Decay Mode");
  ASSERT_GT(daughters, 0);
  EXPECT_EQ(page.lines[daughters + 2].text, "   Ba-137m  \t    94.7 %     \tb-");  // the strongest branch first
  EXPECT_EQ(page.lines[daughters + 3].text, "   Ba-137   \t     5.3 %     \tb-");
  const NuclideRecord& n = data.Nuclide(cs);
  // labels is indexed by the kind's value, so its order must follow the EmissionKind values.
  const char* labels[] = {"Alphas    ", "Betas     ", "Gammas    ", "X-Rays    "};
  // Each count must equal the StoredCount of that kind's range, right-aligned to four characters
  // by arg's field width.
  for (const EmissionKind k : kEmissionKinds)
    EXPECT_GE(IndexOfLine(page, QStringLiteral("  Number of %1:\t%2")
                                    .arg(QLatin1String(labels[k]))
                                    .arg(n.EmissionRange(k).StoredCount(), 4)),
              0)
        << labels[k];
}

TEST(EmissionPages, RealCobalt60ByIntensity) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const EmissionPage page = BuildEmissionPage(data, halvora::testing::RecordDir(),
                                              halvora::testing::RealNuclide("Co-60"), kGamma, false, QLatin1Char('.'));
  ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
  const int first = IndexOfLine(page.page, "     (%)    \t     (keV)   \t  Mode  ") + 2;
  ASSERT_GE(first, 2);
  // Sorted by intensity, Co-60's 1332.49 keV line comes before its 1173.23 keV line.
  EXPECT_TRUE(page.page.lines[first].text.contains("1332.49")) << page.page.lines[first].text.toStdString();
  EXPECT_TRUE(page.page.lines[first + 1].text.contains("1173.23")) << page.page.lines[first + 1].text.toStdString();
}

// Na-22's positrons: the 511 keV annihilation line on the gamma page, once
// (not again among the X-rays).
TEST(EmissionPages, RealSodium22AnnihilationAmongTheGammas) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const int na = halvora::testing::RealNuclide("Na-22");
  const EmissionPage gammas =
      BuildEmissionPage(data, halvora::testing::RecordDir(), na, kGamma, true, QLatin1Char('.'));
  ASSERT_TRUE(gammas.error.isEmpty()) << gammas.error.toStdString();
  const QString text = gammas.page.PlainText();
  // An intensity above 100 % is printed in full within the ten-character cell, with "annih." as
  // its mode.
  EXPECT_TRUE(text.contains("    511.00\t  179.8900\t   annih.")) << text.toStdString();
  EXPECT_TRUE(text.contains("   1274.54\t   99.9410\t   b+")) << text.toStdString();
  const EmissionPage xrays = BuildEmissionPage(data, halvora::testing::RecordDir(), na, kXray, true, QLatin1Char('.'));
  // The X-ray page must not show the annihilation line a second time.
  EXPECT_FALSE(xrays.page.PlainText().contains("511.0")) << xrays.page.PlainText().toStdString();
}

// No value that is not zero reads as zero: every positive intensity of the
// real data and every natural abundance, whose digits are all kept.
TEST(EmissionPages, RealValuesNeverReadAsZero) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  int positive = 0, abundances = 0;
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const NuclideRecord& n = data.Nuclide(i);
    for (const EmissionKind kind : kEmissionKinds) {
      // Every record of every kind is read, and a single failed read stops the test.
      const auto read = ReadEmissionLines(halvora::testing::RecordDir(), kind, n);
      ASSERT_TRUE(read.ok()) << read.error;
      for (const auto& l : read.lines) {
        if (!(l.Intensity > 0)) continue;
        ++positive;
        // With byEnergy false, the intensity fills the first ten characters; a positive intensity
        // must parse above zero and keep that width.
        const QString cell = EmissionLineText(kind, l.Energy, l.Intensity, {}, false, QLatin1Char('.')).left(10);
        EXPECT_GT(cell.trimmed().toDouble(), 0) << n.Name << " " << l.Energy << " keV: \"" << cell.toStdString() << '"';
        EXPECT_EQ(cell.size(), 10);
      }
    }
    if (n.Abundance > 0) {
      ++abundances;
      // RecordedDigitsText must keep all recorded digits: its text has to parse back within one
      // part in 10^9.
      const QString text = RecordedDigitsText(n.Abundance, QLatin1Char('.'));
      EXPECT_NEAR(text.toDouble(), n.Abundance, 1e-9 * n.Abundance) << n.Name << " " << text.toStdString();
    }
  }
  // The lower bounds show that the loops covered the data set instead of passing on an empty one.
  EXPECT_GT(positive, 50000);
  EXPECT_GT(abundances, 250);
  const RichPage he3 = BuildNuclideProperties(data, halvora::testing::RealNuclide("He-3"), QLatin1Char('.'));
  // He-3's small abundance keeps its digits instead of rounding to zero.
  EXPECT_GE(IndexOfLine(he3, "Abundance     :\t0.0002 %"), 0) << he3.PlainText().toStdString();
}

// With the uncertainties: the values of the evaluations (nubase_4.mas20.txt
// "30.04 y 0.04"; dec-027_Co_060.endf 1332.492 keV with DER 4 eV, RI 0.999826
// with DRI 6E-6), the cells aligned on the decimal point in the user's
// separator, and the lines in the order they have without uncertainties.
TEST(UncertaintyPages, RealCaesium137AndCobalt60) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  EvaluatedUncertainties u;
  // LoadUncertainties fills u from the record directory; passing &u to a builder switches it to
  // cells that carry an uncertainty in parentheses.
  ASSERT_TRUE(LoadUncertainties(halvora::testing::RecordDir(), data, u).ok());
  const int cs = halvora::testing::RealNuclide("Cs-137");
  const RichPage properties = BuildNuclideProperties(data, cs, QLatin1Char(','), &u);
  // The uncertainty applies to the last digits shown: "30.04(4) y" uses the comma separator only
  // where a decimal point is needed.
  EXPECT_GE(IndexOfLine(properties, "Half-Life     :\t30.04(4) y"), 0) << properties.PlainText().toStdString();
  // With uncertainties, the daughter heading widens to fit the wider fraction cells.
  const int daughters = IndexOfLine(properties, "  Daughter \t     Fraction (%)     Decay Mode");
  ASSERT_GT(daughters, 0) << properties.PlainText().toStdString();
  const QString first = properties.lines[daughters + 2].text, second = properties.lines[daughters + 3].text;
  EXPECT_TRUE(first.startsWith("   Ba-137m  \t")) << first.toStdString();
  // Both fraction cells place their decimal separator at the same column.
  EXPECT_EQ(first.indexOf('.'), second.indexOf('.')) << first.toStdString() << " / " << second.toStdString();

  const int co = halvora::testing::RealNuclide("Co-60");
  for (const bool byEnergy : {true, false}) {
    // plain is the same page without uncertainties; rows are compared by index k, which relies on
    // both pages having the same line count, checked below.
    const EmissionPage plain = BuildEmissionPage(data, halvora::testing::RecordDir(), co, kGamma, byEnergy, ',');
    const EmissionPage page = BuildEmissionPage(data, halvora::testing::RecordDir(), co, kGamma, byEnergy, ',', {}, &u);
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    ASSERT_EQ(page.page.lines.size(), plain.page.lines.size());
    // The headings fill the cells' width, so that their tabs reach the same stops.
    for (const RichLine& line : page.page.lines) {
      if (!line.text.contains("(keV)")) continue;
      const QStringList cells = line.text.split('\t');
      EXPECT_EQ(cells[0].size(), kUncertainCellWidth) << line.text.toStdString();
      EXPECT_EQ(cells[1].size(), kUncertainCellWidth) << line.text.toStdString();
    }
    bool found = false;
    for (qsizetype k = 0; k < page.page.lines.size(); ++k) {
      const QString line = page.page.lines[k].text;
      const QStringList cells = line.split('\t');
      // Number rows are those with at least three cells and a comma in the first; headings and
      // text lines are skipped.
      if (cells.size() < 3 || !cells[0].contains(',')) continue;
      // Same line as without uncertainties (same order), cells aligned on the point.
      const auto number = [](QString cell) {
        // For example, "1332,492(4)" loses "(4)", becomes 1332.492, and is compared with the plain
        // page's 1332.49 within 0.01.
        cell = cell.trimmed().remove(QRegularExpression(QStringLiteral("\\(.*\\)")));
        return cell.replace(',', '.').toDouble();
      };
      EXPECT_NEAR(number(cells[0]), number(plain.page.lines[k].text.split('\t')[0]), 0.01) << line.toStdString();
      EXPECT_EQ(cells[0].size(), kUncertainCellWidth) << line.toStdString();
      // kUncertainCellPoint is the fixed column of the separator inside a cell of
      // kUncertainCellWidth.
      EXPECT_EQ(cells[0].indexOf(','), kUncertainCellPoint) << line.toStdString();
      EXPECT_EQ(cells[1].indexOf(','), kUncertainCellPoint) << line.toStdString();
      if (line.contains("1332,492(4)")) {
        found = true;
        EXPECT_TRUE(line.contains("99,9826(6)")) << line.toStdString();
      }
    }
    EXPECT_TRUE(found) << page.page.PlainText().toStdString();
  }
}

// A source in equilibrium: Cs-137's page shows Ba-137m's 661.657 keV line
// (dec-056_Ba_137m.endf: DER 3 eV) with its emitter, its intensity uncertainty
// scaled with the intensity.
TEST(UncertaintyPages, RealCaesium137SourceInEquilibrium) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  EvaluatedUncertainties u;
  ASSERT_TRUE(LoadUncertainties(halvora::testing::RecordDir(), data, u).ok());
  // A default SourceView with only its mode set gives an equilibrium source without parsing any
  // text.
  SourceView equilibrium;
  equilibrium.mode = SourceMode::Equilibrium;
  const EmissionPage page = BuildEmissionPage(
      data, halvora::testing::RecordDir(), halvora::testing::RealNuclide("Cs-137"), kGamma, true, '.', equilibrium, &u);
  ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
  bool found = false;
  for (const RichLine& line : page.page.lines) {
    if (!line.text.contains("661.657(3)")) continue;
    found = true;
    const QStringList cells = line.text.split('\t');
    ASSERT_GE(cells.size(), 4) << line.text.toStdString();
    // The scaled intensity cell carries its own uncertainty in parentheses.
    EXPECT_TRUE(cells[1].contains('(')) << line.text.toStdString();
    // The last cell names the emitting nuclide, here the daughter and not Cs-137.
    EXPECT_EQ(cells.last().trimmed(), "Ba-137m");
  }
  EXPECT_TRUE(found) << page.page.PlainText().toStdString();
}
